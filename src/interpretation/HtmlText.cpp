#include "interpretation/HtmlText.h"

#include "model/TextFunctions.h"

#include <QRegularExpression>

namespace selvanta {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// Text, not white space and not a tag, at the position searched from.
const QRegularExpression kNextText(QStringLiteral("\\s*[^<\\s]"));

bool endsBlock(const QString& tag)
{
    static const QRegularExpression ends(QStringLiteral("^/(p|h[1-6])(\\s|$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return ends.match(tag).hasMatch();
}
}  // namespace

QString BrToLf(const QString& s)
{
    return BR2NL(s);
}

QString LfToBr(const QString& s)
{
    QString r = s;
    r.replace(kCrLf, QStringLiteral("<br>"));
    return r.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
}

QString TagToText(const QString& s)
{
    const qsizetype blank = s.indexOf(QLatin1Char(' '));
    const QString name = (blank < 0 ? s : s.left(blank)).toLower();
    if (name == QLatin1String("br") || name == QLatin1String("p") || name == QLatin1String("/tr"))
        return kCrLf;
    // A heading cell ends like a data cell: a copied table keeps its columns.
    if (name == QLatin1String("/td") || name == QLatin1String("/th"))
        return QStringLiteral("\t");
    return {};
}

// One pass over the text: tag texts hold no "<", so converting each tag in
// turn gives what converting the first remaining "<" again and again gives.
// The whole text is kept, however long.
QString HtmlToText(const QString& s)
{
    QString text = s;
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "), Qt::CaseInsensitive);

    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), pos);
        if (open < 0) {
            out += QStringView(text).mid(pos);
            break;
        }
        out += QStringView(text).mid(pos, open - pos);
        const qsizetype close = text.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0) {
            // Unclosed tag: its inside runs to the text's last character, which is lost.
            const qsizetype insideLen = text.size() - open - 2;
            if (insideLen > 0)
                out += TagToText(text.mid(open + 1, insideLen));
            break;
        }
        const QString tag = text.mid(open + 1, close - open - 1);
        out += TagToText(tag);
        pos = close + 1;
        // A paragraph or heading that ends before more text ends its line
        // too: a reading's "Worth" labels follow them without a tag of their own.
        if (endsBlock(tag)
            && kNextText.match(text, pos, QRegularExpression::NormalMatch,
                               QRegularExpression::AnchorAtOffsetMatchOption).hasMatch())
            out += kCrLf;
    }
    return out;
}

QString HtmlEscape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

}  // namespace selvanta
