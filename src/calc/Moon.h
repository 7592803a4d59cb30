#pragma once

namespace selvanta {

// The short lunar theory behind the chart's Moon (object 2), mean lunar
// apogee (11) and lunar node (12). TIME in Julian centuries from J2000.0;
// the three results in degrees, [0, 360).
struct tMoon {
    double T = 0;
    double MEAN_ANOMALY = 0;  // the Sun's, radians

    void Calc(double TIME, double& DDPOS, double& LILITH, double& NODE);
};

}  // namespace selvanta
