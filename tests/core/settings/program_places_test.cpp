/*
 * Checks how the program's mode and file places are decided from the executable's path, the user's
 * folders and a question put to the caller: is this a folder? The tests answer that question from
 * a set or with a fixed yes or no, so no disk is touched. A data folder found beside the
 * executable's folder means installed, and its absence means portable. The places follow from that
 * mode, while the autostart entry depends on the user's folders alone.
 */
#include "settings/program_places.h"

#include <gtest/gtest.h>

#include <set>

namespace lunacron {
namespace {

// Relative to the executable's folder: "/usr/bin/lunacron" leads to the question whether
// "/usr/bin/../share/lunacron" is a folder.
constexpr const char* kDataFromBin = "../share/lunacron";

TEST(DecidePlaces, OneRuleForBothModes) {
  const UserFolders home{"/home/ann", "", ""};
  const UserFolders xdg{"/home/ann", "/cfg", "/dat"};
  const UserFolders relativeXdg{"/home/ann", "cfg", "dat"};  // relative values are ignored
  const struct {
    const char* why;
    const char* executable;
    // Compared as exact text, so a folder has to be listed with its ".." still in it. The existing
    // "/home/ann/share" does not make a program in "/home/ann/bin" installed, because its
    // "lunacron" subfolder is not listed.
    std::set<std::string> folders;  // the folders that exist
    UserFolders user;
    ProgramMode mode;
    const char* ini;
    const char* userData;
    const char* sharedData;
  } cases[] = {
      {"build's program folder",
       "/src/build/program/lunacron",
       {},
       home,
       ProgramMode::kPortable,
       "/src/build/program/lunacron.ini",
       "/src/build/program/",
       "/src/build/program/"},
      {"unpacked into a folder of bin",
       "/home/ann/bin/lunacron",
       {"/home/ann/share"},
       home,
       ProgramMode::kPortable,
       "/home/ann/bin/lunacron.ini",
       "/home/ann/bin/",
       "/home/ann/bin/"},
      {"installed, default XDG folders",
       "/usr/bin/lunacron",
       {"/usr/bin/../share/lunacron"},
       home,
       ProgramMode::kInstalled,
       "/home/ann/.config/lunacron/lunacron.ini",
       "/home/ann/.local/share/lunacron/",
       "/usr/share/lunacron/"},
      {"installed, XDG variables",
       "/opt/lc/bin/lunacron",
       {"/opt/lc/bin/../share/lunacron"},
       xdg,
       ProgramMode::kInstalled,
       "/cfg/lunacron/lunacron.ini",
       "/dat/lunacron/",
       "/opt/lc/share/lunacron/"},
      {"installed, relative XDG variables",
       "/usr/bin/lunacron",
       {"/usr/bin/../share/lunacron"},
       relativeXdg,
       ProgramMode::kInstalled,
       "/home/ann/.config/lunacron/lunacron.ini",
       "/home/ann/.local/share/lunacron/",
       "/usr/share/lunacron/"},
      {"installed, renamed executable",
       "/usr/bin/lunacron2",
       {"/usr/bin/../share/lunacron"},
       home,
       ProgramMode::kInstalled,
       "/home/ann/.config/lunacron/lunacron.ini",
       "/home/ann/.local/share/lunacron/",
       "/usr/share/lunacron/"},
      {"installed, no home at all",
       "/usr/bin/lunacron",
       {"/usr/bin/../share/lunacron"},
       {},
       ProgramMode::kInstalled,
       "",
       "",
       "/usr/share/lunacron/"},
      {"portable, no home at all",
       "/opt/x/lunacron",
       {},
       {},
       ProgramMode::kPortable,
       "/opt/x/lunacron.ini",
       "/opt/x/",
       "/opt/x/"},
      {"executable that cannot be told", "", {}, home, ProgramMode::kPortable, "", "", ""},
  };
  for (const auto& c : cases) {
    const auto isFolder = [&](const std::string& path) { return c.folders.count(path) > 0; };
    const ProgramPlaces places = DecidePlaces(c.executable, c.user, isFolder, kDataFromBin);
    EXPECT_EQ(places.mode, c.mode) << c.why;
    EXPECT_EQ(places.iniPath, c.ini) << c.why;
    EXPECT_EQ(places.userData, c.userData) << c.why;
    // The shared folder comes out normalised, though it was asked for with "..":
    // "/usr/bin/../share/lunacron" becomes "/usr/share/lunacron/". A folder ends in a slash, so a
    // file name can be appended directly; an empty string stands for a place that cannot be told.
    EXPECT_EQ(places.sharedData, c.sharedData) << c.why;
  }
}

TEST(DecidePlaces, AutostartEntryInTheConfigFolderInBothModes) {
  const auto none = [](const std::string&) { return false; };
  const auto all = [](const std::string&) { return true; };
  EXPECT_EQ(DecidePlaces("/opt/x/lunacron", {"/home/ann", "", ""}, none, kDataFromBin).autostartFile,
            "/home/ann/.config/autostart/lunacron.desktop");
  // The slash at the end of "/cfg/" is not doubled in the result.
  EXPECT_EQ(DecidePlaces("/usr/bin/lunacron", {"/home/ann", "/cfg/", ""}, all, kDataFromBin).autostartFile,
            "/cfg/autostart/lunacron.desktop");
  // With neither a home nor a config folder there is nowhere for the entry, which gives an empty
  // path even when installed.
  EXPECT_EQ(DecidePlaces("/usr/bin/lunacron", {}, all, kDataFromBin).autostartFile, "");
}

}  // namespace
}  // namespace lunacron
