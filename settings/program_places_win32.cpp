#include "settings/program_places.h"

namespace lunacron {

// The Windows program is portable: everything lies beside the executable.
UserFolders UserFoldersOfProcess() { return {}; }

ProgramPlaces PlacesOf(std::string_view executablePath) {
  return DecidePlaces(
      executablePath, {}, [](const std::string&) { return false; }, "");
}

}  // namespace lunacron
