#pragma once

#include <chrono>
#include <cstdint>

namespace lunacron::moondata {

// Seconds since 1970 of a UTC date and time of the proleptic Gregorian calendar.
inline std::int64_t UtcSeconds(int year, unsigned month, unsigned day, int hour, int minute, int second = 0) {
  using namespace std::chrono;
  const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  return (date + hours{hour} + minutes{minute} + seconds{second}).time_since_epoch().count();
}

}  // namespace lunacron::moondata
