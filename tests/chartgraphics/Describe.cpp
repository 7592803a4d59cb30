/*
 * Turns recorded drawing primitives into short readable strings, so a test can compare an
 * element's display list with a QStringList, and lists the kinds of an element's children by type
 * name. describe(Primitive) dispatches on the variant through a local visitor with one call
 * operator per primitive, using small helpers that write points as "x,y", colours as hex, pen
 * styles and text alignment as words. The list form keeps the primitives' order, and childKinds
 * trims each child's runtime type name down to the bare class name.
 */
#include "ChartGraphicsFixture.h"

#include <QRegularExpression>

#include <typeinfo>

namespace selvanta::test {

namespace {

QString pt(IntPoint p)
{
    return QStringLiteral("%1,%2").arg(p.x).arg(p.y);
}

QString color(StoredColor c)
{
    // Field width 6, base 16, zero fill, so 0x0000FF prints as "0000ff"; a value wider than six
    // hex digits is printed in full, not cut.
    return QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0'));
}

QString pen(PenStyle s)
{
    switch (s) {
    case PenStyle::Solid: return QStringLiteral("solid");
    case PenStyle::Dash: return QStringLiteral("dash");
    case PenStyle::Dot: return QStringLiteral("dot");
    case PenStyle::DashDot: return QStringLiteral("dashdot");
    // Any style outside the four named ones prints as "other" rather than failing.
    default: return QStringLiteral("other");
    }
}

QString align(const TextStyle& s)
{
    // Only Left and Right (Top and Bottom below) are tested for, so every other value prints as
    // "center".
    const char* h = s.align == TextAlign::Left ? "left" : s.align == TextAlign::Right ? "right" : "center";
    const char* v = s.layout == TextLayout::Top ? "top" : s.layout == TextLayout::Bottom ? "bottom" : "center";
    return QStringLiteral("%1 %2").arg(QLatin1String(h), QLatin1String(v));
}

}  // namespace

QString describe(const Primitive& p)
{
    struct V {
        // Order is centre point, start angle, end angle, radius.
        QString operator()(const tArc& a) { return QStringLiteral("Arc %1 %2 %3 %4").arg(pt(a.POINT)).arg(a.STANGLE).arg(a.ENDANGLE).arg(a.R); }
        QString operator()(const tCircle& c) { return QStringLiteral("Circle %1 %2").arg(pt(c.POINT)).arg(c.R); }
        QString operator()(const tEllipse& e) { return QStringLiteral("Ellipse %1 %2 %3").arg(pt(e.POINT)).arg(e.RX).arg(e.RY); }
        QString operator()(const tLine& l) { return QStringLiteral("Line %1 %2").arg(pt(l.POINT), pt(l.POINT2)); }
        QString operator()(const tPie& p) { return QStringLiteral("Pie %1 %2 %3 %4").arg(pt(p.POINT1), pt(p.POINT2), pt(p.RADIUS1), pt(p.RADIUS2)); }
        QString operator()(const tRectangle& r) { return QStringLiteral("Rectangle %1 %2").arg(pt(r.POINT1), pt(r.POINT2)); }
        // Both values go in one arg call, so a "%2" inside the text string is left as written and
        // not substituted again.
        QString operator()(const tTextOut& t) { return QStringLiteral("Text %1 %2").arg(pt(t.POINT), t.TEXTSTRING); }
        QString operator()(const tFloodFill& f) { return QStringLiteral("Fill %1 %2").arg(pt(f.POINT), color(f.COLOR)); }
        QString operator()(const tSetColor& c) { return QStringLiteral("Color %1").arg(color(c.COLOR)); }
        QString operator()(const tSetBkColor& c) { return QStringLiteral("BkColor %1").arg(color(c.COLOR)); }
        QString operator()(const tSetTextColor& c) { return QStringLiteral("TextColor %1").arg(color(c.COLOR)); }
        QString operator()(const tSetLineStyle& s) { return QStringLiteral("Pen %1 %2").arg(pen(s.PENSTYLE)).arg(s.WIDTH); }
        QString operator()(const tSetFontStyle& f)
        {
            return QStringLiteral("Font %1 %2 %3 %4").arg(f.FONTNAME).arg(f.CHARSET).arg(f.DIRECTION).arg(f.CHARSIZE);
        }
        QString operator()(const tLazTextStyle& s) { return QStringLiteral("Align %1").arg(align(s.TEXTSTYLE)); }
    };
    // std::visit needs a call operator here for every alternative of Primitive, so a primitive
    // added there without a case here stops this file compiling.
    return std::visit(V{}, p);
}

// An empty list gives an empty QStringList.
QStringList describe(const std::vector<Primitive>& list)
{
    QStringList out;
    for (const Primitive& p : list)
        out << describe(p);
    return out;
}

QStringList childKinds(const tElement& e)
{
    QStringList out;
    for (const auto& c : e.ELEMENTS) {
        QString name = QString::fromLatin1(typeid(*c).name());
        // Strips a mangled-name prefix and the trailing "E", so that a name such as
        // "N8selvanta5tHouseE" becomes "tHouse"; names in any other form pass through unchanged.
        name.remove(QRegularExpression(QStringLiteral("^N8selvanta\\d+|E$")));
        out << name;
    }
    return out;
}

}  // namespace selvanta::test
