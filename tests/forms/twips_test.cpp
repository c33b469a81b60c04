#include "window/twips.h"

#include <gtest/gtest.h>

#include "settings/readings.h"

namespace lunacron {
namespace {

// What the close writes, the next start must read back as the same whole number.
TEST(FormatTwips, PlainDecimalsThatReadBack) {
  const struct {
    double twips;
    const char* text;
  } cases[] = {
      {1185, "1185"},     {-300, "-300"},     {0, "0"},
      {100.5, "100.5"},   {100000, "100000"}, {-100000, "-100000"},
      {300000, "300000"}, {1e6, "1000000"},   {-12000000, "-12000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTwips(c.twips), c.text);
    EXPECT_EQ(ReadWholeNumber(FormatTwips(c.twips)), WholeTwips(c.twips)) << c.text;
  }
}

}  // namespace
}  // namespace lunacron
