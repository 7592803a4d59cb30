/*
 * Splits CSV text into records one call at a time, keeping a position in the text and a line
 * counter. The line counter feeds error messages here and in the loaders. Quoted fields may span
 * lines and hold doubled quotes. An unquoted empty field stays a null string, while a quoted empty
 * one becomes an empty string, so callers can tell the two apart.
 */
#include "CsvReader.h"

#include "model/Error.h"

#include <QFile>

namespace selvanta {

CsvReader::CsvReader(QString text) : m_text(std::move(text))
{
    // A leading byte-order mark is skipped, so the first header name does not start with it.
    if (m_text.startsWith(QChar(0xFEFF)))
        m_pos = 1;
}

CsvReader CsvReader::fromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw SelvantaError(QStringLiteral("Cannot read %1: %2").arg(path, f.errorString()));
    return CsvReader(QString::fromUtf8(f.readAll()));
}

std::optional<QStringList> CsvReader::next()
{
    const qsizetype n = m_text.size();
    // skip blank lines between records
    while (m_pos < n && (m_text[m_pos] == QLatin1Char('\n') || m_text[m_pos] == QLatin1Char('\r'))) {
        if (m_text[m_pos] == QLatin1Char('\n')) ++m_line;
        ++m_pos;
    }
    if (m_pos >= n)
        return std::nullopt;
    QStringList fields;
    for (;;) {
        QString field;
        if (m_pos < n && m_text[m_pos] == QLatin1Char('"')) {
            // The opening line is kept so an unclosed quote is reported where it began.
            const int startLine = m_line;
            ++m_pos;
            for (;;) {
                if (m_pos >= n)
                    throw SelvantaError(QStringLiteral("Unclosed quote in CSV line %1").arg(startLine));
                const QChar c = m_text[m_pos++];
                if (c == QLatin1Char('"')) {
                    // A doubled quote inside a quoted field is one literal quote: "a""b" reads
                    // a"b.
                    if (m_pos < n && m_text[m_pos] == QLatin1Char('"')) {
                        field += c;
                        ++m_pos;
                        continue;
                    }
                    break;
                }
                // Line breaks inside quoted fields still advance m_line, so later line numbers
                // stay right.
                if (c == QLatin1Char('\n')) ++m_line;
                field += c;
            }
            if (field.isNull()) field = QLatin1String("");  // quoted empty is an empty string, not null
        } else {
            const qsizetype start = m_pos;
            while (m_pos < n && m_text[m_pos] != QLatin1Char(',') && m_text[m_pos] != QLatin1Char('\n')
                   && m_text[m_pos] != QLatin1Char('\r'))
                ++m_pos;
            if (m_pos > start) field = m_text.mid(start, m_pos - start);
        }
        fields << field;
        // A comma starts another field; anything else ends the record. "a,,b" gives a, null, b,
        // and "a," gives a and a null field.
        if (m_pos < n && m_text[m_pos] == QLatin1Char(',')) {
            ++m_pos;
            continue;
        }
        // CRLF, a lone LF or a lone CR each end the record.
        if (m_pos < n && m_text[m_pos] == QLatin1Char('\r')) ++m_pos;
        if (m_pos < n && m_text[m_pos] == QLatin1Char('\n')) {
            ++m_pos;
            ++m_line;
        }
        return fields;
    }
}

}  // namespace selvanta
