// The committed data/moondata.dat: its form, its lunations, and that it is
// exactly what the generator makes now.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/moondata/moon_table.h"

namespace lunacron::moondata {
namespace {

constexpr char kShippedPath[] = LUNACRON_SOURCE_DIR "/data/moondata.dat";
constexpr char kProgramCopyPath[] = LUNACRON_PROGRAM_DIR "/moondata.dat";
constexpr char kShippedZone[] = "Asia/Tokyo";
constexpr int kShippedFirstYear = 1900;
constexpr int kShippedLastYear = 2100;
// The lunation varies from about 29.27 to 29.83 days; the hour rounding and
// summer time add or take an hour or two.
constexpr double kShortestLunationDays = 29.2;
constexpr double kLongestLunationDays = 29.9;

std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Entry {
  LocalHour time;
  double days = 0;  // days since 1970, with the hour
};

// The lines "YYYY/MM/DD HH\n"; a line of any other form fails with its number.
std::vector<Entry> ParseTable(const std::string& text) {
  std::vector<Entry> entries;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    LocalHour t;
    char s1 = 0, s2 = 0, space = 0;
    std::istringstream fields(line);
    const bool shaped = line.size() == 13 && line[4] == '/' && line[7] == '/' && line[10] == ' ';
    fields >> t.year >> s1 >> t.month >> s2 >> t.day >> std::noskipws >> space >> t.hour;
    using namespace std::chrono;
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)},
                              day{static_cast<unsigned>(t.day)}};
    if (!shaped || !fields || !date.ok() || t.hour < 0 || t.hour > 23) {
      ADD_FAILURE() << kShippedPath << ":" << number << ": not a table line: \"" << line << "\"";
      continue;
    }
    entries.push_back({t, static_cast<double>(sys_days{date}.time_since_epoch().count()) + t.hour / 24.0});
  }
  return entries;
}

TEST(ShippedTable, IsWhatTheGeneratorMakesNow) {
  const std::string shipped = ReadFile(kShippedPath);
  ASSERT_FALSE(shipped.empty()) << kShippedPath;
  EXPECT_TRUE(shipped == TableText(LocalNewMoons(kShippedZone, kShippedFirstYear, kShippedLastYear)))
      << kShippedPath << " differs from the generator: run tools/moondata/lunacron-moondata --out "
      << kShippedPath;
}

TEST(ShippedTable, HasEveryLunationOf1900To2100InOrder) {
  const std::vector<Entry> entries = ParseTable(ReadFile(kShippedPath));
  ASSERT_GT(entries.size(), 2u);
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const double gap = entries[i].days - entries[i - 1].days;
    EXPECT_GE(gap, kShortestLunationDays) << kShippedPath << ":" << i + 1 << " (doubled or out of order)";
    EXPECT_LE(gap, kLongestLunationDays) << kShippedPath << ":" << i + 1 << " (a lunation missing)";
  }
  // The lunations just outside the range fall outside it, so none is missing at the ends.
  using namespace std::chrono;
  const auto rangeStart =
      static_cast<double>(sys_days{year{kShippedFirstYear} / January / 1}.time_since_epoch().count());
  const auto rangeEnd =
      static_cast<double>(sys_days{year{kShippedLastYear + 1} / January / 1}.time_since_epoch().count());
  EXPECT_GE(entries.front().days, rangeStart) << TableLine(entries.front().time);
  EXPECT_LT(entries.front().days - rangeStart, kShortestLunationDays) << TableLine(entries.front().time);
  EXPECT_LT(entries.back().days, rangeEnd) << TableLine(entries.back().time);
  EXPECT_LT(rangeEnd - entries.back().days, kShortestLunationDays) << TableLine(entries.back().time);
}

TEST(ShippedTable, LiesBesideTheExecutable) {
  EXPECT_EQ(ReadFile(kProgramCopyPath), ReadFile(kShippedPath)) << kProgramCopyPath;
}

}  // namespace
}  // namespace lunacron::moondata
