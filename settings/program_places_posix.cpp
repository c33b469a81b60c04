/*
 * Supplies DecidePlaces with the process's environment and a folder test on the real file system.
 */
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "settings/program_places.h"

#ifndef LUNACRON_DATA_FROM_BIN
// Used only when the build defines no layout of its own; the path is relative to the executable's
// folder.
#define LUNACRON_DATA_FROM_BIN "../share/lunacron"
#endif

namespace lunacron {
namespace {

std::string Environment(const char* name) {
  // getenv gives null for an unset variable, which must not reach std::string, so unset and empty
  // look alike to callers.
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

UserFolders UserFoldersOfProcess() {
  UserFolders user{Environment("HOME"), Environment("XDG_CONFIG_HOME"), Environment("XDG_DATA_HOME")};
  if (user.home.empty()) {
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) user.home = entry->pw_dir;
  }
  return user;
}

ProgramPlaces PlacesOf(std::string_view executablePath) {
  const auto isFolder = [](const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a folder counts as one.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  };
  return DecidePlaces(executablePath, UserFoldersOfProcess(), isFolder, LUNACRON_DATA_FROM_BIN);
}

}  // namespace lunacron
