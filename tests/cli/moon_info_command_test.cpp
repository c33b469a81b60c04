/*
 * Runs the moon-info command against a folder of its own and compares what it prints. Each test
 * first puts something, or nothing, at moondata.dat, then calls Run, which captures standard
 * output. Missing data is an ordinary answer here: the command prints one sentence and still
 * returns 0.
 */
#include "app/moon_info_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "qt/system_clock.h"

namespace lunacron {
namespace {

class MoonInfoCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder_); }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Without an instant the command falls back on the system clock, so such a test can compare only
  // text that does not depend on the time.
  std::string Run(std::optional<Instant> at) {
    CommandLine line;
    line.command = Command::MoonInfo;
    line.at = at;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunMoonInfoCommand(line, PlacesOf((folder_ / "lunacron").string()), SystemClock()), 0);
    return ::testing::internal::GetCapturedStdout();
  }

  // The process id keeps test processes running at the same time out of each other's folder, which
  // TearDown deletes whole.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("lunacron_moon_info_" + std::to_string(::getpid()));
};

TEST_F(MoonInfoCommandTest, PrintsTheLinesForTheInstant) {
  // The unnamed stream closes at the end of this statement, so the table is on disk before Run
  // reads it.
  std::ofstream(folder_ / "moondata.dat", std::ios::binary) << "2000/01/06 18\r\n2000/02/05 07\r\n";
  // From 6 January 18:00 to 10 January 06:00 is 3.5 days. The new moons lie 709 hours apart; half
  // of that, 354.5 hours, leads to 21 January 12:30, printed as hour 12. The lit share is (1 -
  // cos(2 pi x 84 / 709)) / 2, about 13.2 %.
  EXPECT_EQ(Run(ParseLocalDateTime("2000-01-10 06:00")),
            "現在の月齢 : 3.5 \n"
            "最後の新月は    2000年01月06日 18時 でした。\n"
            "次の新月は       2000年02月05日 07時 です。\n"
            "その間の満月は  2000年01月21日 12時 です。\n"
            "現在の輝面比（明るい部分の割合）は 13.2%です。\n");
}

TEST_F(MoonInfoCommandTest, WithoutATableNowIsMissingData) {
  EXPECT_EQ(Run(std::nullopt),
            "データの範囲外であるか、データファイル moondata.datが無いために分かりません。\n");
}

// A FIFO would stop the start in open() and a device would feed the reader without end:
// anything but a regular file is no table.
TEST_F(MoonInfoCommandTest, ASpecialFileCountsAsNoTable) {
  const std::filesystem::path table = folder_ / "moondata.dat";
  const std::string missing =
      "データの範囲外であるか、データファイル moondata.datが無いために分かりません。\n";
  // No process writes to this FIFO, so a blocking open for reading would hang the test instead of
  // failing it.
  ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0);
  EXPECT_EQ(Run(std::nullopt), missing);
  for (const char* device : {"/dev/zero", "/dev/urandom"}) {
    // create_symlink fails on an existing name. Removing a link leaves its target alone, so the
    // device is not touched.
    std::filesystem::remove(table);
    std::filesystem::create_symlink(device, table);
    EXPECT_EQ(Run(std::nullopt), missing) << device;
  }
  std::filesystem::remove(table);
  std::filesystem::create_directory(table);
  EXPECT_EQ(Run(std::nullopt), missing);

  std::filesystem::remove(table);  // a link to a regular file is a table
  std::ofstream(folder_ / "real.dat", std::ios::binary) << "2000/01/06 18\n2000/02/05 07\n";
  std::filesystem::create_symlink(folder_ / "real.dat", table);
  EXPECT_NE(Run(ParseLocalDateTime("2000-01-10 06:00")), missing);
}

}  // namespace
}  // namespace lunacron
