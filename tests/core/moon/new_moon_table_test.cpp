/*
 * Checks how text with a date and an hour in each field becomes a list of new moon instants.
 * ParseNewMoonTable takes a whole text, NewMoonTableReader takes it in pieces through Feed and
 * gives the list at Finish, and LoadNewMoonTable reads a file; the tests hold all three to the
 * same result. Fields that do not convert are dropped, and the others keep their order, without
 * sorting or removal of repeats. Input that yields no entry gives the single entry 0.
 */
#include "moon/new_moon_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace lunacron {
namespace {

// The hour is added as a fraction of a day and may pass 24: hour 30 on January 6 is 6 o'clock on
// January 7.
Instant At(int year, int month, int day, double hour) { return DayNumber({year, month, day}) + hour / 24; }

const std::vector<Instant> kNoData{0};

struct TableCase {
  // Becomes part of the test's name, so it needs letters and digits only and must not repeat.
  const char* name;
  std::string text;
  std::vector<Instant> expected;
};

class ParseNewMoonTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(ParseNewMoonTableTest, GivesTheEntries) {
  EXPECT_EQ(ParseNewMoonTable(GetParam().text), GetParam().expected);
}

const Instant kJan6 = At(2000, 1, 6, 18);
const Instant kFeb5 = At(2000, 2, 5, 7);

// A field's first ten characters are the date and its last two the hour, and they may overlap: in
// 2000/01/06 alone the hour is 06. Blanks before a field are skipped, but a blank inside the
// quotes counts and spoils the date. The explicit lengths 19 and 14 keep the NUL bytes, the first
// of which would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    Fields, ParseNewMoonTableTest,
    ::testing::Values(
        TableCase{"Empty", "", kNoData}, TableCase{"OnlyBlankLines", "\n\r\n  \n", kNoData},
        TableCase{"OneLine", "2000/01/06 18\n", {kJan6}},
        TableCase{"NoLineEndAtTheEnd", "2000/01/06 18", {kJan6}},
        TableCase{"TwoLines", "2000/01/06 18\n2000/02/05 07\n", {kJan6, kFeb5}},
        TableCase{"CrLfAndDashes", "2000-01-06 18\r\n2000-02-05 07\r\n", {kJan6, kFeb5}},
        TableCase{"CrAtTheVeryEnd", "2000/01/06 18\r", {kJan6}},
        TableCase{"LoneCr", "2000/01/06 18\r2000/02/05 07\r", {kJan6, kFeb5}},
        TableCase{"CrCrLf", "2000/01/06 18\r\r\n2000/02/05 07\r\r\n", {kJan6, kFeb5}},
        TableCase{"MixedLineEnds", "2000/01/06 18\r2000/02/05 07\n2000/01/06 18\r\n", {kJan6, kFeb5, kJan6}},
        TableCase{"ByteOrderMark",
                  "\xEF\xBB\xBF"
                  "2000/01/06 18\n2000/02/05 07\n",
                  {kJan6, kFeb5}},
        // Only a whole mark at the very start is skipped; a broken one spoils the first field only.
        TableCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", kNoData},
        TableCase{"BrokenByteOrderMark",
                  "\xEF\xBB"
                  "2000/01/06 18\n2000/02/05 07\n",
                  {kFeb5}},
        TableCase{"ByteOrderMarkTwice",
                  "\xEF\xBB\xBF\xEF\xBB\xBF"
                  "2000/01/06 18\n2000/02/05 07\n",
                  {kFeb5}},
        // Characters between the date and the last two are ignored.
        TableCase{"TwelveCharacters", "2000/01/0618\n", {kJan6}},
        TableCase{"IgnoredMiddle", "2000/01/06 new moon at 18\n", {kJan6}},
        // A date alone: the hour is the date's own day of the month.
        TableCase{"DateOnly", "2000/01/06\n", {At(2000, 1, 6, 6)}},
        TableCase{"BlankAndDigitHour", "2000/01/06  8\n", {At(2000, 1, 6, 8)}},
        TableCase{"HourNotRangeChecked", "2000/01/06 30\n", {At(2000, 1, 7, 6)}},
        TableCase{"CommaMakesTwoFields", "2000/01/06 18,2000/02/05 07\n", {kJan6, kFeb5}},
        TableCase{"BlanksBeforeAndAfter", "  \t2000/01/06 18 \t\n,  2000/02/05 07  ", {kJan6, kFeb5}},
        TableCase{"Quoted", "\"2000/01/06 18\"\n\" 2000/02/05 07\"\n", {kJan6}},
        TableCase{"AfterTheClosingQuoteIgnored", "\"2000/01/06 18\"junk,2000/02/05 07\n", {kJan6, kFeb5}},
        TableCase{"QuoteRunsOverALineEnd", "\"2000/01/06\n18\"\n2000/02/05 07", {kJan6, kFeb5}},
        TableCase{"QuoteRunsToTheEnd", "\"2000/01/06 18", {kJan6}},
        TableCase{"BlankLinesSkipped", "\n\n2000/01/06 18\n\n\r\n2000/02/05 07\n\n", {kJan6, kFeb5}},
        TableCase{"LeapDay", "2024/02/29 12\n", {At(2024, 2, 29, 12)}},
        // Fields that do not convert are skipped; the rest keep their order.
        TableCase{"BadFieldsSkipped",
                  "2000/01/06 18\n2000/02/30 10\n2023/02/29 10\n2000/13/01 10\n2000/00/10 10\n2000/01/00 10\n"
                  "2000/01-06 10\n2000/1/6 10\nabcd/ef/gh 10\n2000/01/06 x8\n2000/01/06 -1\n2000/01/\n"
                  "2000\n\"\"\n2000/02/05 07\n",
                  {kJan6, kFeb5}},
        TableCase{"NulBytes", std::string("\0\0\0\n2000/01/06 18\n\0", 19), {kJan6}},
        TableCase{"NulInTheHour", std::string("2000/01/06 1\0\n", 14), kNoData}),
    [](const ::testing::TestParamInfo<TableCase>& param) { return std::string(param.param.name); });

