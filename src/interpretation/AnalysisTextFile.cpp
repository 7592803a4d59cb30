#include "interpretation/AnalysisTextFile.h"

#include "interpretation/HtmlTag.h"
#include "model/Error.h"
#include "model/NumberText.h"
#include "model/TextDecoding.h"
#include "model/TextFunctions.h"

#include <QStringList>

#include <algorithm>

namespace selvanta {

namespace {

const QString crlf = QStringLiteral("\r\n");

bool isHeader(const QString& line)
{
    return !line.isEmpty() && (line.front() == QLatin1Char('#') || line.front() == QLatin1Char('\\'));
}

// Reads the next number of a header's rest R and drops it with the character
// that ends it. A rest that is a number as a whole is not consumed and reads
// as 0 (so the last number of "#1.2.3" stays in the text).
int32_t numberStep(QString& R)
{
    int32_t value = 0;
    int32_t err = 0;
    ValError(R, value, err);
    if (err == 0)
        return 0;
    const QString text = R.left(err - 1);
    if (!text.isEmpty() && text != QLatin1String(" "))
        R = R.mid(err);
    ValError(text, value, err);
    return err == 0 ? value : 0;
}

// The lines of a text file; CR LF, LF and a lone CR each end a line, and a
// line end at the very end starts no further line.
QStringList fileLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}


[[noreturn]] void refuse(const QString& fileName, const QString& why)
{
    throw SelvantaError(QStringLiteral("%1 cannot be imported: %2").arg(fileName, why));
}

// NUL bytes mostly on one side of each pair: UTF-16 without its mark.
bool looksLikeUtf16(QByteArrayView bytes)
{
    qsizetype even = 0;
    qsizetype odd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0')
            ++(i % 2 == 0 ? even : odd);
    const qsizetype pairs = bytes.size() / 2;
    return pairs > 0 && std::max(even, odd) * 4 >= pairs && std::min(even, odd) * 10 <= std::max(even, odd);
}

void checkBytes(QByteArrayView bytes, const QString& fileName)
{
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (const qsizetype nul = utf16 ? -1 : bytes.indexOf('\0'); nul >= 0) {
        refuse(fileName, looksLikeUtf16(bytes)
                             ? QStringLiteral("line %1 holds NUL bytes: it looks like UTF-16 text without a byte-order "
                                              "mark. Save it as UTF-8 and import it again.")
                                   .arg(lineAt(bytes, nul))
                             : QStringLiteral("line %1 holds NUL bytes: it is no text file.").arg(lineAt(bytes, nul)));
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        if (i - start > kMaxAnalysisLineBytes)
            refuse(fileName, QStringLiteral("line %1 is longer than %2 bytes: it is no text of this program.")
                                 .arg(lineAt(bytes, start))
                                 .arg(kMaxAnalysisLineBytes));
        start = i + 1;
    }
}

// Control characters other than tabs, line and page ends and an old end-of-file mark.
void checkCharacters(const QString& text, const QString& fileName)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == 0x1A)
            continue;
        refuse(fileName, QStringLiteral("line %1 holds control characters (U+%2): it is no text file.")
                             .arg(lineAt(text, i))
                             .arg(int(c), 4, 16, QLatin1Char('0')));
    }
}

// The first header must start with its section number: a line such as
// "# notes" or a stray backslash would store its text under 0.0.0.0.
void checkFirstHeader(const QStringList& lines, const QString& fileName)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isHeader(lines[i]))
            continue;
        const QStringView rest = QStringView(lines[i]).mid(1);
        const QStringView number = rest.startsWith(QLatin1Char('-')) ? rest.mid(1) : rest;
        if (number.isEmpty() || !number.front().isDigit())
            refuse(fileName, QStringLiteral("line %1 (\"%2\") is no record header such as \"#1.2.0.0 text\".")
                                 .arg(i + 1)
                                 .arg(quotedStart(lines[i])));
        return;
    }
    refuse(fileName, QStringLiteral("it holds no record header such as \"#1.2.0.0 text\"."));
}

