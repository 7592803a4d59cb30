#pragma once

#include <QString>

namespace selvanta {

// The growing HTML body of one text window, built exactly as the sections
// give it; only tHtmlPanel wraps it into a document.
class tContent {
public:
    QString TEXT;

    void Clear() { TEXT.clear(); }
    void Add(const QString& S) { TEXT += S; }
    // Writes TEXT as UTF-8, unchanged: no head, no style sheet, no added line
    // end. Raises SelvantaError when the file cannot be written.
    void SaveToFile(const QString& FileName) const;
};

}  // namespace selvanta
