#include "tools/pictures/portable_math.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace lunacron::pictures::portable {

namespace {

// pi / 2 in two parts: the first has 33 significant bits, so that k times it is exact for the
// quadrant counts k met here; the second is the rest.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
// ln 2 likewise: 32 significant bits and the rest.
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kPi = std::numbers::pi;
constexpr double kSqrt3 = std::numbers::sqrt3;
constexpr double kTanPiOver12 = 2 - std::numbers::sqrt3;

// Taylor series on |r| <= pi / 4: the first left-out terms are below 1e-19.
double SinKernel(double r) {
  const double r2 = r * r;
  double sum = 0;
  for (int n = 17; n >= 3; n -= 2) sum = (sum + 1) * r2 / (-(n - 1.0) * n);
  return r + r * sum;
}

double CosKernel(double r) {
  const double r2 = r * r;
  double sum = 0;
  for (int n = 18; n >= 2; n -= 2) sum = (sum + 1) * r2 / (-(n - 1.0) * n);
  return 1 + sum;
}

// The angle reduced to r = x - k pi/2 with |r| <= pi/4 (a little more for huge x), and k mod 4.
struct Reduced {
  double r;
  int quadrant;
};

Reduced Reduce(double x) {
  const double k = std::round(x / (kPi / 2));
  const double r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
  const int quadrant = static_cast<int>(std::fmod(k, 4.0));
  return {r, quadrant < 0 ? quadrant + 4 : quadrant};
}

// sin(r + quadrant pi/2).
double SinInQuadrant(double r, int quadrant) {
  switch (quadrant % 4) {
    case 0:
      return SinKernel(r);
    case 1:
      return CosKernel(r);
    case 2:
      return -SinKernel(r);
    default:
      return -CosKernel(r);
  }
}

// atan on 0..1: above tan(pi/12) through atan(a) = pi/6 + atan((a sqrt3 - 1) / (a + sqrt3)),
// then the series on |t| <= tan(pi/12), whose first left-out term is below 1e-18.
double AtanOfUnit(double a) {
  double offset = 0;
  if (a > kTanPiOver12) {
    a = (a * kSqrt3 - 1) / (a + kSqrt3);
    offset = kPi / 6;
  }
  const double a2 = a * a;
  double sum = 0;
  for (int n = 31; n >= 3; n -= 2) sum = (sum + 1.0 / n) * -a2;
  return offset + (a + a * sum);
}

}  // namespace

double Sin(double radians) {
  const Reduced x = Reduce(radians);
  return SinInQuadrant(x.r, x.quadrant);
}

double Cos(double radians) {
  const Reduced x = Reduce(radians);
  return SinInQuadrant(x.r, x.quadrant + 1);  // cos x = sin(x + pi/2)
}

double Atan2(double y, double x) {
  if (x == 0 && y == 0) return 0;
  const double ay = std::abs(y);
  const double ax = std::abs(x);
  // The angle of (ax, ay) in the first quadrant.
  const double first = ay <= ax ? AtanOfUnit(ay / ax) : kPi / 2 - AtanOfUnit(ax / ay);
  const double angle = x < 0 ? kPi - first : first;
  return y < 0 ? -angle : angle;
}

double Asin(double x) { return Atan2(x, std::sqrt((1 - x) * (1 + x))); }

double Exp(double x) {
  if (x > 709) return std::numeric_limits<double>::infinity();
  if (x < -745) return 0;
  const double k = std::round(x / std::numbers::ln2);
  const double r = (x - k * kLn2High) - k * kLn2Low;  // |r| <= ln2 / 2
  // Taylor series: the first left-out term is below 1e-22.
  double sum = 1;
  for (int n = 18; n >= 1; --n) sum = 1 + sum * r / n;
  return std::ldexp(sum, static_cast<int>(k));
}

double Log(double x) {
  if (!(x > 0))
    return x == 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
  if (std::isinf(x)) return x;
  int exponent = 0;
  double m = std::frexp(x, &exponent);  // 0.5 <= m < 1, exact
  if (m < std::numbers::sqrt2 / 2) {
    m *= 2;
    --exponent;
  }
  // log m = 2 atanh s with s = (m - 1) / (m + 1), |s| <= 0.172: the first left-out term is below 1e-18.
  const double s = (m - 1) / (m + 1);
  const double s2 = s * s;
  double sum = 0;
  for (int n = 23; n >= 3; n -= 2) sum = (sum + 1.0 / n) * s2;
  const double logM = 2 * (s + s * sum);
  return exponent * kLn2High + (exponent * kLn2Low + logM);
}

double Pow(double base, double exponent) {
  if (base == 0) return 0;
  if (base == 1 || exponent == 0) return 1;
  return Exp(exponent * Log(base));
}

double Hypot(double x, double y) { return std::sqrt(x * x + y * y); }

}  // namespace lunacron::pictures::portable
