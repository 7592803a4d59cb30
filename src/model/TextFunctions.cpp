/*
 * Small text helpers. StringReplace does a left-to-right replace, and NL2BR and BR2NL are built on
 * it. characterCount counts a surrogate pair as one character, and quotedStart uses that count to
 * cut a quote. controlCharacterRefusal builds the message that refuses a text holding a control
 * character, quoting the text before it through quotedStart.
 */
#include "model/TextFunctions.h"

namespace selvanta {

QString StringReplace(const QString& S, const QString& OldPattern, const QString& NewPattern, unsigned Flags)
{
    if (S.isEmpty() || OldPattern.isEmpty())
        return S;
    const Qt::CaseSensitivity cs = (Flags & rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString result;
    qsizetype from = 0;
    qsizetype pos;
    // Each search resumes after the previous match, so a NewPattern that contains OldPattern is
    // never rescanned: replacing "a" by "aa" in "aa" with rfReplaceAll gives "aaaa".
    while ((pos = S.indexOf(OldPattern, from, cs)) >= 0) {
        result += QStringView(S).mid(from, pos - from);
        result += NewPattern;
        from = pos + OldPattern.size();
        // Without rfReplaceAll the loop stops after the first match, and the rest of S is copied
        // after the loop.
        if (!(Flags & rfReplaceAll))
            break;
    }
    result += QStringView(S).mid(from);
    return result;
}

QString NL2BR(const QString& S)
{
    // Line feeds are replaced first, then every carriage return is dropped: "a\r\nb" becomes
    // "a\r<br>b" and then "a<br>b".
    return StringReplace(StringReplace(S, QStringLiteral("\n"), QStringLiteral("<br>"), rfReplaceAll),
                         QStringLiteral("\r"), QString(), rfReplaceAll);
}

QString BR2NL(const QString& S)
{
    return StringReplace(S, QStringLiteral("<br>"), QStringLiteral("\r\n"), rfReplaceAll | rfIgnoreCase);
}

qsizetype characterCount(const QString& S)
{
    // Starts from the UTF-16 unit count and subtracts one per low surrogate: "a😀" has 3 units and
    // 2 characters.
    qsizetype n = S.size();
    for (const QChar c : S)
        if (c.isLowSurrogate())
            --n;
    return n;
}

QString quotedStart(const QString& S)
{
    constexpr qsizetype shown = 40;
    if (characterCount(S) <= shown)
        return S;
    // The first 40 characters, a pair counted as one.
    qsizetype units = 0;
    for (qsizetype chars = 0; chars < shown; ++chars)
        units += S.at(units).isHighSurrogate() && units + 1 < S.size() ? 2 : 1;
    return S.left(units) + QStringLiteral("…");
}

QString controlCharacterRefusal(const QString& label, const QString& S)
{
    for (qsizetype i = 0; i < S.size(); ++i) {
        // Other_Control is the Unicode Cc category.
        if (S[i].category() != QChar::Other_Control)
            continue;
        // The code is padded to four hex digits and upper-cased, so an escape character gives
        // U+001B.
        const QString code = QStringLiteral("U+%1").arg(int(S[i].unicode()), 4, 16, QLatin1Char('0')).toUpper();
        // One arg() call: the typed text is never scanned for markers.
        return i == 0 ? QStringLiteral("%1 starts with a control character (%2): remove it.").arg(label, code)
                      : QStringLiteral("%1 holds a control character (%2) after \"%3\": remove it.")
                            .arg(label, code, quotedStart(S.left(i)));
    }
    return {};
}

}  // namespace selvanta