// The file's text, or its refusal at the first line that would have to be
// guessed: a stored text with a replacement character or mojibake in it is
// worse than a box that names the line to mend.
QString exactText(const QByteArray& bytes, const QString& fileName)
{
    ExactText decoded = decodeTextFileExactly(bytes);
    if (decoded.badLine == 0)
        return std::move(decoded.text);
    const QString bad = QString::number(decoded.badLine);
    const QString proof = QString::number(decoded.proofLine);
    const bool sameLine = decoded.proofLine == decoded.badLine;
    QString why;
    switch (decoded.why) {
    case ExactText::BadUtf16:
        why = QStringLiteral("line %1 is not valid UTF-16 text.").arg(bad);
        break;
    case ExactText::MarkedUtf8:
        why = QStringLiteral("line %1 is not valid UTF-8 text, though the file starts with UTF-8's byte-order mark.")
                  .arg(bad);
        break;
    case ExactText::MixedWithUtf8:
        why = sameLine ? QStringLiteral("line %1 mixes UTF-8 characters with bytes that are not UTF-8.").arg(bad)
                       : QStringLiteral("line %1 is not valid UTF-8 text, yet line %2 holds UTF-8 characters: the "
                                        "file mixes UTF-8 with other bytes.")
                             .arg(bad, proof);
        break;
    case ExactText::UndefinedInCp1252: {
        const QString byte = QStringLiteral("0x") + QString::number(decoded.proofByte, 16).toUpper();
        why = sameLine ? QStringLiteral("line %1 is not valid UTF-8 text, and it holds the byte %2, which is no "
                                        "character in Windows-1252.")
                             .arg(bad, byte)
                       : QStringLiteral("line %1 is not valid UTF-8 text, and line %2 holds the byte %3, which is no "
                                        "character in Windows-1252.")
                             .arg(bad, proof, byte);
        break;
    }
    }
    refuse(fileName, why + QStringLiteral(" Save it as UTF-8 and import it again."));
}

}  // namespace

QString AnalysisRecordText(const AnalysisRecord& record)
{
    return QLatin1Char('#') + QString::number(record.TYP) + QLatin1Char('.') + QString::number(record.PLANET1) +
           QLatin1Char('.') + QString::number(record.PLANET2) + QLatin1Char('.') + QString::number(record.ASPECT) +
           QLatin1Char(' ') + BR2NL(record.TEXT) + crlf;
}

std::vector<AnalysisRecord> ReadAnalysisFile(const QByteArray& bytes, const QString& fileName)
{
    checkBytes(bytes, fileName);
    const QString text = exactText(bytes, fileName);
    checkCharacters(text, fileName);
    checkFirstHeader(fileLines(text), fileName);
    return ReadAnalysisText(text);
}

std::vector<AnalysisRecord> ReadAnalysisText(const QString& text)
{
    const QStringList lines = fileLines(text);
    std::vector<AnalysisRecord> records;
    qsizetype i = 0;
    while (i < lines.size() && !isHeader(lines[i]))
        ++i;
    while (i < lines.size()) {
        const QString& header = lines[i++];
        const bool current = header.front() == QLatin1Char('#');
        // The whole line is kept: the first line of a long text sits on it.
        QString R = header.mid(1);
        AnalysisRecord r;
        r.TYP = numberStep(R);
        r.PLANET1 = numberStep(R);
        r.PLANET2 = numberStep(R);
        if (r.TYP == 3) {
            if (current) {
                r.ASPECT = numberStep(R);
            } else {
                // Old headers: an odd second number 2k-1 is point k with aspect 1, an even 2k point k with aspect 5.
                r.ASPECT = r.PLANET2 % 2;
                if (r.ASPECT == 0 && r.PLANET2 > 0)
                    r.ASPECT = 5;
                r.PLANET2 = (r.PLANET2 + 1) / 2;
            }
        }
        qsizetype k = 0;
        while (k < R.size() && R[k] == QLatin1Char('0'))
            ++k;
        while (k < R.size() && R[k] == QLatin1Char(' '))
            ++k;
        QString body = R.mid(k) + crlf;
        for (; i < lines.size() && !isHeader(lines[i]); ++i)
            body += lines[i] + crlf;
        body.replace(QLatin1Char('{'), QLatin1Char('[')).replace(QLatin1Char('}'), QLatin1Char(']'));
        r.TEXT = ModernFontColors(NL2BR(body));
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace selvanta
