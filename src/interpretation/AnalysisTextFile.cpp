#include "interpretation/AnalysisTextFile.h"

#include "interpretation/HtmlTag.h"
#include "model/NumberText.h"
#include "model/TextDecoding.h"
#include "model/TextFunctions.h"

#include <QStringList>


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


}  // namespace

QString AnalysisRecordText(const AnalysisRecord& record)
{
    return QLatin1Char('#') + QString::number(record.TYP) + QLatin1Char('.') + QString::number(record.PLANET1) +
           QLatin1Char('.') + QString::number(record.PLANET2) + QLatin1Char('.') + QString::number(record.ASPECT) +
           QLatin1Char(' ') + BR2NL(record.TEXT) + crlf;
}

QString DecodeAnalysisText(const QByteArray& bytes)
{
    return decodeTextFile(bytes);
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
