#pragma once

#include <string>

namespace lunacron {

// Window places are kept in twips, 1/1440 inch; the screen's twips per pixel convert them.
double PixelsToTwips(int pixels, double twipsPerPixel);
int TwipsToPixels(double twips, double twipsPerPixel);
// The nearest whole number of twips, halves to even.
int WholeTwips(double twips);
// The shortest plain decimal text of the single-precision value: "1185", "-300",
// "100.5", "300000" (never an exponent).
std::string FormatTwips(double twips);

}  // namespace lunacron
