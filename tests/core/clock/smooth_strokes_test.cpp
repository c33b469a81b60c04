#include "clock/smooth_strokes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace lunacron {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr double kPi = std::numbers::pi;

// A black picture of 40 x 40 pixels inside a 60 x 60 buffer of guard words, so that a write
// beyond the picture's rows or columns shows.
struct Picture {
  static constexpr int kSize = 40;
  static constexpr int kBuffer = 60;
  static constexpr int kMargin = 10;
  static constexpr std::uint32_t kGuard = 0x12345678;
  static constexpr std::uint32_t kBlackWord = 0xff000000;

  PixelWords words{kBuffer, kBuffer, std::vector<std::uint32_t>(kBuffer* kBuffer, kGuard)};

  Picture() {
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) At(x, y) = kBlackWord;
    }
  }
  std::uint32_t& At(int x, int y) { return words.words[(y + kMargin) * kBuffer + x + kMargin]; }
  PixelRows Rows() { return {kSize, kSize, kBuffer, &At(0, 0)}; }
  int Red(int x, int y) { return static_cast<int>((At(x, y) >> 16) & 0xff); }
  // The painted area in pixels: each pixel's red share of full white.
  double Area() {
    double sum = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) sum += Red(x, y) / 255.0;
    }
    return sum;
  }
  bool GuardsKept() {
    for (int y = 0; y < kBuffer; ++y) {
      for (int x = 0; x < kBuffer; ++x) {
        const bool inside = x >= kMargin && x < kMargin + kSize && y >= kMargin && y < kMargin + kSize;
        if (!inside && words.words[y * kBuffer + x] != kGuard) return false;
      }
    }
    return true;
  }
};

struct AreaCase {
  std::string name;
  std::function<void(PixelRows)> draw;
  double area;       // of the ideal shape, in square pixels
  double tolerance;  // share of the area
};

// Judged from the centre, a pixel's share is exact for wide edges; a line one pixel wide
// through the pixels' centres at 45 degrees comes out 13.5 % heavy (1 + 2 x 0.29 per diagonal).
constexpr double kWideTolerance = 0.03;
constexpr double kThinTolerance = 0.15;

// Segments of three widths at four angles, a dot, a ring and a disc, all inside the picture.
std::vector<AreaCase> AreaCases() {
  std::vector<AreaCase> cases;
  for (double width : {1.0, 3.0, 8.0}) {
    for (int degrees : {0, 30, 45, 90}) {
      const double t = degrees * kPi / 180;
      const Point a{20 - 12 * std::cos(t), 20 - 12 * std::sin(t)};
      const Point b{20 + 12 * std::cos(t), 20 + 12 * std::sin(t)};
      cases.push_back({"segment " + std::to_string(width) + " px at " + std::to_string(degrees) + " degrees",
                       [=](PixelRows rows) { StrokeSegment(rows, a, b, width, kWhite); },
                       24 * width + kPi * width * width / 4, width < 2 ? kThinTolerance : kWideTolerance});
    }
  }
  cases.push_back({"dot 4 px",
                   [](PixelRows rows) {
                     StrokeSegment(rows, {20.3, 19.6}, {20.3, 19.6}, 4, kWhite);
                   },
                   kPi * 4, kWideTolerance});
  cases.push_back({"ring of radius 10, 3 px",
                   [](PixelRows rows) {
                     StrokeCircle(rows, {19.5, 20.25}, 10, 3, kWhite);
                   },
                   2 * kPi * 10 * 3, kWideTolerance});
  cases.push_back({"disc of radius 7",
                   [](PixelRows rows) {
                     FillDisc(rows, {20.1, 19.8}, 7, kWhite);
                   },
                   kPi * 49, kWideTolerance});
  return cases;
}

TEST(SmoothStrokes, EachShapeCoversItsAreaAndNothingBeyondThePicture) {
  for (const AreaCase& c : AreaCases()) {
    Picture picture;
    c.draw(picture.Rows());
    EXPECT_NEAR(picture.Area(), c.area, c.tolerance * c.area) << c.name;
    EXPECT_TRUE(picture.GuardsKept()) << c.name;
  }
}

TEST(SmoothStrokes, APixelOnTheAxisIsFullAndOneOnTheEdgeHalfCovered) {
  Picture picture;
  // A vertical line 2 pixels wide on column 20: its edges pass through the centres of 19 and 21.
  StrokeSegment(picture.Rows(), {20, 5}, {20, 30}, 2, kWhite);
  EXPECT_EQ(picture.At(20, 15), 0xffffffffu);
  EXPECT_EQ(picture.Red(19, 15), 128);
  EXPECT_EQ(picture.Red(21, 15), 128);
  EXPECT_EQ(picture.At(18, 15), Picture::kBlackWord);
  EXPECT_EQ(picture.At(22, 15), Picture::kBlackWord);
  // The round end: half a pixel beyond the end's reach is untouched.
  EXPECT_EQ(picture.At(20, 3), Picture::kBlackWord);
  EXPECT_EQ(picture.At(20, 33), Picture::kBlackWord);
}

TEST(SmoothStrokes, ColoursMixByCoverageAndTheTopByteStays) {
  Picture picture;
  for (int x = 0; x < Picture::kSize; ++x) picture.At(x, 10) = 0x7f204060;
  StrokeSegment(picture.Rows(), {0, 10}, {39, 10}, 2, {220, 100, 0});
  EXPECT_EQ(picture.At(15, 10), 0x7fdc6400u);  // fully covered: the colour, the top byte kept
  StrokeSegment(picture.Rows(), {0, 11}, {39, 11}, 1, {220, 100, 0});
  // Row 11 was half covered by the first line (from black), then fully by the second.
  EXPECT_EQ(picture.At(15, 11), 0xffdc6400u);
  EXPECT_EQ(picture.At(15, 9), 0xff6e3200u);  // half of (220, 100, 0) over black
}

TEST(SmoothStrokes, ShapesAcrossOrBeyondTheEdgesWriteOnlyInsideThePicture) {
  const std::vector<std::function<void(PixelRows)>> draws = {
      [](PixelRows r) {
        StrokeSegment(r, {-15, -5}, {55, 47}, 8, kWhite);
      },
      [](PixelRows r) {
        StrokeSegment(r, {-30, 20}, {-5, 20}, 8, kWhite);
      },
      [](PixelRows r) {
        StrokeSegment(r, {20, -9}, {20, 60}, 1, kWhite);
      },
      [](PixelRows r) {
        StrokeCircle(r, {20, 20}, 30, 3, kWhite);
      },
      [](PixelRows r) {
        StrokeCircle(r, {-2, 41}, 5, 4, kWhite);
      },
      [](PixelRows r) {
        FillDisc(r, {45, -3}, 9, kWhite);
      },
  };
  for (std::size_t i = 0; i < draws.size(); ++i) {
    Picture picture;
    draws[i](picture.Rows());
    EXPECT_TRUE(picture.GuardsKept()) << "shape " << i;
  }
}

}  // namespace
}  // namespace lunacron
