#pragma once

namespace lunacron::moondata {

// Decimal years over which the polynomials hold.
inline constexpr double kDeltaTFirstYear = -1999.0;
inline constexpr double kDeltaTLastYear = 3000.0;

// Delta T = TT - UT in seconds at a decimal year (2000.0 is the start of 2000),
// from the Espenak-Meeus polynomials ("Polynomial Expressions for Delta T",
// NASA eclipse web site, Five Millennium Canon of Solar Eclipses).
double DeltaTSeconds(double decimalYear);

}  // namespace lunacron::moondata
