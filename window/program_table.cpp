/*
 * Decides first and touches the disk second: the plan follows from the places, the zone and a file
 * test passed in, and the reader then loads the planned file or generates text for the local zone.
 * Generated text is parsed from memory, not from the copy written to disk, so a failed write loses
 * only that copy.
 */
#include "window/program_table.h"

#include "moon/new_moon_table.h"
#include "settings/file_system.h"
#include "settings/path_text.h"
#include "settings/whole_file.h"
#include "window/local_zone_table.h"

namespace lunacron {
namespace {

constexpr const char* kTableFile = "moondata.dat";

bool IsRegularFile(const std::string& path) { return KindOfPath(path) == PathKind::kFile; }

}  // namespace

TablePlan PlanNewMoonTable(const ProgramPlaces& places, bool localZoneIsJapanese,
                           const std::function<bool(const std::string&)>& isFile) {
  // An empty folder gives an empty path, not a bare file name that would be looked up in the
  // working directory. The name is appended directly, so a folder has to end in a separator.
  const auto in = [](const std::string& folder) { return folder.empty() ? folder : folder + kTableFile; };
  if (places.mode == ProgramMode::kPortable) return {TablePlan::Source::kFile, in(places.sharedData)};
  // Installed into the user's own data folder (a prefix of ~/.local), the table there is the shipped one.
  const bool shippedIsOwn = places.userData == places.sharedData;
  // Left empty when both folders are one: the test for an own table is then skipped, and a made
  // table has no place to be kept.
  const std::string own = shippedIsOwn ? std::string() : in(places.userData);
  if (!own.empty() && isFile(own)) return {TablePlan::Source::kFile, own};
  if (localZoneIsJapanese) return {TablePlan::Source::kFile, in(places.sharedData)};
  return {TablePlan::Source::kMadeForLocalZone, own};
}

std::vector<Instant> ReadProgramTable(const ProgramPlaces& places, MadeTable made,
                                      const std::function<void(const std::string&)>& reportError) {
  const TablePlan plan = PlanNewMoonTable(places, ShippedTableFitsLocalZone(), IsRegularFile);
  if (plan.source == TablePlan::Source::kFile) return LoadNewMoonTable(plan.path);

  const std::string text = LocalZoneTableText(kMadeTableFirstYear, kMadeTableLastYear);
  if (made == MadeTable::kKeep && !plan.path.empty()) {
    MakeFolders(ParentFolder(plan.path));
    // Written only where still no table is, so that one made meanwhile by another start stays.
    const auto onlyWhereNone = [&text](const FileContent& old) -> std::optional<std::string> {
      if (old.status == FileStatus::kMissing) return text;
      return std::nullopt;
    };
    if (!EditWholeFile(plan.path, onlyWhereNone)) {
      reportError("lunacron: cannot keep the new-moon table made for the local time zone in " + plan.path +
                  "; it is made again at the next start");
    }
  }
  return ParseNewMoonTable(text);
}

}  // namespace lunacron
