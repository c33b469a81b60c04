// The program installed in <prefix>/bin with <prefix>/share/lunacron, and the places it uses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "moon/moon_phase.h"
#include "support/form_fakes.h"
#include "window/frm_main.h"
#include "window/frm_menu.h"
#include "window/program_table.h"

namespace lunacron {
namespace {

using fakes::ProgramFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedVariable {
 public:
  // The old value is copied before setenv, which may invalidate the pointer from getenv. The name
  // is kept as a pointer only, so it must outlive the object, as a string literal does.
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // Puts the old value back, or removes the variable if there was none. Objects for the same name
  // may be nested, because they are undone in reverse order: Berlin inside a test gives way to
  // Tokyo again.
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Makes the parent folders first and replaces an existing file. Binary mode keeps the line ends
// exactly as given.
void Put(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

// A file that does not exist reads as empty text, so a comparison with expected contents fails
// instead of crashing.
std::string Get(const fs::path& path) {
  std::string text;
  if (std::FILE* file = std::fopen(path.string().c_str(), "rb")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
  }
  return text;
}

// The order of the members matters: the paths are built from the fixture's folder, and the
// variables take their values from the paths. On the way out the environment is restored before
// the fixture goes.
class InstalledProgramTest : public ::testing::Test {
 protected:
  ProgramFixture fixture;
  fs::path bin = fixture.folder / "usr/bin";
  fs::path shared = fixture.folder / "usr/share/lunacron";
  // This folder and the data folder are only named, not created, so a test can tell whether the
  // program made them.
  fs::path config = fixture.folder / "config";
  fs::path data = fixture.folder / "data";
  ScopedVariable configHome{"XDG_CONFIG_HOME", config.string()};
  ScopedVariable dataHome{"XDG_DATA_HOME", data.string()};
  ScopedVariable zone{"TZ", "Asia/Tokyo"};  // the shipped table's zone: no table is made

  InstalledProgramTest() {
    fs::create_directories(bin);
    fs::create_directories(shared);
    // Set before a test makes the program, which works out its places from the executable's path:
    // usr/bin, with usr/share/lunacron next to it.
    fixture.host.executable = (bin / "lunacron").string();
  }
};

TEST_F(InstalledProgramTest, SettingsLandInTheConfigFolderMadeAtTheFirstWrite) {
  Program& program = fixture.Make();
  program.ShowMain();
  EXPECT_EQ(program.Places().mode, ProgramMode::kInstalled);
  EXPECT_FALSE(fs::exists(config));  // starting writes nothing
  // Closing the window makes the first writes, and with them the folder config/lunacron.
  program.UnloadMain();
  EXPECT_EQ(Get(config / "lunacron/lunacron.ini"), fakes::kFirstCloseSettings);
  EXPECT_FALSE(fs::exists(bin / "lunacron.ini"));
  EXPECT_TRUE(fixture.host.errors.empty());
}

TEST(PlanNewMoonTable, OwnTableThenShippedThenMadeForTheLocalZone) {
  using Source = TablePlan::Source;
  const ProgramPlaces portable{ProgramMode::kPortable, "/p/", "/p/lunacron.ini", "/p/", "/p/", ""};
  const ProgramPlaces installed{ProgramMode::kInstalled,    "/usr/bin/",
                                "/c/lunacron/lunacron.ini", "/d/lunacron/",
                                "/usr/share/lunacron/",     ""};
  ProgramPlaces homeless = installed;
  homeless.userData.clear();
  ProgramPlaces inHome = installed;  // installed with the prefix ~/.local
  // The user's folder and the shipped one are now the same, so a table found there is the shipped
  // one and must not be written over.
  inHome.sharedData = inHome.userData;
  const struct {
    const char* why;
    const ProgramPlaces& places;
    bool japanese;
    bool ownTable;
    Source source;
    const char* path;
  } cases[] = {
      {"portable in Berlin: beside the executable", portable, false, false, Source::kFile, "/p/moondata.dat"},
      {"installed with a table of one's own", installed, false, true, Source::kFile,
       "/d/lunacron/moondata.dat"},
      {"installed in Japan", installed, true, false, Source::kFile, "/usr/share/lunacron/moondata.dat"},
      {"installed elsewhere", installed, false, false, Source::kMadeForLocalZone, "/d/lunacron/moondata.dat"},
      {"installed elsewhere without a home", homeless, false, false, Source::kMadeForLocalZone, ""},
      {"installed in ~/.local, in Japan", inHome, true, true, Source::kFile, "/d/lunacron/moondata.dat"},
      {"installed in ~/.local, elsewhere: not over the shipped table", inHome, false, true,
       Source::kMadeForLocalZone, ""},
  };
  for (const auto& c : cases) {
    // Only the user's own table is ever reported as present. The cases that expect the shipped
    // table get no yes for its path, so the plan names it without depending on that answer.
    const auto isFile = [&](const std::string& path) {
      return c.ownTable && path == "/d/lunacron/moondata.dat";
    };
    const TablePlan plan = PlanNewMoonTable(c.places, c.japanese, isFile);
    EXPECT_EQ(plan.source, c.source) << c.why;
    // An empty path goes with a table that has nowhere to be kept: there is no user folder, or it
    // is the shipped one.
    EXPECT_EQ(plan.path, c.path) << c.why;
  }
}

TEST_F(InstalledProgramTest, TheTableFollowsThePlan) {
  const std::string shipped = "2000/01/06 19\n2000/02/05 23\n";
  Put(shared / "moondata.dat", shipped);
  const fs::path own = data / "lunacron/moondata.dat";
  // Makes a new program at each call, so the table is chosen afresh from the zone and the files of
  // that moment and nothing is carried over.
  const auto firstEntry = [&](MadeTable made) {
    Program& program = fixture.Make();
    program.LoadNewMoonTable(made);
    return program.Moon().NewMoonTable().front();
  };
  const double shippedFirst = MakeInstant({2000, 1, 6, 19, 0, 0});
  EXPECT_DOUBLE_EQ(firstEntry(MadeTable::kKeep), shippedFirst);  // Japan
  EXPECT_FALSE(fs::exists(own));

  ScopedVariable berlin("TZ", "Europe/Berlin");
  // The first new moon of 1900 is 1900/01/01 at 13:52 UT: 15 in Berlin, 23 in Tokyo.
  const double made = MakeInstant({1900, 1, 1, 15, 0, 0});
  // The same table is made as with kKeep, but no file is left behind; the next call writes it.
  EXPECT_DOUBLE_EQ(firstEntry(MadeTable::kInMemoryOnly), made);
  EXPECT_FALSE(fs::exists(own));
  EXPECT_DOUBLE_EQ(firstEntry(MadeTable::kKeep), made);
  ASSERT_TRUE(fs::exists(own));
  // The first line has 14 characters: ten for the date, a space, two for the hour and the line
  // end.
  EXPECT_EQ(Get(own).substr(0, 14), "1900/01/01 15\n");

  Put(own, shipped);  // the user's own is never made over
  EXPECT_DOUBLE_EQ(firstEntry(MadeTable::kKeep), shippedFirst);
  EXPECT_EQ(Get(own), shipped);
  EXPECT_TRUE(fixture.host.errors.empty());
}

TEST_F(InstalledProgramTest, AMadeTableThatCannotBeKeptIsUsedAndReportedOnce) {
  ScopedVariable berlin("TZ", "Europe/Berlin");
  // A plain file stands where the folder is needed, so creating the folder fails whatever rights
  // the user has.
  Put(data / "lunacron", "");  // not a folder: the table cannot be written
  Program& program = fixture.Make();
  program.LoadNewMoonTable();
  // About 12.4 new moons a year make 2400 entries some 194 years, so the whole made table is in
  // use, not a short substitute.
  EXPECT_GT(program.Moon().NewMoonTable().size(), 2400u);
  ASSERT_EQ(fixture.host.errors.size(), 1u);
  EXPECT_THAT(fixture.host.errors[0], HasSubstr("moondata.dat"));
}

TEST_F(InstalledProgramTest, PicturesFromTheUsersDataFolderHelpFromTheShippedOne) {
  const fs::path picture = data / "lunacron/useimage1.bmp";
  // Two bytes are enough, because the file only has to exist. The fake supplies the size of 120 by
  // 120 under the same path, which must match to the letter.
  Put(picture, "BM");
  fixture.prepareWindow = [&](fakes::FakeClockWindowView& view) {
    view.facePictures.pictureFiles[picture.string()] = {120, 120};
  };
  Program& program = fixture.Make();
  program.ShowMain();
  EXPECT_NE(std::find(fixture.journal.begin(), fixture.journal.end(), "accept 1"), fixture.journal.end());
  program.Menu().mnuHelpClick();
  // The expected path is normalised, so the program must hand over one without a ".." step in it.
  EXPECT_THAT(fixture.shell.help, ElementsAre((shared / "lunacron-help.html").lexically_normal().string()));
}

TEST(SettingsWriteFailure, ReportedOncePerRun) {
  ProgramFixture fixture;
  fs::create_directory(fixture.folder / "lunacron.ini");  // not a file: every write fails, even as root
  Program& program = fixture.Make();
  program.ShowMain();
  program.UnloadMain();  // five writes
  // A second round in the same program brings the failed writes to ten; the error is still
  // reported once, so the program remembers it across windows.
  program.ShowMain();
  program.UnloadMain();
  ASSERT_EQ(fixture.host.errors.size(), 1u);
  EXPECT_THAT(fixture.host.errors[0], HasSubstr(fixture.Ini()));
}

}  // namespace
}  // namespace lunacron
