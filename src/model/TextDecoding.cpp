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

// The length of the whole UTF-8 multi-byte character at pos (RFC 3629,
// section 4: lead byte, range of the second byte, continuation bytes); 0
// when none starts there.
qsizetype utf8CharacterAt(QByteArrayView bytes, qsizetype pos)
{
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(pos);
    const qsizetype length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4                                   ? 4
                                                                                              : 0;
    if (length == 0 || pos + length > bytes.size())
        return 0;
    const unsigned char second = at(pos + 1);
    const bool secondOk = lead == 0xE0 ? second >= 0xA0 && second <= 0xBF
                          : lead == 0xED ? second >= 0x80 && second <= 0x9F
                          : lead == 0xF0 ? second >= 0x90 && second <= 0xBF
                          : lead == 0xF4 ? second >= 0x80 && second <= 0x8F
                                         : second >= 0x80 && second <= 0xBF;
    if (!secondOk)
        return 0;
    for (qsizetype i = pos + 2; i < pos + length; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF)
            return 0;
    return length;
}

// Where a file that is not UTF-8 shows it is no Windows-1252 either: the
// first whole UTF-8 character (Windows-1252 reads it as an accented letter
// and symbols, "Ã©", "â€™": UTF-8 read wrongly, never a legacy text), else
// the first byte Windows-1252 leaves undefined; -1 when it reads cleanly.
// A lead byte without all its continuation bytes ("é…" is E9 85) is
// Windows-1252 text.
qsizetype notCp1252At(QByteArrayView bytes, ExactText::Refusal& why)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (utf8CharacterAt(bytes, i) > 0) {
            why = ExactText::MixedWithUtf8;
            return i;
        }
    }
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b < 0xA0 && cp1252High[b - 0x80] == b) {
            why = ExactText::UndefinedInCp1252;
            return i;
        }
    }
    return -1;
}

// The first byte of the first line that is not valid UTF-8; -1 when none.
// CR and LF never occur inside a multi-byte character.
qsizetype firstBadUtf8Line(QByteArrayView bytes)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        if (!bytes.sliced(start, i - start).isValidUtf8())
            return start;
        start = i + 1;
    }
    return -1;
}

ExactText exactUtf16(QByteArrayView data, bool littleEndian)
{
    ExactText out{{}, ExactText::Utf16, 0, ExactText::BadUtf16};
    out.text.reserve(data.size() / 2);
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(data[littleEndian ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(data[littleEndian ? i + 1 : i]);
        out.text += QChar(char16_t(hi << 8 | lo));
    }
    const QString& t = out.text;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            ++i;
        } else if (t[i].isSurrogate()) {
            out.badLine = lineAt(t, i);
            return out;
        }
    }
    if (data.size() % 2 != 0)
        out.badLine = lineAt(t, t.size());
    return out;
}

template <class Unit>
qsizetype countLines(qsizetype size, qsizetype pos, Unit unit)
{
    qsizetype line = 1;
    for (qsizetype i = 0; i < pos && i < size; ++i) {
        const char16_t c = unit(i);
        if (c == u'\n' || (c == u'\r' && (i + 1 >= size || unit(i + 1) != u'\n')))
            ++line;
    }
    return line;
}

}  // namespace

qsizetype lineAt(QByteArrayView text, qsizetype pos)
{
    return countLines(text.size(), pos, [text](qsizetype i) { return char16_t(static_cast<unsigned char>(text[i])); });
}

qsizetype lineAt(QStringView text, qsizetype pos)
{
    return countLines(text.size(), pos, [text](qsizetype i) { return text[i].unicode(); });
}

ExactText decodeTextFileExactly(const QByteArray& bytes)
{
    QByteArrayView data(bytes);
    if (data.startsWith("\xFF\xFE"))
        return exactUtf16(data.sliced(2), true);
    if (data.startsWith("\xFE\xFF"))
        return exactUtf16(data.sliced(2), false);
    const bool marked = data.startsWith("\xEF\xBB\xBF");
    if (marked)
        data = data.sliced(3);
    const qsizetype bad = firstBadUtf8Line(data);
    if (bad < 0)
        return {QString::fromUtf8(data), ExactText::Utf8};
    ExactText refused{{}, ExactText::Utf8, lineAt(data, bad), ExactText::MarkedUtf8};
    if (marked)
        return refused;
    const qsizetype at = notCp1252At(data, refused.why);
    if (at >= 0) {
        refused.proofLine = lineAt(data, at);
        refused.proofByte = static_cast<unsigned char>(data[at]);
        return refused;
    }
    ExactText out{{}, ExactText::Windows1252};
    out.text.reserve(data.size());
    appendCp1252(out.text, data);
    return out;
}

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
