/*
 * Checks which pixels of a moon picture are darkened for a phase, by how much, and in what order
 * the drawing happens. DiscRows lists the columns of each disc row, DiscPosition turns a column
 * into a position across that row, and LightFactor gives the factor by which ShadeChannel scales a
 * colour. ShadeMoon either writes the layer's words directly or draws point by point on a canvas,
 * and the tests hold both ways to the same pixels. WordImage serves as picture and as layer, while
 * RecordingCanvas keeps the strokes for inspection.
 */
#include "moon/moon_shading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "settings/size_class.h"
#include "support/recording_canvas.h"

namespace lunacron {
namespace {

using fakes::RecordingCanvas;
using fakes::Stroke;

// An image held as words; counts the writes.
class WordImage : public PixelTarget {
 public:
  WordImage(int width, int rows, std::uint32_t fill)
      : pixels{width, rows, std::vector<std::uint32_t>(static_cast<std::size_t>(width * rows), fill)} {}
  ConstPixelRows Rows() const override { return RowsOf(pixels); }
  PixelRows WriteRows() override {
    // Asking for writable rows counts as a write even if no word changes afterwards, so a count of
    // 0 shows that the layer was not opened for writing.
    ++writes;
    return RowsOf(pixels);
  }
  std::uint32_t& At(int column, int row) {
    return pixels.words[static_cast<std::size_t>(row * pixels.width + column)];
  }

