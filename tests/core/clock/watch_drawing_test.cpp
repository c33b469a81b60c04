#include "clock/watch_drawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/recording_canvas.h"

namespace lunacron {
namespace {

using fakes::RecordingCanvas;
using fakes::Stroke;
using Kind = Stroke::Kind;

constexpr double kTolerance = 1e-6;

void ExpectPoint(Point actual, Point expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

double Length(const Stroke& s) { return std::hypot(s.b.x - s.a.x, s.b.y - s.a.y); }

bool SamePath(const Stroke& x, const Stroke& y) {
  return x.kind == y.kind && std::abs(x.a.x - y.a.x) < kTolerance && std::abs(x.a.y - y.a.y) < kTolerance &&
         std::abs(x.b.x - y.b.x) < kTolerance && std::abs(x.b.y - y.b.y) < kTolerance &&
         std::abs(x.radius - y.radius) < kTolerance;
}

TEST(DrawWatch, SetsTheFaceScaleAndClearsBeforeDrawing) {
  RecordingCanvas canvas;
  DrawWatch(canvas, MakeInstant({2024, 6, 1, 0, 0, 0}));
  ASSERT_GE(canvas.strokes.size(), 3u);
  EXPECT_EQ(canvas.strokes[0].kind, Kind::Scale);
  ExpectPoint(canvas.strokes[0].a, {12000, 12000}, "size");
  ExpectPoint(canvas.strokes[0].b, {-6000, -6000}, "origin");
  EXPECT_EQ(canvas.strokes[1].kind, Kind::Clear);
  EXPECT_EQ(canvas.Of(Kind::Clear).size(), 1u);
}

// Each hand shows gold with a black edge: every gold outline runs along the path of a black
// stroke drawn before it with a wider pen, and no gold stroke lies under its black one.
TEST(DrawWatch, EveryHandIsGoldOverAWiderBlackEdge) {
  RecordingCanvas canvas;
  DrawWatch(canvas, MakeInstant({2024, 3, 20, 9, 0, 0}));
  const std::vector<Stroke>& s = canvas.strokes;
  int cores = 0;
  for (std::size_t j = 2; j < s.size(); ++j) {
    if (s[j].colour != kGold || s[j].fill) continue;
    ++cores;
    bool edged = false;
    for (std::size_t i = 2; i < j; ++i) {
      if (s[i].colour == kBlack && SamePath(s[i], s[j])) edged = s[i].penWidth > s[j].penWidth;
    }
    for (std::size_t i = j + 1; i < s.size(); ++i)
      EXPECT_FALSE(SamePath(s[i], s[j]) && s[i].colour == kBlack);
    EXPECT_TRUE(edged) << "gold stroke " << j;
  }
  EXPECT_EQ(cores, 5);  // year, month, and the day hand's shaft, tail and ring
}

// The year hand (3300 units long) lies under the month hand (5300), both under the day hand's
// shaft (5700); the filled cap at the centre comes last.
TEST(DrawWatch, YearUnderMonthUnderDayThenTheCap) {
  RecordingCanvas canvas;
  DrawWatch(canvas, MakeInstant({2024, 3, 20, 9, 0, 0}));
  const std::vector<Stroke> lines = canvas.Of(Kind::Line);
  std::vector<double> lengths;
  for (const Stroke& line : lines) {
    if (Length(line) > 1000 && (lengths.empty() || std::abs(lengths.back() - Length(line)) > 1))
      lengths.push_back(Length(line));
  }
  ASSERT_EQ(lengths.size(), 3u);
  EXPECT_NEAR(lengths[0], 3300, kTolerance);
  EXPECT_NEAR(lengths[1], 5300, kTolerance);
  EXPECT_NEAR(lengths[2], 5700, kTolerance);
  const Stroke& cap = canvas.strokes.back();
  EXPECT_EQ(cap.kind, Kind::Circle);
  ExpectPoint(cap.a, {0, 0}, "cap centre");
  EXPECT_EQ(cap.radius, 300);
  EXPECT_EQ(cap.colour, kBlack);
  EXPECT_EQ(cap.fill, kGold);
}

// The day hand at midnight points up, at 06:00 to the right.
TEST(DrawWatch, DayHandGeometry) {
  struct Case {
    int hour;
    Point shaftFrom, shaftTo, ring, tailFrom, tailTo;
  };
  const Case cases[] = {
      {0, {0, 700}, {0, -5000}, {0, 1000}, {0, 1300}, {0, 1600}},
      {6, {-700, 0}, {5000, 0}, {-1000, 0}, {-1300, 0}, {-1600, 0}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    DrawWatch(canvas, MakeInstant({2024, 6, 1, c.hour, 0, 0}));
    const auto& s = canvas.strokes;
    ExpectPoint(s[6].a, c.ring, "ring edge");
    ExpectPoint(s[7].a, c.shaftFrom, "shaft edge from");
    ExpectPoint(s[7].b, c.shaftTo, "shaft edge to");
    ExpectPoint(s[8].a, c.tailFrom, "tail edge from");
    ExpectPoint(s[8].b, c.tailTo, "tail edge to");
    ExpectPoint(s[9].a, c.shaftFrom, "shaft core from");
    ExpectPoint(s[10].b, c.tailTo, "tail core to");
    ExpectPoint(s[11].a, c.ring, "ring core");
  }
}

TEST(DrawWatch, YearHandAtTheTurnOfTheYear) {
  RecordingCanvas lastDay;
  DrawWatch(lastDay, MakeInstant({2023, 12, 31, 9, 0, 0}));
  ExpectPoint(lastDay.strokes[2].a, {0, 300}, "31 December tail");
  ExpectPoint(lastDay.strokes[2].b, {0, -3000}, "31 December tip");

  RecordingCanvas firstDay;
  DrawWatch(firstDay, MakeInstant({2024, 1, 1, 9, 0, 0}));
  const double step = 2 * kHandPi / 366;  // 2024 is divisible by 4
  ExpectPoint(firstDay.strokes[2].b, {3000 * std::sin(step), -3000 * std::cos(step)}, "1 January tip");
}

TEST(DrawDialMarks, DotsThenTicksIntoTheFaceLayer) {
  RecordingCanvas canvas;
  DrawDialMarks(canvas);
  const auto& s = canvas.strokes;
  ASSERT_EQ(s.size(), 2u + 120u + 24u + 1u);
  EXPECT_EQ(s.front().kind, Kind::Persistent);
  EXPECT_TRUE(s.front().on);
  EXPECT_EQ(s[1].kind, Kind::Scale);
  EXPECT_EQ(s.back().kind, Kind::Persistent);
  EXPECT_FALSE(s.back().on);

  const auto dots = canvas.Of(Kind::Dot);
  ASSERT_EQ(dots.size(), 120u);
  // Dot 0 at 3 o'clock, black 4 then green 2; dot 15 at 6 o'clock; the last at 354 degrees.
  ExpectPoint(dots[0].a, {5500, 0}, "dot 0");
  EXPECT_EQ(dots[0].colour, kBlack);
  EXPECT_EQ(dots[0].penWidth, 4);
  EXPECT_EQ(dots[1].colour, kGreen);
  EXPECT_EQ(dots[1].penWidth, 2);
  ExpectPoint(dots[30].a, {0, 5500}, "dot 15");
  const double b = 3.1415926535 * 59 / 30;
  ExpectPoint(dots[118].a, {5500 * std::cos(b), 5500 * std::sin(b)}, "dot 59");

  const auto ticks = canvas.Of(Kind::Line);
  ASSERT_EQ(ticks.size(), 24u);
  // Tick 1 at 1 o'clock; tick 12 at the top, wider.
  EXPECT_NEAR(ticks[0].a.x, 5500 * std::sin(3.1415926535 / 6), kTolerance);
  EXPECT_EQ(ticks[0].penWidth, 4);
  EXPECT_EQ(ticks[1].penWidth, 2);
  ExpectPoint(ticks[22].a, {0, -5500}, "tick 12 outer");
  ExpectPoint(ticks[22].b, {0, -5000}, "tick 12 inner");
  EXPECT_EQ(ticks[22].penWidth, 6);
  EXPECT_EQ(ticks[23].penWidth, 4);
  EXPECT_EQ(ticks[23].colour, kGreen);
}

}  // namespace
}  // namespace lunacron