// Every cut of a text into two pieces, through a byte order mark, a CR LF or a quote, reads as the whole.
TEST(NewMoonTableReader, AnyCutReadsAsTheWhole) {
  const std::string text =
      "\xEF\xBB\xBF"
      "2000/01/06 18\r\r\n\"2000/02/05 07\"\r2000/01/0618\n";
  const std::vector<Instant> whole = ParseNewMoonTable(text);
  // The whole must be right first, or the cuts would only be compared with a wrong list.
  ASSERT_EQ(whole, (std::vector<Instant>{kJan6, kFeb5, kJan6}));
  // The cuts at 0 and at the end feed one empty piece, which must change nothing.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    // A reader carries unfinished input from one Feed to the next, so each cut starts with a fresh
    // one.
    NewMoonTableReader reader;
    reader.Feed(std::string_view(text).substr(0, cut));
    reader.Feed(std::string_view(text).substr(cut));
    EXPECT_EQ(reader.Finish(), whole) << "cut at " << cut;
  }
  NewMoonTableReader bytes;
  // Puts a boundary between every two bytes at once.
  for (char c : text) bytes.Feed(std::string_view(&c, 1));
  EXPECT_EQ(bytes.Finish(), whole);
}

TEST(ParseNewMoonTable, ReadsADateAndHourAroundAMultiMegabyteMiddle) {
  const std::string middle(8 << 20, 'y');
  // Here the 8 MiB between date and hour are ignored; in the next check they are a field of their
  // own, which fails without harming the line after it.
  EXPECT_EQ(ParseNewMoonTable("2000/01/06" + middle + "18\n"), std::vector<Instant>{kJan6});
  EXPECT_EQ(ParseNewMoonTable(middle + "\n2000/02/05 07\n"), std::vector<Instant>{kFeb5});
}

TEST(ParseNewMoonTable, BinaryJunkGivesNoData) {
  // The fixed seed gives the same junk on each run.
  std::mt19937 random(20000106);
  std::string junk(1 << 20, '\0');
  for (char& c : junk) c = static_cast<char>(random() & 0xff);
  EXPECT_EQ(ParseNewMoonTable(junk), kNoData);
}

TEST(ParseNewMoonTable, MillionsOfLines) {
  std::string blank(2 * 3'000'000, '\n');
  // Every second byte becomes x, which leaves 3,000,000 lines of one character each.
  for (std::size_t i = 0; i < blank.size(); i += 2) blank[i] = 'x';
  EXPECT_EQ(ParseNewMoonTable(blank), kNoData);

  std::string many;
  for (int i = 0; i < 200'000; ++i) many += "2000/01/06 18\n";
  const auto table = ParseNewMoonTable(many);
  // Equal entries are all kept.
  ASSERT_EQ(table.size(), 200'000u);
  EXPECT_EQ(table.back(), kJan6);
}

class LoadNewMoonTableTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned. Binary mode keeps CR LF as written.
    std::ofstream(path_, std::ios::binary) << text;
    return path_.string();
  }
  void TearDown() override { std::filesystem::remove(path_); }

  // The process id keeps test processes that run side by side from sharing a file.
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() / ("lunacron_moondata_" + std::to_string(::getpid()) + ".dat");
};

TEST_F(LoadNewMoonTableTest, MissingOrEmptyFileGivesNoData) {
  EXPECT_EQ(LoadNewMoonTable(path_.string() + ".missing"), kNoData);
  EXPECT_EQ(LoadNewMoonTable(Write("")), kNoData);
  EXPECT_EQ(LoadNewMoonTable(std::filesystem::temp_directory_path().string()), kNoData);  // a folder
}

TEST_F(LoadNewMoonTableTest, ReadsTheFile) {
  EXPECT_EQ(LoadNewMoonTable(Write("2000/01/06 18\r\n2000/02/05 07\r\n")),
            (std::vector<Instant>{kJan6, kFeb5}));
}

TEST_F(LoadNewMoonTableTest, FieldsAndLineEndsAcrossReadPieces) {
  // Lines of 15 bytes cross every piece boundary at a different place, CR LF split included.
  std::string text;
  for (int day = 0; day < 40'000; ++day) {
    const CivilDate d = DateOfDayNumber(DayNumber({2000, 1, 1}) + day);
    char line[32];
    std::snprintf(line, sizeof line, "%04d/%02d/%02d %02d\r\n", d.year, d.month, d.day, day % 24);
    text += line;
  }
  const auto table = LoadNewMoonTable(Write(text));
  ASSERT_EQ(table.size(), 40'000u);
  EXPECT_EQ(table, ParseNewMoonTable(text));
  // 39,999 days after January 1, 2000 is July 7, 2109, and 39,999 % 24 is 15.
  EXPECT_EQ(table[39'999], At(2109, 7, 7, 39'999 % 24));
}

}  // namespace
}  // namespace lunacron
