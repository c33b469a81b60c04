/*
 * Pins down how stored settings text turns into whole numbers and flags, how flags are written
 * back, and which size classes have a face. Both readers answer with an empty optional when the
 * text cannot be read, which leaves the default to the caller. The tables therefore hold the
 * accepted forms and the refused ones side by side.
 */
#include "settings/readings.h"

#include <gtest/gtest.h>

#include <optional>

#include "settings/size_class.h"

namespace lunacron {
namespace {

struct WholeNumberCase {
  const char* text;
  std::optional<std::int32_t> expected;
};

// Rounding comes before the range check: "2147483647.4" rounds down and fits, while "2147483647.5"
// rounds to the even 2147483648, which does not fit in 32 bits and gives no value.
TEST(ReadWholeNumber, DecimalTextRoundedHalfToEven) {
  const WholeNumberCase cases[] = {
      {"0", 0},
      {"-1", -1},
      {"1", 1},
      {"1185", 1185},
      {"-300", -300},
      {"+7", 7},
      {" \t42 ", 42},
      {"007", 7},
      {"100.5", 100},  // a stored Top of 100.5 reads as 100
      {"101.5", 102},  // and one of 101.5 as 102
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"-3.5", -4},
      {"-0.5", 0},
      {"0.5000000000000000000001", 1},  // above the half, however little
      {"0.4999999999999999999999", 0},
      {"1.", 1},
      {".5", 0},
      {".6", 1},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"2147483647.4", 2147483647},
      {"-2147483648.5", -2147483648},  // the half goes to the even neighbour, inside the range
      {"000000000000000000002147483647", 2147483647},
      // No whole number: the read site uses its default.
      {"2147483648", std::nullopt},
      {"2147483647.5", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"True", std::nullopt},
      {"yes", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1 2", std::nullopt},
      {"- 1", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"1,000", std::nullopt},
      {"12abc", std::nullopt},
  };
  // The quotes in the message keep an empty or blank text visible when a row fails.
  for (const WholeNumberCase& c : cases)
    EXPECT_EQ(ReadWholeNumber(c.text), c.expected) << '"' << c.text << '"';
}

struct TruthCase {
  const char* text;
  std::optional<bool> expected;
};

// A number is true when it is not zero, without rounding or a 32-bit limit: "0.4" is true though
// it would round to 0, and "12345678901234567890" is true though ReadWholeNumber would refuse it.
TEST(ReadTruthValue, FlagsInAnyCaseOrNumbers) {
  const TruthCase cases[] = {
      {"True", true},
      {"False", false},
      {"true", true},
      {"FALSE", false},
      {"tRuE", true},
      {" True ", true},
      {"0", false},
      {"1", true},
      {"-1", true},
      {"0.0", false},
      {"0.4", true},
      {"00", false},
      {"12345678901234567890", true},
      {"-0", false},
      {"", std::nullopt},
      {"yes", std::nullopt},
      {"on", std::nullopt},
      {"Truely", std::nullopt},
      {"1x", std::nullopt},
      {"T", std::nullopt},
  };
  for (const TruthCase& c : cases) EXPECT_EQ(ReadTruthValue(c.text), c.expected) << '"' << c.text << '"';
}

TEST(FlagText, TheTwoWordsAsWritten) {
  EXPECT_EQ(FlagText(true), "True");
  EXPECT_EQ(FlagText(false), "False");
}

TEST(SizeClass, FacesOfTheThreeClassesAndNoOthers) {
  const struct {
    int sizeClass;
    int pixels;  // 0: no face
  } cases[] = {{-2, 0}, {-1, 60}, {0, 120}, {1, 240}, {2, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(FacePixels(c.sizeClass), c.pixels) << c.sizeClass;
    // Classes without a face share the 0, so there is no way back from it to a class.
    if (c.pixels) {
      EXPECT_EQ(SizeClassOfFace(c.pixels), c.sizeClass);
    }
  }
  // The 0 that FacePixels gives for "no face" must not lead back to a class either.
  for (int pixels : {0, 30, 100, 480}) EXPECT_EQ(SizeClassOfFace(pixels), std::nullopt) << pixels;
}

}  // namespace
}  // namespace lunacron
