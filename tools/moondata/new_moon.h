#pragma once

namespace lunacron::moondata {

// Julian Ephemeris Day (Terrestrial Time) of the new moon of lunation k
// (k = 0 is the new moon of 6 January 2000), after Meeus, Astronomical
// Algorithms, 2nd ed., chapter 49.
struct NewMoonJde {
  double mean = 0;       // eq. 49.1, days
  double periodic = 0;   // the periodic terms for the new moon, days
  double planetary = 0;  // the additional corrections A1..A14, days
  double Total() const { return mean + periodic + planetary; }
};

NewMoonJde NewMoonOfLunation(int k);

// The Julian Day (Universal Time) of the new moon of lunation k: the JDE less Delta T.
double NewMoonJdUt(int k);

// The lunation nearest to a Julian Day, from the mean lunation of eq. 49.1.
int LunationNear(double jd);

}  // namespace lunacron::moondata
