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
    while ((pos = S.indexOf(OldPattern, from, cs)) >= 0) {
        result += QStringView(S).mid(from, pos - from);
        result += NewPattern;
        from = pos + OldPattern.size();
        if (!(Flags & rfReplaceAll))
            break;
    }
    result += QStringView(S).mid(from);
    return result;
}

QString NL2BR(const QString& S)
{
    return StringReplace(StringReplace(S, QStringLiteral("\n"), QStringLiteral("<br>"), rfReplaceAll),
                         QStringLiteral("\r"), QString(), rfReplaceAll);
}

QString BR2NL(const QString& S)
{
    return StringReplace(S, QStringLiteral("<br>"), QStringLiteral("\r\n"), rfReplaceAll | rfIgnoreCase);
}

qsizetype characterCount(const QString& S)
{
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

}  // namespace selvanta
