#pragma once

#include <cstdint>

namespace selvanta {

class tChart;
struct TDT;

// The stateless chart calculator: the time scale, the positions of all chart
// objects, the house cusps and the computed chart. Everything it needs comes
// from the chart passed in.
class tCalc {
public:
    // Computes the chart in place: JULIANDAY, TIME, ST, the longitudes,
    // latitudes and retrograde flags, the cusps, the sidereal shift when
    // ZODIAC is not 0, the asteroids, and sets COMPUTED. A progressed chart
    // at its progressed moment takes its sidereal time, and so its angles and
    // cusps, by solar arc in right ascension from birth. Runs on several
    // threads at once, each with its own chart (recalculating a chart table):
    // it must keep no state of its own beyond constants set up once.
    void Calc_Chart(tChart& CHART) const;

    // T in Julian centuries from J2000.0 for the chart's date at universal
    // time HTU (hours.minutes); also stores the chart's JULIANDAY.
    double Time_From_2000(tChart& CHART, double HTU) const;
    // The Gregorian date and time of T (universal time); MIN may be 60.
    // RangeError outside the years 1 to 9999.
    void Time_To_Date(TDT& DT, double T) const;

    // NUM 0: objects 1 to 12 with latitudes and retrograde flags; NUM 1 or
    // 3..10 that object's longitude; NUM 2, 11, 12 the lunar theory's three.
    void Position_Planets(tChart& CHART, double T, int32_t NUM) const;
    void Calc_Houses(tChart& CHART) const;
    void Calc_Astroids(tChart& CHART) const;

    // Sign 1..12 and degrees within the sign; any longitude is first
    // brought into [0, 360), so 360 is Aries.
    int32_t Sign_Number(double lonDeg) const;
    double Degrees_In_Sign(double lonDeg) const;
    void Convert_Sign(double lonDeg, int32_t& SIGN, double& ANGLEINSIGN, int32_t DIGITS) const;
    double Convert_Time(double angleRad, int32_t DIGITS) const;
    double Recenter_0_360(double angleDeg) const;

protected:
    // Universal time of the chart's moment as hours.minutes (not wrapped).
    static double universalTimeHm(const tChart& CHART);
};

}  // namespace selvanta
