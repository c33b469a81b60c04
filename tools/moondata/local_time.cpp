/*
 * Works out the name of the system's time zone, switches the process to a chosen zone, and turns
 * UTC instants into whole local hours. The switch goes through the TZ environment variable, which
 * the whole process shares, so scopes must end in the reverse order of their start.
 * NearestLocalHour reads whatever zone is in force when it runs, so a caller opens its ZoneScope
 * first and converts inside it.
 */
#include "tools/moondata/local_time.h"

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>

namespace lunacron::moondata {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr char kDefaultZoneDirectory[] = "/usr/share/zoneinfo";
constexpr std::array<char, 4> kZoneFileMagic = {'T', 'Z', 'i', 'f'};

constexpr std::string_view kZoneFolderMark = "zoneinfo/";

// The part of a path after its last "zoneinfo/" folder, or the path itself.
std::string AfterZoneFolder(std::string_view path) {
  // The last mark counts: "/usr/share/zoneinfo/Asia/Tokyo" gives "Asia/Tokyo".
  const std::size_t at = path.rfind(kZoneFolderMark);
  return std::string(at == std::string_view::npos ? path : path.substr(at + kZoneFolderMark.size()));
}

std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return line;
}

void SetZone(const char* value) {
  if (value) {
    setenv("TZ", value, 1);
  } else {
    unsetenv("TZ");
  }
  // POSIX does not oblige localtime_r to look at TZ again, so the change is made known here.
  tzset();
}

}  // namespace

bool ZoneKnown(const std::string& zone) {
  // Names only, as in the database: no absolute paths, no way out of its folder.
  if (zone.empty() || zone.front() == '/' || zone.front() == ':' || zone.find("..") != std::string::npos) {
    return false;
  }
  // An empty TZDIR counts as unset.
  const char* directory = std::getenv("TZDIR");
  std::ifstream file(std::string(directory && *directory ? directory : kDefaultZoneDirectory) + "/" + zone,
                     std::ios::binary);
  std::array<char, 4> magic{};
  // A file shorter than four bytes fails the read; a text file kept in the same folder fails the
  // comparison.
  return file.read(magic.data(), magic.size()) && magic == kZoneFileMagic;
}

std::string LocalZoneName(const char* tzVariable, const std::string& localtimeLink,
                          const std::string& timezoneFile) {
  // A TZ that is set decides alone, even when it is empty; the link and the file are then not
  // looked at.
  if (tzVariable) {
    std::string_view tz = tzVariable;
    if (tz.starts_with(':')) tz.remove_prefix(1);
    return tz.starts_with('/') ? AfterZoneFolder(tz) : std::string(tz);
  }
  if (localtimeLink.find(kZoneFolderMark) != std::string::npos) return AfterZoneFolder(localtimeLink);
  return FirstLine(timezoneFile);
}

std::string LocalZoneName() {
  std::string link(4096, '\0');
  const ssize_t length = ::readlink("/etc/localtime", link.data(), link.size());
  // readlink adds no terminator and returns -1 on failure, so the buffer is cut to the length
  // read, or to nothing.
  link.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  std::string timezone;
  if (link.empty()) {
    std::ifstream file("/etc/timezone");
    std::getline(file, timezone);
  }
  return LocalZoneName(std::getenv("TZ"), link, timezone);
}

bool IsJapaneseZone(const std::string& zone) { return zone == "Asia/Tokyo" || zone == "Japan"; }

ZoneScope::ZoneScope(const std::string& zone) : active_(zone != kLocalZone) {
  if (!active_) return;
  // Copied into a string, because the setenv that follows may invalidate the pointer from getenv.
  if (const char* current = std::getenv("TZ")) previous_ = current;
  SetZone(zone.c_str());
}

ZoneScope::~ZoneScope() {
  // A variable that was unset before is removed again, not left empty, which the C library would
  // read as UTC.
  if (active_) SetZone(previous_ ? previous_->c_str() : nullptr);
}

LocalHour NearestLocalHour(std::int64_t unixSeconds) {
  const auto utc = static_cast<time_t>(unixSeconds);
  tm local{};
  localtime_r(&utc, &local);
  // The wall-clock time as seconds since 1970 on the local calendar; rounding
  // it, not the UTC instant, keeps zones with half-hour offsets right.
  const std::int64_t wall = unixSeconds + local.tm_gmtoff;
  std::int64_t intoHour = wall % kSecondsPerHour;
  // The remainder of a negative number is negative in C++: 10 seconds before 1970 gives -10, which
  // becomes 3590 seconds into the hour before.
  if (intoHour < 0) intoHour += kSecondsPerHour;
  // At an offset of +5:30, 00:10 UTC is 05:40 on the wall; 2400 seconds into the hour is past the
  // half, so it becomes 06.
  const std::int64_t rounded = wall - intoHour + (intoHour >= kSecondsPerHour / 2 ? kSecondsPerHour : 0);

  using namespace std::chrono;
  const sys_seconds time{seconds{rounded}};
  // floor, unlike a cast, goes to the earlier day for times before 1970, so the hour stays within
  // 0 to 23.
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(duration_cast<hours>(time - day).count())};
}

}  // namespace lunacron::moondata
