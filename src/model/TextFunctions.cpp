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

}  // namespace selvanta
