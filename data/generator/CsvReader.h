#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace selvanta {

// Reads RFC 4180 CSV (UTF-8): quoted fields may hold commas, quotes ("") and
// line breaks. An unquoted empty field reads as a null string.
class CsvReader {
public:
    explicit CsvReader(QString text);
    static CsvReader fromFile(const QString& path);

    // The next record, or nothing at the end.
    std::optional<QStringList> next();
    int line() const { return m_line; }

private:
    QString m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
};

}  // namespace selvanta
