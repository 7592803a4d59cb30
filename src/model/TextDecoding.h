#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace selvanta {

// The text of a file another program may have written. A byte-order mark
// decides UTF-8 or UTF-16; without one each line is read as UTF-8 when it is
// mostly valid UTF-8 (its bad bytes become replacement characters) and as
// Windows-1252 (Latin-1 with the printer's quotes) when its only non-ASCII
// bytes are bad, so one bad byte spoils one character, never the whole file.
QString decodeTextFile(const QByteArray& bytes);

// A file's text read for an import, which must store nothing guessed.
struct ExactText {
    enum Encoding { Utf8, Utf16, Windows1252 };
    QString text;
    Encoding encoding = Utf8;
    // The first line (from 1) that is valid in no encoding the file may be
    // read in; 0 when text holds the whole file.
    qsizetype badLine = 0;
};

// A byte-order mark decides UTF-8 or UTF-16, and every character must then
// be valid in it. Without one the file is UTF-8 when every line is valid
// UTF-8, and Windows-1252 when every line reads cleanly in it: no byte it
// leaves undefined and no byte sequence that is UTF-8's, whole or cut
// (Windows-1252 shows those as an accented letter followed by symbols, "Ã©",
// "â€", "ðŸ": UTF-8 read wrongly, never a legacy text). Anything else is
// refused at its first line that is not valid UTF-8 (encoding Utf8), so a
// Windows-1252 text with a letter right before such a symbol ("é”") is
// refused too.
ExactText decodeTextFileExactly(const QByteArray& bytes);

// The line (from 1) of position pos; CR LF, LF and a lone CR each end a line.
qsizetype lineAt(QByteArrayView text, qsizetype pos);
qsizetype lineAt(QStringView text, qsizetype pos);

}  // namespace selvanta
