#include "tools/moondata/new_moon.h"

#include <cmath>
#include <numbers>

#include "tools/moondata/delta_t.h"

namespace lunacron::moondata {
namespace {

constexpr double kJ2000 = 2451545.0;  // JDE of 2000 January 1.5
constexpr double kDaysPerJulianYear = 365.25;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kFirstMeanNewMoon = 2451550.09766;  // eq. 49.1, k = 0
constexpr double kSynodicMonth = 29.530588861;       // eq. 49.1, days
constexpr double kLunationsPerCentury = 1236.85;     // eq. 49.3

double SinDeg(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }

}  // namespace

NewMoonJde NewMoonOfLunation(int k) {
  const double kk = k;
  const double T = kk / kLunationsPerCentury;  // eq. 49.3, Julian centuries from J2000.0
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double T4 = T3 * T;

  NewMoonJde jde;
  jde.mean = kFirstMeanNewMoon + kSynodicMonth * kk + 0.00015437 * T2 - 0.000000150 * T3 +
             0.00000000073 * T4;  // eq. 49.1

  const double E = 1 - 0.002516 * T - 0.0000074 * T2;                             // eq. 47.6
  const double M = 2.5534 + 29.10535670 * kk - 0.0000014 * T2 - 0.00000011 * T3;  // eq. 49.4, Sun's anomaly
  const double Mp = 201.5643 + 385.81693528 * kk + 0.0107582 * T2 + 0.00001238 * T3 -
                    0.000000058 * T4;  // eq. 49.5, Moon's anomaly M'
  const double F = 160.7108 + 390.67050284 * kk - 0.0016118 * T2 - 0.00000227 * T3 +
                   0.000000011 * T4;  // eq. 49.6, Moon's argument of latitude
  const double Omega = 124.7746 - 1.56375588 * kk + 0.0020672 * T2 + 0.00000215 * T3;  // eq. 49.7

  // Chapter 49, the periodic terms for the new moon: amplitude (days) times
  // E to a power times the sine of a sum of multiples of M, M' and F; and Omega.
  struct PeriodicTerm {
    double amplitude;
    int powerOfE;
    int m, mp, f;
  };
  static constexpr PeriodicTerm kNewMoonTerms[] = {
      {-0.40720, 0, 0, 1, 0},    // sin(M')
      {0.17241, 1, 1, 0, 0},     // E sin(M)
      {0.01608, 0, 0, 2, 0},     // sin(2M')
      {0.01039, 0, 0, 0, 2},     // sin(2F)
      {0.00739, 1, -1, 1, 0},    // E sin(M' - M)
      {-0.00514, 1, 1, 1, 0},    // E sin(M' + M)
      {0.00208, 2, 2, 0, 0},     // E^2 sin(2M)
      {-0.00111, 0, 0, 1, -2},   // sin(M' - 2F)
      {-0.00057, 0, 0, 1, 2},    // sin(M' + 2F)
      {0.00056, 1, 1, 2, 0},     // E sin(2M' + M)
      {-0.00042, 0, 0, 3, 0},    // sin(3M')
      {0.00042, 1, 1, 0, 2},     // E sin(M + 2F)
      {0.00038, 1, 1, 0, -2},    // E sin(M - 2F)
      {-0.00024, 1, -1, 2, 0},   // E sin(2M' - M)
      {-0.00007, 0, 2, 1, 0},    // sin(M' + 2M)
      {0.00004, 0, 0, 2, -2},    // sin(2M' - 2F)
      {0.00004, 0, 3, 0, 0},     // sin(3M)
      {0.00003, 0, 1, 1, -2},    // sin(M' + M - 2F)
      {0.00003, 0, 0, 2, 2},     // sin(2M' + 2F)
      {-0.00003, 0, 1, 1, 2},    // sin(M' + M + 2F)
      {0.00003, 0, -1, 1, 2},    // sin(M' - M + 2F)
      {-0.00002, 0, -1, 1, -2},  // sin(M' - M - 2F)
      {-0.00002, 0, 1, 3, 0},    // sin(3M' + M)
      {0.00002, 0, 0, 4, 0},     // sin(4M')
  };
  jde.periodic = -0.00017 * SinDeg(Omega);  // the one term in Omega
  for (const PeriodicTerm& t : kNewMoonTerms) {
    jde.periodic += t.amplitude * std::pow(E, t.powerOfE) * SinDeg(t.m * M + t.mp * Mp + t.f * F);
  }

  // Chapter 49, the planetary arguments A1..A14 and the additional corrections for all phases.
  struct Argument {
    double constant;     // degrees
    double perLunation;  // degrees per unit of k
    double amplitude;    // days
  };
  static constexpr Argument kArguments[] = {
      {251.88, 0.016321, 0.000165},   // A2
      {251.83, 26.651886, 0.000164},  // A3
      {349.42, 36.412478, 0.000126},  // A4
      {84.66, 18.206239, 0.000110},   // A5
      {141.74, 53.303771, 0.000062},  // A6
      {207.14, 2.453732, 0.000060},   // A7
      {154.84, 7.306860, 0.000056},   // A8
      {34.52, 27.261239, 0.000047},   // A9
      {207.19, 0.121824, 0.000042},   // A10
      {291.34, 1.844379, 0.000040},   // A11
      {161.72, 24.198154, 0.000037},  // A12
      {239.56, 25.513099, 0.000035},  // A13
      {331.55, 3.592518, 0.000023},   // A14
  };
  jde.planetary = 0.000325 * SinDeg(299.77 + 0.107408 * kk - 0.009173 * T2);  // A1
  for (const Argument& a : kArguments) jde.planetary += a.amplitude * SinDeg(a.constant + a.perLunation * kk);
  return jde;
}

double NewMoonJdUt(int k) {
  const double jde = NewMoonOfLunation(k).Total();
  const double decimalYear = 2000.0 + (jde - kJ2000) / kDaysPerJulianYear;
  return jde - DeltaTSeconds(decimalYear) / kSecondsPerDay;
}

int LunationNear(double jd) {
  return static_cast<int>(std::lround((jd - kFirstMeanNewMoon) / kSynodicMonth));
}

}  // namespace lunacron::moondata
