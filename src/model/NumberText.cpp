/*
 * Converts text to 32-bit integers and doubles to fixed-width text. scanInteger is the one reader
 * of the standard syntax: ValError hands on its value and error position, StrInt rescans the part
 * before the error position to get the longest readable beginning, and HexInt reads hex digits
 * from the end and passes "$" text to StrInt. ValError never throws; the other entry points raise
 * RangeError when the number leaves the 32-bit range.
 */
#include "model/NumberText.h"

#include "model/Error.h"

#include <charconv>
#include <limits>

namespace selvanta {

namespace {

struct Scan {
    int64_t value = 0;
    int32_t errorPos = 0;  // 0 on success, else 1-based position
    bool overflow = false;
};

int hexDigit(QChar c)
{
    // Lowercasing lets 'A'..'F' read as 10..15; -1 for anything else ends the scan.
    const char16_t u = c.toLower().unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// The standard conversion: blanks, sign, decimal digits or "$" and hex digits.
Scan scanInteger(const QString& S)
{
    Scan r;
    qsizetype i = 0;
    while (i < S.size() && (S[i] == QLatin1Char(' ') || S[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < S.size() && (S[i] == QLatin1Char('+') || S[i] == QLatin1Char('-')))
        negative = S[i++] == QLatin1Char('-');
    int base = 10;
    if (i < S.size() && S[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    }
    const qsizetype firstDigit = i;
    // The magnitude is summed before the sign is applied, so a negative number may reach
    // 2147483648 and a positive one only 2147483647: "-2147483648" reads, while "2147483648"
    // overflows at its tenth digit with errorPos 10.
    const int64_t limit = negative ? int64_t{std::numeric_limits<int32_t>::max()} + 1 : std::numeric_limits<int32_t>::max();
    for (; i < S.size(); ++i) {
        const int d = hexDigit(S[i]);
        // A decimal scan also stops at 'a'..'f', since those digits are not below base 10.
        if (d < 0 || d >= base)
            break;
        r.value = r.value * base + d;
        if (r.value > limit) {
            r.overflow = true;
            r.errorPos = static_cast<int32_t>(i + 1);
            r.value = 0;
            return r;
        }
    }
    // Trailing characters, trailing blanks included, and text without a digit ("", "+", "$") are
    // errors; errorPos is one past the last character read, so "12abc" gives 3 and "" gives 1.
    if (i < S.size() || i == firstDigit) {
        r.errorPos = static_cast<int32_t>(i + 1);
        r.value = 0;
        return r;
    }
    if (negative)
        r.value = -r.value;
    return r;
}

[[noreturn]] void overflow(const QString& S)
{
    throw RangeError(QStringLiteral("Range check error: %1 does not fit 32 bits").arg(S));
}

}  // namespace

void ValError(const QString& S, int32_t& I, int32_t& Err)
{
    const Scan r = scanInteger(S);
    I = static_cast<int32_t>(r.value);
    Err = r.errorPos;
}

// On an error, the text before the error position is scanned again. "12abc" gives head "12" and
// 12, "abc" gives an empty head and 0, and "+x" gives head "+", which fails to read and yields 0.
int32_t StrInt(const QString& S)
{
    Scan r = scanInteger(S);
    // Overflow throws instead of falling back to the head.
    if (r.overflow)
        overflow(S);
    if (r.errorPos == 0)
        return static_cast<int32_t>(r.value);
    const QString head = S.left(r.errorPos - 1);
    if (head.isEmpty())
        return 0;
    r = scanInteger(head);
    if (r.overflow)
        overflow(S);
    return static_cast<int32_t>(r.value);  // 0 when the head does not read either
}

int32_t HexInt(const QString& S)
{
    const QString s = S.trimmed().toLower();
    if (s.startsWith(QLatin1Char('$')))
        return StrInt(s);
    int64_t value = 0;
    int k = 0;
    // Reading from the end, k counts the places filled so far. Characters that are not hex digits
    // are skipped without taking a place. Zeros take a place but are never checked, so leading
    // zeros never overflow.
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        const int d = hexDigit(s[i]);
        if (d < 0)
            continue;
        if (d != 0) {
            // A nonzero digit in the ninth place or beyond lies above 32 bits. The signed check
            // below also rejects eight places from "80000000" up.
            if (k >= 8)
                overflow(S);
            value += int64_t{d} << (4 * k);
            if (value > std::numeric_limits<int32_t>::max())
                overflow(S);
        }
        ++k;
    }
    return static_cast<int32_t>(value);
}

QString formatFixed(double x, int Width, int Decimals)
{
    char buf[400];
    // With a precision, to_chars writes the value without reference to any locale. A failure means
    // the text would not fit in the 400-character buffer.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, Decimals);
    if (ec != std::errc())
        throw RangeError("Range check error: number too long to write");
    // rightJustified only pads; text longer than Width is kept whole.
    return QString::fromLatin1(buf, end - buf).rightJustified(Width, QLatin1Char(' '));
}

}  // namespace selvanta
