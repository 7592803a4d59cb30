/*
 * Turns each canvas call into one text line appended to log_, written in device coordinates with
 * the pen, brush or font read from state() at the moment of the call. Small helpers format boxes
 * as "x1,y1,x2,y2", points as "x,y" and colours as upper-case hex, and tests can reuse the public
 * ones to build expected lines. measureText logs nothing and computes its box from the fixed
 * metrics alone.
 */
#include "graphics/RecordingCanvas.h"

#include <algorithm>

namespace selvanta {

namespace {

QString boxText(const DeviceBox& b)
{
    return QStringLiteral("%1,%2,%3,%4").arg(b.x1).arg(b.y1).arg(b.x2).arg(b.y2);
}

QString pointText(IntPoint p)
{
    return QStringLiteral("%1,%2").arg(p.x).arg(p.y);
}

const char* penStyleName(PenStyle s)
{
    switch (s) {
    case PenStyle::Solid: return "solid";
    case PenStyle::Dash: return "dash";
    case PenStyle::Dot: return "dot";
    case PenStyle::DashDot: return "dashdot";
    case PenStyle::DashDotDot: return "dashdotdot";
    case PenStyle::InsideFrame: return "insideframe";
    case PenStyle::Pattern: return "pattern";
    case PenStyle::Clear: return "clear";
    }
    // Reached only for a value outside the enumerators listed above.
    return "?";
}

}  // namespace

QString RecordingCanvas::colorText(StoredColor color)
{
    // The width 6 is a minimum with zero padding, so 255 gives "0000FF"; a value above 0xFFFFFF
    // gives more digits.
    return QStringLiteral("%1").arg(color, 6, 16, QLatin1Char('0')).toUpper();
}

QString RecordingCanvas::penText() const
{
    const PenState& p = state().pen;
    // The two strings are filled in first, then the width, e.g. "pen=000000/solid/1".
    return QStringLiteral("pen=%1/%2/%3").arg(colorText(p.color), penStyleName(p.style)).arg(p.width);
}

QString RecordingCanvas::brushText() const
{
    const BrushState& b = state().brush;
    // Every brush style other than Solid is written as "clear".
    return QStringLiteral("brush=%1/%2")
        .arg(colorText(b.color), b.style == BrushStyle::Solid ? "solid" : "clear");
}

QString RecordingCanvas::fontText() const
{
    const FontState& f = state().font;
    return QStringLiteral("font=%1/%2/%3/%4").arg(f.name).arg(f.size).arg(f.direction).arg(colorText(f.color));
}

void RecordingCanvas::arc(const DeviceBox& box, int32_t startAngle16, int32_t extent16)
{
    log_ << QStringLiteral("arc %1 %2 %3 %4").arg(boxText(box)).arg(startAngle16).arg(extent16).arg(penText());
}

void RecordingCanvas::ellipse(const DeviceBox& box)
{
    log_ << QStringLiteral("ellipse %1 %2 %3").arg(boxText(box), penText(), brushText());
}

void RecordingCanvas::line(IntPoint from, IntPoint to)
{
    log_ << QStringLiteral("line %1 %2 %3").arg(pointText(from), pointText(to), penText());
}

void RecordingCanvas::pie(const DeviceBox& box, IntPoint radial1, IntPoint radial2)
{
    log_ << QStringLiteral("pie %1 %2 %3 %4 %5")
                .arg(boxText(box), pointText(radial1), pointText(radial2), penText(), brushText());
}

void RecordingCanvas::rectangle(const DeviceBox& box)
{
    log_ << QStringLiteral("rectangle %1 %2 %3").arg(boxText(box), penText(), brushText());
}

void RecordingCanvas::floodFill(IntPoint seed, StoredColor color, FillStyle mode)
{
    // Border mode logs "border" and every other mode "surface"; the brush goes into the line even
    // though the fill colour is passed separately.
    log_ << QStringLiteral("fill %1 %2 %3 %4")
                .arg(pointText(seed), colorText(color),
                     mode == FillStyle::Border ? "border" : "surface", brushText());
}

DeviceBox RecordingCanvas::measureText(IntPoint at, TextFlags flags, const QString& text)
{
    // With TextSingleLine the whole text counts as one line, newlines included. Otherwise it is
    // split on '\n'. For example, "ab\ncde" at (5, 5) with 10 and 20 gives longest 3 and two
    // lines, so the box is (5, 5, 35, 45). Empty text splits into one empty line: width 0, height
    // one line.
    const QStringList lines = (flags & TextSingleLine) ? QStringList{text} : text.split(u'\n');
    qsizetype longest = 0;
    for (const QString& l : lines)
        longest = std::max(longest, l.size());
    return {at.x, at.y, at.x + int32_t(longest) * charWidth_, at.y + int32_t(lines.size()) * lineHeight_};
}

void RecordingCanvas::drawText(const DeviceBox& box, TextFlags flags, const QString& text)
{
    // flags are logged as their integer value, and the text is put between quotes without
    // escaping.
    log_ << QStringLiteral("text %1 flags=%2 %3 \"%4\"").arg(boxText(box)).arg(flags).arg(fontText(), text);
}

}  // namespace selvanta
