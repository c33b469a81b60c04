/*
 * Checks the portable maths against the C library, and the canvas and its paints against results
 * that can be worked out by hand. The maths test sweeps ranges of arguments and adds the special
 * points a sweep steps over. The shape tests go through Drawn, which puts white on black so that a
 * pixel's red value is its coverage, and Area adds those up to an area in pixels. The gradient
 * test asks Paint for colours directly, without a canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

#include "tools/pictures/canvas.h"
#include "tools/pictures/portable_math.h"

namespace lunacron::pictures {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(PortableMath, AgreesWithTheCLibrary) {
  // Within a few units in the last place, over the ranges the pictures use and past them.
  constexpr double kTolerance = 4e-16;
  // Kept by the check lambda through its reference capture, across all the loops below, and
  // printed at the end.
  double worst = 0;
  const auto check = [&](const char* name, double x, double mine, double library) {
    // Relative for library values above 1 in size and absolute below, so results near zero do not
    // blow up the ratio: at 50 the allowance is 2e-14, at 0.001 it stays 4e-16.
    const double error = std::abs(mine - library) / std::max(1.0, std::abs(library));
    worst = std::max(worst, error);
    EXPECT_LE(error, kTolerance) << name << "(" << x << "): " << mine << " against " << library;
  };
  for (double x = -40; x <= 40; x += 0.0137) {
    check("Sin", x, portable::Sin(x), std::sin(x));
    check("Cos", x, portable::Cos(x), std::cos(x));
    check("Exp", x, portable::Exp(x), std::exp(x));
  }
  // The quarter turns, where sine and cosine reach a zero or an extreme; the steps of 0.0137 from
  // -40 do not land on them.
  for (const double x : {0.0, kPi / 2, kPi, -kPi / 2, 3 * kPi / 2, 2 * kPi}) {
    check("Sin", x, portable::Sin(x), std::sin(x));
    check("Cos", x, portable::Cos(x), std::cos(x));
  }
  // Multiplying the step spreads the samples evenly over the magnitudes. Pow gets x / 1e6, so its
  // base runs from 1e-12 up to about 1.
  for (double x = 1e-6; x <= 1e6; x *= 1.0173) {
    check("Log", x, portable::Log(x), std::log(x));
    check("Pow", x, portable::Pow(x / 1e6, 0.85), std::pow(x / 1e6, 0.85));
  }
  for (double a = -kPi; a <= kPi; a += 0.00731) {
    // The angle must not depend on the distance from the origin, so each direction is tried at
    // three radii. A failure prints the angle a, not y and x.
    for (const double r : {1e-3, 1.0, 250.0}) {
      const double y = r * std::sin(a);
      const double x = r * std::cos(a);
      check("Atan2", a, portable::Atan2(y, x), std::atan2(y, x));
    }
  }
  // Exact zeros in either argument, which the sweep's rounded sines and cosines do not give, and
  // one diagonal with both arguments negative.
  for (const auto& [y, x] : {std::pair{0.0, 1.0}, {1.0, 0.0}, {0.0, -1.0}, {-1.0, 0.0}, {-2.0, -2.0}}) {
    check("Atan2", y, portable::Atan2(y, x), std::atan2(y, x));
  }
  for (double x = -1; x <= 1; x += 0.00123) check("Asin", x, portable::Asin(x), std::asin(x));
  // Zero has no logarithm, so this base is a case of its own and must give exactly 0.
  EXPECT_EQ(portable::Pow(0, 0.85), 0);
  std::printf("largest relative error against the C library: %.3g\n", worst);
}

// The share of each pixel of the canvas that a white shape on black covers, 0..255.
QImage Drawn(int size, const std::function<void(Canvas&)>& draw) {
  Canvas canvas(size, size, Qt::black);
  draw(canvas);
  return canvas.ToImage(QImage::Format_RGB32);
}

// Partly covered pixels count by their share: a red value of 51 adds 0.2.
double Area(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += qRed(image.pixel(x, y)) / 255.0;
  }
  return sum;
}

TEST(Canvas, ShapesCoverTheirArea) {
  struct Case {
    const char* shape;
    std::function<void(Canvas&)> draw;
    double area;
  };
  const Case cases[] = {
      {"disc",
       [](Canvas& c) {
         c.FillCircle({10.3, 9.7}, 6.5, Qt::white);
       },
       kPi * 6.5 * 6.5},
      {"ring",
       [](Canvas& c) {
         // The width of 2 lies half on each side of radius 6, giving a ring from 5 to 7.
         c.StrokeCircle({10, 10}, 6, 2, Qt::white);
       },
       kPi * (7 * 7 - 5 * 5)},
      {"line with round ends",
       [](Canvas& c) {
         // The ends are 12 and 9 apart, so the line is 15 long; the two round ends make up one
         // disc of radius 1, which adds pi.
         c.StrokeLine({3, 4}, {15, 13}, 2, Qt::white);
       },
       15 * 2 + kPi},
      {"triangle",
       [](Canvas& c) {
         Path p;
         p.MoveTo({2, 2});
         p.LineTo({18, 2});
         p.LineTo({2, 14.5});
         p.Close();
         c.Fill(p, Qt::white);
       },
       16 * 12.5 / 2},
      {"disc with a hole, even-odd",
       [](Canvas& c) {
         Path p;
         // The inner ellipse lies wholly inside the outer one, so its points are enclosed twice
         // and the even-odd rule leaves them empty.
         p.AddEllipse(QRectF(2, 2, 16, 16));
         p.AddEllipse(QRectF(6, 6, 8, 8));
         c.Fill(p, Qt::white);
       },
       kPi * (8 * 8 - 4 * 4)},
      {"turned square",
       [](Canvas& c) {
         // The path is given around the origin, and the translation and rotation carry it to the
         // middle. Its corners end up about 7.07 from (10, 10), inside the canvas, so the whole
         // area of 100 is kept.
         c.Translate({10, 10});
         c.Rotate(30);
         Path p;
         p.MoveTo({-5, -5});
         p.LineTo({5, -5});
         p.LineTo({5, 5});
         p.LineTo({-5, 5});
         p.Close();
         c.Fill(p, Qt::white);
       },
       100},
  };
  for (const Case& c : cases) {
    // Sampling misses at most a sliver along the outline.
    EXPECT_NEAR(Area(Drawn(20, c.draw)), c.area, c.area * 0.01) << c.shape;
  }
}

// Whole coordinates are the borders between pixels, so x from 2 to 4 is exactly columns 2 and 3.
// No pixel may be even slightly grey, as it would be if the sampling leaned to one side.
TEST(Canvas, EdgesOnPixelBordersCoverWholePixels) {
  const QImage image = Drawn(6, [](Canvas& c) {
    Path p;
    p.MoveTo({2, 1});
    p.LineTo({4, 1});
    p.LineTo({4, 4});
    p.LineTo({2, 4});
    p.Close();
    c.Fill(p, Qt::white);
  });
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 2 && x < 4 && y >= 1 && y < 4;
      EXPECT_EQ(image.pixel(x, y), inside ? qRgb(255, 255, 255) : qRgb(0, 0, 0)) << x << ", " << y;
    }
  }
}

TEST(Canvas, SemiTransparentColoursComeBackExactly) {
  // Each channel is the colour divided by the alpha, rounded once: the same on every processor.
  for (const QColor colour : {QColor(37, 37, 45, 102), QColor(122, 122, 127, 246), QColor(25, 25, 25, 10),
                              QColor(255, 0, 128, 1), QColor(0, 0, 0, 0), QColor(200, 100, 50, 255)}) {
    Canvas canvas(2, 1, Qt::transparent);
    // The circle reaches far beyond both pixels, so they are fully covered and hold the colour
    // itself, unmixed with the background. At alpha 1 this needs more precision than 8-bit
    // premultiplied channels, which could not bring back a 128.
    canvas.FillCircle({1, 0.5}, 3, colour);
    const QImage image = canvas.ToImage(QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(0, 0), colour.alpha() == 0 ? 0u : colour.rgba())
        << colour.name(QColor::HexArgb).toStdString();
  }
}

TEST(Canvas, GradientsRunBetweenTheirStops) {
  Paint linear = Paint::Linear({0, 0}, {10, 0});
  linear.SetColorAt(0, Qt::black).SetColorAt(1, Qt::white);
  // Only the distance along the axis counts: 5 of 10 is halfway, whatever y is.
  EXPECT_DOUBLE_EQ(linear.At({5, 3}).r, 0.5);
  EXPECT_DOUBLE_EQ(linear.At({-4, 0}).r, 0);  // padded beyond the ends
  EXPECT_DOUBLE_EQ(linear.At({14, 0}).r, 1);

  // Counter-clockwise on the screen from 12 o'clock: 9 o'clock a quarter of the way round.
  Paint conical = Paint::Conical({0, 0}, 90);
  conical.SetColorAt(0, Qt::black).SetColorAt(1, Qt::white);
  // y grows downwards here, so (-1, 0) is 9 o'clock and (0, 1) is 6 o'clock.
  EXPECT_NEAR(conical.At({-1, 0}).r, 0.25, 1e-12);
  EXPECT_NEAR(conical.At({0, 1}).r, 0.5, 1e-12);
  EXPECT_NEAR(conical.At({1, 0}).r, 0.75, 1e-12);

  // Transparent stops mix with the alpha multiplied in: no dark fringe towards clear.
  Paint radial = Paint::Radial({0, 0}, 2);
  radial.SetColorAt(0, Qt::white).SetColorAt(1, QColor(0, 0, 0, 0));
  // At returns colour with the alpha multiplied in. Halfway out, white at alpha 0.5 gives r = 0.5;
  // mixing colour and alpha separately would give 0.5 x 0.5 = 0.25, the dark fringe.
  const Rgba half = radial.At({1, 0});
  EXPECT_DOUBLE_EQ(half.a, 0.5);
  EXPECT_DOUBLE_EQ(half.r, 0.5);  // white at half alpha
}

}  // namespace
}  // namespace lunacron::pictures
