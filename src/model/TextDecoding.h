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
    // Why a file is refused: text is then empty.
    enum Refusal {
        BadUtf16,           // badLine breaks the UTF-16 its mark announces
        MarkedUtf8,         // badLine breaks the UTF-8 its mark announces
        MixedWithUtf8,      // badLine is not UTF-8, yet proofLine holds a whole UTF-8 character
        UndefinedInCp1252,  // badLine is not UTF-8, and proofLine holds proofByte, undefined in Windows-1252
    };
    QString text;
    Encoding encoding = Utf8;
    // The first line (from 1) that is valid in no encoding the file may be
    // read in; 0 when text holds the whole file.
    qsizetype badLine = 0;
    Refusal why = BadUtf16;
    qsizetype proofLine = 0;
    unsigned char proofByte = 0;
};

// A byte-order mark decides UTF-8 or UTF-16, and every character must then
// be valid in it. Without one the file is UTF-8 when every line is valid
// UTF-8, and Windows-1252 when it holds no whole UTF-8 multi-byte character
// and no byte Windows-1252 leaves undefined. A whole UTF-8 character in a
// file that is not UTF-8 is UTF-8 mixed with other bytes (Windows-1252 would
// show it as "Ã©", "â€™": UTF-8 read wrongly), and the file is refused.
ExactText decodeTextFileExactly(const QByteArray& bytes);

// The line (from 1) of position pos; CR LF, LF and a lone CR each end a line.
qsizetype lineAt(QByteArrayView text, qsizetype pos);
qsizetype lineAt(QStringView text, qsizetype pos);

}  // namespace selvanta
