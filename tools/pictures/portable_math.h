#pragma once

namespace lunacron::pictures::portable {

// The functions of the C library that the pictures need, made of +, -, *, / and sqrt alone,
// which IEEE 754 rounds exactly: the same bits on every processor. The C library picks its
// code by processor features (FMA, AVX2 variants), and those may differ in the last bit.
// Each is within a few units in the last place of the true value.

double Sin(double radians);
double Cos(double radians);
double Atan2(double y, double x);  // -pi..pi, as std::atan2
double Asin(double x);             // x in -1..1
double Exp(double x);
double Log(double x);  // x > 0
// base >= 0; 0 for a base of 0.
double Pow(double base, double exponent);
double Hypot(double x, double y);

}  // namespace lunacron::pictures::portable
