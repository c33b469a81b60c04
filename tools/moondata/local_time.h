#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lunacron::moondata {

// A local date with a whole hour, as a line of the new-moon table shows it.
struct LocalHour {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  friend bool operator==(const LocalHour&, const LocalHour&) = default;
};

// The zone name that stands for the system's local time as the C library sees it (TZ, else
// /etc/localtime), whatever its name.
inline constexpr char kLocalZone[] = "local";

// Whether the system's time-zone database has a zone of this name ("Asia/Tokyo").
bool ZoneKnown(const std::string& zone);

// The database name of the local zone, from the TZ variable when it is set (":" and a leading
// zoneinfo folder dropped), else from the target of the /etc/localtime link, else from the first
// line of /etc/timezone; empty when none of them names one. A TZ of the POSIX form ("JST-9")
// is returned as it is.
std::string LocalZoneName(const char* tzVariable, const std::string& localtimeLink,
                          const std::string& timezoneFile);
// The same for this process and system.
std::string LocalZoneName();

// Whether a zone name is the Japanese time of the shipped table.
bool IsJapaneseZone(const std::string& zone);

// Makes a zone of the time-zone database the process's local time (TZ) for
// the life of the object, and puts the previous setting back afterwards.
// kLocalZone leaves the local time as it is.
class ZoneScope {
 public:
  explicit ZoneScope(const std::string& zone);
  ~ZoneScope();
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

 private:
  bool active_;
  std::optional<std::string> previous_;
};

// The local wall-clock time of a UTC instant (seconds since 1970), in the
// zone of the current ZoneScope, rounded to the nearest hour: 30 minutes and
// more round up, into the next day where the hour is 23.
LocalHour NearestLocalHour(std::int64_t unixSeconds);

}  // namespace lunacron::moondata
