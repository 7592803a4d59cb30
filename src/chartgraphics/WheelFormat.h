#pragma once

#include "graphics/CanvasTypes.h"

#include <QString>

#include <cstdint>

namespace selvanta {

class tChart;
class tPlanet;
class tRecordElement;

// The start angle of a wheel in radians: 0 for a chart without houses, else
// by StartGraphic: 1 puts the Ascendant at the left, 2 puts chart object 12 at
// the top, anything else 0 degrees Aries at the left.
double StartAngle(const tChart& chart, int32_t startGraphic);
// The same with the options' StartGraphic.
double StartAngle(const tChart& chart);

// The vertical distance between a glyph and its degree label:
// round(|fontSize * step * pixelsPerInch / divisor|); divisor 840 for
// planets, 720 for cusps.
int32_t LabelOffset(int32_t fontSize, int32_t step, int32_t pixelsPerInch, int32_t divisor);

// The screen's pixels per inch when a page is recorded (labels are spaced by
// it whatever device the page is later replayed on).
int32_t ScreenPixelsPerInch();
// Pins the value (tests use 96); 0 goes back to the screen's. Returns the
// value pinned before.
int32_t PinScreenPixelsPerInch(int32_t pixelsPerInch);

// The degrees within the sign in degrees.minutes, one decimal, four places:
// 15°27' gives "15.3", 5°04' gives " 5.0", 29°59' gives "29.5" (never 60').
QString InSignDegreeText(double lonDeg);
// Degrees.minutes of x, sign kept, two decimals in six places: 123.5 gives
// "123.30", -1.5 gives " -1.30", 260.9917 gives "260.59" (never 60').
QString DegMinText(double x);

// k * p, each coordinate rounded from the rounded point.
IntPoint ScaledPoint(double k, IntPoint p);
// p - q and p + q in 32 bits (RangeError otherwise).
IntPoint PointMinus(IntPoint p, IntPoint q);
IntPoint PointPlus(IntPoint p, IntPoint q);

// An option item's font size times an element's factor, checked to 32 bits.
int32_t ScaledFontSize(int32_t fontSize, int32_t step);

// The pen of an aspect line by aspect number: 1, 2, 4 solid, 3 dashed, 5
// dotted, 6 to 10 dash-dot, each in the aspect item's width. Other numbers
// record nothing, so the line keeps the pen recorded before it.
void AspectPen(tRecordElement& rec, int32_t sort);

// Line break of the information texts.
inline const QString kInfoBreak = QStringLiteral("\r\n");

// The chart object, raising a clear error when the chart lacks it.
tPlanet& RequireObject(const tChart& chart, int32_t num);
// The cusp object of house h, raising a clear error when the chart lacks it.
tPlanet& RequireCusp(const tChart& chart, int32_t h);

}  // namespace selvanta
