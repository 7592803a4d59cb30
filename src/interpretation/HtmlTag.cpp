/*
 * Keeps a tag colour as "$RRGGBB" text and, for font tags, mirrors it into the font's stored
 * 0x00BBGGRR number, swapping the byte pairs each way. GetText wraps the text in a font tag that
 * carries only the face, colour and size that differ from the reference font. ModernFontColors
 * rewrites old $-colours in stored HTML.
 */
#include "interpretation/HtmlTag.h"

#include "model/NumberText.h"

#include <QRegularExpression>

namespace selvanta {

void tHtmlTag::SetColor(const QString& S)
{
    FCOLOR = S.startsWith(QLatin1Char('$')) ? S : QLatin1Char('$') + S;
}

QString tHtmlTag::GetColor()
{
    return FCOLOR;
}

void tHtmlTagFont::SetColor(const QString& S)
{
    tHtmlTag::SetColor(S);
    // "$RRGGBB" to the stored order 0x00BBGGRR.
    const QString c = FCOLOR.leftJustified(7, QLatin1Char('0'));
    // Characters 5-6, 3-4 and 1-2 are blue, green and red, so "$112233" is read as "$332211",
    // which is 0x332211. A short colour is first padded with '0' on the right to seven characters.
    FFONT.color = static_cast<uint32_t>(HexInt(QLatin1Char('$') + c.mid(5, 2) + c.mid(3, 2) + c.mid(1, 2)));
}

QString tHtmlTagFont::GetColor()
{
    const QString c = QString::number(FFONT.color, 16).toUpper().rightJustified(6, QLatin1Char('0'));
    // This reverses SetColor: 0x332211 gives "332211", which is returned as "$112233".
    FCOLOR = QLatin1Char('$') + c.mid(4, 2) + c.mid(2, 2) + c.mid(0, 2);
    return FCOLOR;
}

int32_t tHtmlTagFont::SizeNumber(int32_t points)
{
    if (points < 0)
        return 7;
    if (points <= 8)
        return 1;
    if (points <= 10)
        return 2;
    if (points == 11)
        return 3;
    if (points == 12)
        return 4;
    if (points <= 14)
        return 5;
    if (points <= 18)
        return 6;
    return 7;
}

QString tHtmlTagFont::GetText()
{
    if (FTEXT.isEmpty())
        return FTEXT;
    QString A;
    if (FFONT.name != reference_.name) {
        QString face = FFONT.name;
        face.replace(QLatin1Char('"'), QLatin1String("&quot;"));
        A = QStringLiteral("face=\"") + face + QLatin1Char('"');
    }
    if (FFONT.color != reference_.color)
        A += QStringLiteral(" color=\"#") + GetColor().mid(1) + QLatin1Char('"');
    if (FFONT.size != reference_.size)
        A += QStringLiteral(" size=") + QString::number(SizeNumber(FFONT.size));
    A = A.trimmed();
    if (!A.isEmpty())
        FTEXT = QStringLiteral("<font ") + A + QLatin1Char('>') + FTEXT + QStringLiteral("</font>");
    return FTEXT;
}

QString ModernFontColors(const QString& html)
{
    // Only a run of exactly six hex digits after color=$ inside a font tag is rewritten; a seventh
    // hex digit right after it blocks the match.
    static const QRegularExpression old(QStringLiteral("(<font\\b[^>]*?\\bcolor=)\\$([0-9A-Fa-f]{6})(?![0-9A-Fa-f])"),
                                        QRegularExpression::CaseInsensitiveOption);
    return QString(html).replace(old, QStringLiteral("\\1\"#\\2\""));
}

}  // namespace selvanta
