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

TEST(DrawWatch, SetsTheFaceScaleClearsThenDrawsElevenStrokes) {
  RecordingCanvas canvas;
  DrawWatch(canvas, MakeInstant({2024, 6, 1, 0, 0, 0}));
  ASSERT_EQ(canvas.strokes.size(), 13u);
  EXPECT_EQ(canvas.strokes[0].kind, Kind::Scale);
  ExpectPoint(canvas.strokes[0].a, {12000, 12000}, "size");
  ExpectPoint(canvas.strokes[0].b, {-6000, -6000}, "origin");
  EXPECT_EQ(canvas.strokes[1].kind, Kind::Clear);

  // The table of strokes: kind, pen width, colour, fill.
  struct Expected {
    Kind kind;
    int pen;
    Rgb colour;
    bool filled;
  };
  const Expected table[] = {
      {Kind::Line, 8, kBlack, false},  {Kind::Line, 6, kGold, false},    {Kind::Line, 4, kBlack, false},
      {Kind::Line, 2, kGold, false},   {Kind::Circle, 3, kBlack, false}, {Kind::Line, 3, kBlack, false},
      {Kind::Line, 3, kBlack, false},  {Kind::Line, 1, kGold, false},    {Kind::Line, 1, kGold, false},
      {Kind::Circle, 1, kGold, false}, {Kind::Circle, 1, kBlack, true},
  };
  for (int i = 0; i < 11; ++i) {
    const Stroke& s = canvas.strokes[static_cast<std::size_t>(i + 2)];
    EXPECT_EQ(s.kind, table[i].kind) << "stroke " << i + 1;
    EXPECT_EQ(s.penWidth, table[i].pen) << "stroke " << i + 1;
    EXPECT_EQ(s.colour, table[i].colour) << "stroke " << i + 1;
    EXPECT_EQ(s.fill.has_value(), table[i].filled) << "stroke " << i + 1;
  }
  const Stroke& cap = canvas.strokes[12];
  ExpectPoint(cap.a, {0, 0}, "cap centre");
  EXPECT_EQ(cap.radius, 300);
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
