#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace selvanta {

// One interpretation row of a section, as the analysis text file carries it.
struct AnalysisRecord {
    int32_t TYP = 0;
    int32_t PLANET1 = 0;
    int32_t PLANET2 = 0;
    int32_t ASPECT = 0;
    QString TEXT;  // as stored: "<br>" for line breaks

    bool operator==(const AnalysisRecord&) const = default;
};

// The written form of one row: "#TYP.PLANET1.PLANET2.ASPECT " and the text
// with its "<br>" turned into CR LF, then CR LF.
QString AnalysisRecordText(const AnalysisRecord& record);

// The records of a file's text. Lines before the first header ("#" or a
// backslash) are skipped; the numbers come from the header, the text from the
// rest of the header line and the lines up to the next header. Old backslash
// headers give aspects as odd and even second numbers. Braces become brackets,
// old colour tags the form the viewer reads, and line ends "<br>".
std::vector<AnalysisRecord> ReadAnalysisText(const QString& text);

// The longest line the import reads, in bytes: a longer one is no text.
constexpr qsizetype kMaxAnalysisLineBytes = qsizetype(1) << 20;

// The records of a file to import (decoded by decodeTextFileExactly: UTF-8
// or UTF-16 by their byte-order mark, else UTF-8 or, for an older export
// wholly in it, Windows-1252; then read as above), or a SelvantaError that
// names fileName and the first line the import refuses: NUL bytes (among
// them UTF-16 text without its byte-order mark), a line valid in no such
// encoding, other control characters, a line longer than
// kMaxAnalysisLineBytes, a first header without its numbers, or no header.
std::vector<AnalysisRecord> ReadAnalysisFile(const QByteArray& bytes, const QString& fileName);

}  // namespace selvanta