  PixelWords pixels;
  int writes = 0;
};

// A picture of distinct colours, every channel below 0xf0.
WordImage Picture(int width) {
  WordImage image(width, width, 0);
  for (int row = 0; row < width; ++row) {
    for (int column = 0; column < width; ++column) {
      // Red repeats after 80 rows and green after 48 columns, but blue then differs, so no two
      // pixels of a face up to 240 wide share a colour, and a pixel taken from the wrong place
      // shows.
      image.At(column, row) = static_cast<std::uint32_t>((row * 3 % 0xf0) << 16 | (column * 5 % 0xf0) << 8 |
                                                         ((row + column) % 0xf0));
    }
  }
  return image;
}

// A width without a size class falls back to 1.
int SizeClass(int width) { return SizeClassOfFace(width).value_or(1); }

// Finds the row in the disc list and takes the factor through DiscPosition, so a named pixel is
// tested at the position its disc row gives it.
double FactorAt(int width, double f, int column, int row) {
  for (const DiscRow& r : DiscRows(width)) {
    if (r.row != row) continue;
    EXPECT_GE(column, r.firstColumn);
    EXPECT_LE(column, r.lastColumn);
    return LightFactor(f, DiscPosition(r, column, width));
  }
  ADD_FAILURE() << "row " << row << " is not in the disc";
  // Lies outside the range of a light factor, so the caller's comparison fails as well.
  return -1;
}

struct DiscCase {
  int width;
  // The disc is one column wider than it is high: at 240 the rows 60 to 179 make 120, and the
  // middle columns 60 to 180 make 121.
  int firstRow, lastRow;
  int edgeFirstColumn, edgeLastColumn;  // first and last row
  int middleFirstColumn, middleLastColumn;
  int pixels;
};

class DiscTest : public ::testing::TestWithParam<DiscCase> {};

// Shading a white layer from a darker picture changes exactly the disc pixels.
TEST_P(DiscTest, ShadingChangesExactlyTheDiscPixels) {
  const DiscCase& c = GetParam();
  WordImage picture = Picture(c.width);
  WordImage layer(c.width, c.width, 0xffffff);
  RecordingCanvas canvas;
  ShadeMoon(picture, canvas, layer, 0.3, false, SizeClass(c.width));
  ASSERT_EQ(layer.writes, 1);

  std::map<int, std::pair<int, int>> columnsOfRow;
  int changed = 0;
  for (int row = 0; row < c.width; ++row) {
    for (int column = 0; column < c.width; ++column) {
      // Picture channels stay below 0xf0 and a factor is at most 1, so a shaded pixel cannot be
      // white; white means untouched.
      if (layer.At(column, row) == 0xffffffu) continue;
      ++changed;
      // The first changed column of a row sets both ends; each later one must follow directly and
      // moves the right end.
      auto [it, fresh] = columnsOfRow.try_emplace(row, column, column);
      if (!fresh) {
        EXPECT_EQ(column, it->second.second + 1) << "gap in row " << row;
        it->second.second = column;
      }
    }
  }
  EXPECT_EQ(changed, c.pixels);
  ASSERT_FALSE(columnsOfRow.empty());
  EXPECT_EQ(columnsOfRow.begin()->first, c.firstRow);
  EXPECT_EQ(columnsOfRow.rbegin()->first, c.lastRow);
  EXPECT_EQ(static_cast<int>(columnsOfRow.size()), c.lastRow - c.firstRow + 1);
  EXPECT_EQ(columnsOfRow[c.firstRow], std::make_pair(c.edgeFirstColumn, c.edgeLastColumn));
  EXPECT_EQ(columnsOfRow[c.lastRow], std::make_pair(c.edgeFirstColumn, c.edgeLastColumn));
  // The widths are even, so two rows share the middle: 119 and 120 at 240.
  for (int row : {c.width / 2 - 1, c.width / 2}) {
    EXPECT_EQ(columnsOfRow[row], std::make_pair(c.middleFirstColumn, c.middleLastColumn)) << row;
  }
  // Just outside: above and below the disc, left and right of its middle rows.
  EXPECT_EQ(layer.At(c.width / 2, c.firstRow - 1), 0xffffffu);
  EXPECT_EQ(layer.At(c.width / 2, c.lastRow + 1), 0xffffffu);
  EXPECT_EQ(layer.At(c.middleFirstColumn - 1, c.width / 2), 0xffffffu);
  EXPECT_EQ(layer.At(c.middleLastColumn + 1, c.width / 2), 0xffffffu);

  // DiscRows must list as many pixels as the shading touched.
  std::size_t listed = 0;
  for (const DiscRow& r : DiscRows(c.width))
    listed += static_cast<std::size_t>(r.lastColumn - r.firstColumn + 1);
  EXPECT_EQ(listed, static_cast<std::size_t>(c.pixels));
}

INSTANTIATE_TEST_SUITE_P(ThreeSizes, DiscTest,
                         ::testing::Values(DiscCase{60, 15, 44, 26, 34, 15, 45, 746},
                                           DiscCase{120, 30, 89, 55, 65, 30, 90, 2888},
                                           DiscCase{240, 60, 179, 112, 128, 60, 180, 11424}));

struct FactorCase {
  const char* where;
  int width;
  double f;
  int column, row;
  double factor;
  double tolerance;
};

class LightFactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(LightFactorTest, AtNamedPixels) {
  const FactorCase& c = GetParam();
  EXPECT_NEAR(FactorAt(c.width, c.f, c.column, c.row), c.factor, c.tolerance) << c.where;
}

// Half a unit in the third decimal, for factors written with three.
constexpr double kAbout = 5e-4;
// For factors that come out as 0, 0.4 or 1 but for rounding.
constexpr double kExact = 1e-12;

// Many pixels mirror each other: columns 128 and 112 lie 8 on either side of 120, so f = 1 at
// column 112 repeats the new moon's 0.866 at 128. The unlit side is 0.4 at new moon but 0.2 at the
// quarters.
INSTANTIATE_TEST_SUITE_P(
    NamedPixels, LightFactorTest,
    ::testing::Values(FactorCase{"new moon, bright rim right, top", 240, 0, 128, 60, 0.866, kAbout},
                      FactorCase{"new moon, bright rim right, bottom", 240, 0, 128, 179, 0.866, kAbout},
                      FactorCase{"new moon, 60, top", 60, 0, 37, 16, 1, kExact},
                      FactorCase{"new moon, 60, bottom", 60, 0, 37, 43, 1, kExact},
                      FactorCase{"new moon, centre", 240, 0, 120, 120, 0.4, kExact},
                      FactorCase{"f = 1, rim left", 240, 1, 112, 60, 0.866, kAbout},
                      FactorCase{"f = 1, 60, top", 60, 1, 23, 16, 1, kExact},
                      FactorCase{"f = 1, 60, bottom", 60, 1, 23, 43, 1, kExact},
                      FactorCase{"full moon, left rim middle", 240, 0.5, 60, 119, 0.4998, 1e-4},
                      FactorCase{"full moon, left rim top", 240, 0.5, 112, 60, 0.134, kAbout},
                      FactorCase{"full moon, 60, black top", 60, 0.5, 23, 16, 0, kExact},
                      FactorCase{"full moon, 60, black bottom", 60, 0.5, 23, 43, 0, kExact},
                      FactorCase{"full moon, centre", 240, 0.5, 120, 120, 1, kExact},
                      FactorCase{"first quarter, dark left", 240, 0.25, 90, 119, 0.2, 1e-7},
                      FactorCase{"first quarter, lit right", 240, 0.25, 150, 119, 0.939, kAbout},
                      FactorCase{"last quarter, dark right", 240, 0.75, 150, 119, 0.2, 1e-7},
                      FactorCase{"last quarter, lit left", 240, 0.75, 90, 119, 0.939, kAbout}),
    [](const ::testing::TestParamInfo<FactorCase>& param) { return "Pixel" + std::to_string(param.index); });

TEST(LightFactor, NewMoonIsDarkButForTheRightRimAndFullMoonLitButForTheLeft) {
  const double band = 0.1 / 1.5;  // half-width of the band at new and full moon
  for (int width : {60, 120, 240}) {
    double brightest = 0;
    for (const DiscRow& r : DiscRows(width)) {
      for (int column = r.firstColumn; column <= r.lastColumn; ++column) {
        const double x = DiscPosition(r, column, width);
        const double dark = LightFactor(0, x);
        const double lit = LightFactor(0.5, x);
        // Within the band the factor lies between the two levels, so only positions clear of it
        // can be compared exactly.
        if (x < 1 - band) {
          EXPECT_EQ(dark, 0.4) << width << " " << column << "," << r.row;
        }
        if (x > -1 + band) {
          EXPECT_EQ(lit, 1) << width << " " << column << "," << r.row;
        }
        // At f = 1 the new moon has its bright rim on the left, as the mirror image of f = 0.
        EXPECT_EQ(LightFactor(1, -x), dark);
        brightest = std::max(brightest, dark);
      }
    }
    // How close a pixel comes to the rim depends on the size; at 60 one already reaches 1, so this
    // value holds for 120 alone.
    if (width == 120) {
      EXPECT_NEAR(brightest, 0.715, kAbout);
    }
  }
}

TEST(LightFactor, StaysBetweenZeroAndOne) {
  for (int i = 0; i <= 30; ++i) {
    // Goes a little beyond both rims, so the limits are tested for positions just off the disc
    // too.
    for (double x = -1.1; x <= 1.1; x += 0.01) {
      const double u = LightFactor(i / 30.0, x);
      ASSERT_GE(u, 0);
      ASSERT_LE(u, 1);
    }
  }
}

TEST(ShadeChannel, RoundsHalvesToEven) {
  // 2.5 goes to the even 2, and 3.5 to the even 4.
  EXPECT_EQ(ShadeChannel(5, 0.5), 2);
  EXPECT_EQ(ShadeChannel(7, 0.5), 4);
  EXPECT_EQ(ShadeChannel(255, 1), 255);
  EXPECT_EQ(ShadeChannel(255, 0), 0);
  EXPECT_EQ(ShadeWord(0x050705, 0.5), 0x020402u);
  EXPECT_EQ(ShadeWord(0xff8001, 0.4), 0x663300u);  // 102, 51.2, 0.4
}

// The channels are rounded without a library call; it must round as nearbyint does, ties included.
TEST(ShadeChannel, RoundsAsNearbyintForEveryValue) {
  std::vector<double> factors = {0, 1, 0.5, 0.25, 0.75, 0.2, 0.4, 0.1, 1.0 / 3};
  // Fractions of 4096 are exact in binary, so true ties occur, such as 3 * 2048 / 4096 = 1.5.
  for (int i = 0; i <= 4096; ++i) factors.push_back(i / 4096.0);
  // Values just under a tie catch a rounding done by adding 0.5: the double below 0.5 plus 0.5
  // gives 1, yet it must round to 0.
  for (int i = 1; i <= 1000; ++i) factors.push_back(std::nextafter(i / 1000.0, 0.0));
  for (double factor : factors) {
    for (int value = 0; value <= 255; ++value) {
      ASSERT_EQ(ShadeChannel(static_cast<std::uint8_t>(value), factor), std::nearbyint(value * factor))
          << value << " * " << factor;
    }
  }
}

TEST(ShadeMoon, BitmapPathOrderOfOperations) {
  WordImage picture = Picture(120);
  WordImage layer(120, 120, 0);
  RecordingCanvas canvas;
  ShadeMoon(picture, canvas, layer, 0.25, false, 0);
  using K = Stroke::Kind;
  // The layer is written directly, so the canvas sees no pixels, only persistent drawing switched
  // on and off and then the repaint.
  ASSERT_EQ(canvas.strokes.size(), 3u);
  EXPECT_EQ(canvas.strokes[0].kind, K::Persistent);
  EXPECT_TRUE(canvas.strokes[0].on);
  EXPECT_EQ(canvas.strokes[1].kind, K::Persistent);
  EXPECT_FALSE(canvas.strokes[1].on);
  EXPECT_EQ(canvas.strokes[2].kind, K::Repaint);
  EXPECT_EQ(layer.writes, 1);
}

TEST(ShadeMoon, PerPointPathDrawsTheBitmapPathsPixels) {
  for (int width : {60, 120, 240}) {
    for (double f : {0.0, 0.25, 0.5, 0.6, 1.0}) {
      WordImage picture = Picture(width);
      // Both layers start white, so pixels outside the disc compare equal only if neither path
      // touches them.
      WordImage bitmapLayer(width, width, 0xffffff);
      RecordingCanvas unused;
      ShadeMoon(picture, unused, bitmapLayer, f, false, SizeClass(width));

      WordImage pointLayer(width, width, 0xffffff);
      RecordingCanvas canvas;
      ShadeMoon(picture, canvas, pointLayer, f, true, SizeClass(width));
      EXPECT_EQ(pointLayer.writes, 0);
      using K = Stroke::Kind;
      ASSERT_GE(canvas.strokes.size(), 4u);
      // The scale comes first because the pixel positions that follow are whole columns and rows
      // in its units, from 0 to the width.
      EXPECT_EQ(canvas.strokes[0].kind, K::Scale);
      EXPECT_EQ(canvas.strokes[0].a, (Point{static_cast<double>(width), static_cast<double>(width)}));
      EXPECT_EQ(canvas.strokes[0].b, (Point{0, 0}));
      EXPECT_EQ(canvas.strokes[1].kind, K::Persistent);
      EXPECT_TRUE(canvas.strokes[1].on);
      EXPECT_EQ(canvas.strokes[canvas.strokes.size() - 2].kind, K::Persistent);
      EXPECT_FALSE(canvas.strokes[canvas.strokes.size() - 2].on);
      EXPECT_EQ(canvas.strokes.back().kind, K::Repaint);

      std::set<std::pair<int, int>> seen;
      for (const Stroke& s : canvas.Of(K::Pixel)) {
        const int column = static_cast<int>(s.a.x);
        const int row = static_cast<int>(s.a.y);
        // The casts above drop fractions, so this shows that there were none.
        ASSERT_EQ(s.a, (Point{static_cast<double>(column), static_cast<double>(row)}));
        EXPECT_TRUE(seen.insert({column, row}).second) << "drawn twice";
        // Replays the recorded points into the untouched layer, which must then equal the bitmap
        // path's.
        pointLayer.At(column, row) =
            static_cast<std::uint32_t>(s.colour.red << 16 | s.colour.green << 8 | s.colour.blue);
      }
      // The four other strokes are the scale, persistent on, persistent off and the repaint.
      EXPECT_EQ(canvas.Of(K::Pixel).size() + 4, canvas.strokes.size());
      EXPECT_EQ(pointLayer.pixels.words, bitmapLayer.pixels.words) << width << " " << f;
    }
  }
}

// The shades come from the picture, not from the layer, so a second phase replaces the first
// instead of darkening it further.
TEST(ShadeMoon, ShadingAThenBIsShadingB) {
  WordImage picture = Picture(240);
  WordImage once(240, 240, 0x123456);
  WordImage twice(240, 240, 0x123456);
  RecordingCanvas canvas;
  ShadeMoon(picture, canvas, once, 0.7, false, 1);
  ShadeMoon(picture, canvas, twice, 0.2, false, 1);
  ShadeMoon(picture, canvas, twice, 0.7, false, 1);
  EXPECT_EQ(twice.pixels.words, once.pixels.words);
}

TEST(ShadeMoon, PictureOfAnotherSizeIsNotShaded) {
  // The picture is not square or differs in size from the layer, except in the last two cases,
  // where both fit and only the size class is wrong.
  const struct {
    int pictureWidth, pictureRows, layerWidth, nowSize;
  } cases[] = {{200, 200, 240, 1}, {240, 239, 240, 1}, {240, 241, 240, 1}, {239, 240, 240, 1},
               {240, 240, 120, 1}, {120, 120, 240, 1}, {240, 240, 240, 2}, {60, 60, 60, 0}};
  for (const auto& c : cases) {
    for (bool perPoint : {false, true}) {
      WordImage picture(c.pictureWidth, c.pictureRows, 0x808080);
      WordImage layer(c.layerWidth, c.layerWidth, 0xffffff);
      const PixelWords before = layer.pixels;
      RecordingCanvas canvas;
      ShadeMoon(picture, canvas, layer, 0.3, perPoint, c.nowSize);
      EXPECT_EQ(layer.pixels.words, before.words);
      EXPECT_EQ(layer.writes, 0);
      EXPECT_TRUE(canvas.Of(Stroke::Kind::Pixel).empty());
      // Even when nothing is shaded, persistent drawing ends switched off and the canvas is
      // repainted.
      ASSERT_GE(canvas.strokes.size(), 2u);
      EXPECT_EQ(canvas.strokes.back().kind, Stroke::Kind::Repaint);
      EXPECT_FALSE(canvas.strokes[canvas.strokes.size() - 2].on);
    }
  }
}

}  // namespace
}  // namespace lunacron
