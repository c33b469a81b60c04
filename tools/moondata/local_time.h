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

// Whether the system's time-zone database has a zone of this name ("Asia/Tokyo").
bool ZoneKnown(const std::string& zone);

// Makes a zone of the time-zone database the process's local time (TZ) for
// the life of the object, and puts the previous setting back afterwards.
class ZoneScope {
 public:
  explicit ZoneScope(const std::string& zone);
  ~ZoneScope();
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

 private:
  std::optional<std::string> previous_;
};

// The local wall-clock time of a UTC instant (seconds since 1970), in the
// zone of the current ZoneScope, rounded to the nearest hour: 30 minutes and
// more round up, into the next day where the hour is 23.
LocalHour NearestLocalHour(std::int64_t unixSeconds);

}  // namespace lunacron::moondata
