#include "model/TextDecoding.h"

#include <QStringDecoder>

#include <array>

namespace selvanta {

namespace {

// Windows-1252 in 0x80..0x9F; the rest of the range is Latin-1.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendCp1252(QString& text, QByteArrayView line)
{
    for (char byte : line) {
        const auto b = static_cast<unsigned char>(byte);
        text += QChar(b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t{b});
    }
}

// A line decoded as UTF-8 with replacement characters for its bad bytes:
// UTF-8 still when it has at least as many good non-ASCII characters as bad
// spots (one stray Latin-1 byte or a character cut in two among UTF-8 text),
// Windows-1252 when its only non-ASCII bytes are bad (an older export).
bool mostlyUtf8(const QString& decoded)
{
    qsizetype good = 0;
    qsizetype bad = 0;
    for (const QChar c : decoded) {
        if (c == QChar::ReplacementCharacter)
            ++bad;
        else if (c.unicode() >= 0x80 && !c.isLowSurrogate())
            ++good;
    }
    return good > 0 && good >= bad;
}

}  // namespace

QString decodeTextFile(const QByteArray& bytes)
{
    QByteArrayView data(bytes);
    if (data.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(data.sliced(2));
    if (data.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(data.sliced(2));
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);

    QString text;
    text.reserve(data.size());
    while (!data.isEmpty()) {
        const qsizetype end = data.indexOf('\n');
        const QByteArrayView line = end < 0 ? data : data.first(end + 1);
        data = data.sliced(line.size());
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(line);
        if (utf8.hasError() && !mostlyUtf8(decoded))
            appendCp1252(text, line);
        else
            text += decoded;
    }
    return text;
}

}  // namespace selvanta
