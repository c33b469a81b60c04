/*
 * Checks how UTC instants become local hours and how zone names are found and judged. ZoneScope
 * switches the process's TZ variable for the length of a block, and NearestLocalHour converts
 * under whatever zone is then in force, so a scope has to be alive before the conversion. TZ is
 * shared by the whole process, so the tests also check that it comes back as it was. The named
 * zones need an installed zone database.
 */
#include "tools/moondata/local_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tools/moondata/moon_table.h"
#include "utc_seconds.h"

namespace lunacron::moondata {
namespace {

struct ZoneCase {
  const char* zone;
  std::int64_t utc;
  LocalHour expected;
  const char* why;
};

TEST(NearestLocalHour, ConvertsThroughTheZoneDatabaseAndRounds) {
  const ZoneCase cases[] = {
      {"Asia/Tokyo", UtcSeconds(1949, 6, 1, 12, 0), {1949, 6, 1, 22}, "Japanese summer time 1949: +10 h"},
      {"Asia/Tokyo", UtcSeconds(1949, 12, 1, 12, 0), {1949, 12, 1, 21}, "winter 1949: +9 h"},
      {"Asia/Tokyo", UtcSeconds(1948, 5, 1, 15, 0), {1948, 5, 2, 1}, "first hour of summer time 1948"},
      {"Asia/Tokyo", UtcSeconds(1951, 9, 8, 15, 0), {1951, 9, 9, 0}, "summer time ends in 1951"},
      {"Asia/Tokyo", UtcSeconds(1952, 6, 1, 12, 0), {1952, 6, 1, 21}, "no summer time after 1951"},
      {"Asia/Tokyo", UtcSeconds(1900, 1, 1, 13, 52), {1900, 1, 1, 23}, "before 1970: 22:52 rounds up"},
      {"Asia/Tokyo", UtcSeconds(2100, 12, 30, 23, 58), {2100, 12, 31, 9}, "after 2038"},
      {"Europe/Berlin", UtcSeconds(2024, 7, 15, 12, 29, 59), {2024, 7, 15, 14}, "CEST, 14:29:59 rounds down"},
      {"Europe/Berlin", UtcSeconds(2024, 7, 15, 12, 30, 0), {2024, 7, 15, 15}, "CEST, 14:30:00 rounds up"},
      {"Europe/Berlin",
       UtcSeconds(2024, 1, 15, 22, 30),
       {2024, 1, 16, 0},
       "CET, 23:30 rounds into the next day"},
      {"Europe/Berlin", UtcSeconds(2024, 12, 31, 22, 45), {2025, 1, 1, 0}, "and into the next year"},
      {"Asia/Kolkata", UtcSeconds(2024, 3, 9, 23, 59, 29), {2024, 3, 10, 5}, "+5:30, 05:29:29"},
      {"Asia/Kolkata", UtcSeconds(2024, 3, 10, 0, 0), {2024, 3, 10, 6}, "+5:30, 05:30"},
      {"America/New_York", UtcSeconds(1950, 1, 1, 4, 29), {1949, 12, 31, 23}, "behind UTC, back a year"},
      {"UTC", UtcSeconds(1950, 1, 1, 0, 30), {1950, 1, 1, 1}, "half an hour before 1970 rounds up"},
      {"UTC", UtcSeconds(1950, 1, 1, 0, 29, 59), {1950, 1, 1, 0}, "and a second less rounds down"},
  };
  for (const ZoneCase& c : cases) {
    // Lives for one row only, so the old zone is back before the next row sets its own.
    const ZoneScope scope(c.zone);
    // Rounding comes after the zone offset. In Kolkata 00:00 UTC is 05:30 and gives hour 6;
    // rounding in UTC first would leave the half hour in place. In Berlin 22:30 UTC is 23:30,
    // which rounds to hour 0 and carries into the next day.
    EXPECT_EQ(NearestLocalHour(c.utc), c.expected) << c.zone << ": " << c.why;
  }
}

TEST(ZoneScope, PutsThePreviousZoneBack) {
  const char* before = std::getenv("TZ");
  // Copied because the setenv calls below may overwrite the text that getenv points to. Afterwards
  // the pointer itself only tells whether TZ was set at all.
  const std::string saved = before ? before : "";
  setenv("TZ", "Europe/Berlin", 1);
  {
    const ZoneScope scope("Asia/Tokyo");
    EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");
    {
      const ZoneScope inner("UTC");
      EXPECT_EQ(NearestLocalHour(UtcSeconds(2024, 1, 1, 0, 0)), (LocalHour{2024, 1, 1, 0}));
    }
    // Hour 9 shows that the inner scope gave Tokyo back to the conversion as well, not just to the
    // variable; under UTC it would be 0.
    EXPECT_EQ(NearestLocalHour(UtcSeconds(2024, 1, 1, 0, 0)), (LocalHour{2024, 1, 1, 9}));
  }
  EXPECT_STREQ(std::getenv("TZ"), "Europe/Berlin");
  // An unset TZ must come back unset, not empty, since an empty one means UTC instead of the
  // system's zone.
  unsetenv("TZ");
  { const ZoneScope scope("Asia/Tokyo"); }
  EXPECT_EQ(std::getenv("TZ"), nullptr);
  if (before) setenv("TZ", saved.c_str(), 1);
}

TEST(ZoneKnown, AcceptsOnlyZonesOfTheDatabase) {
  for (const char* zone : {"Asia/Tokyo", "Europe/Berlin", "America/New_York", "UTC"}) {
    EXPECT_TRUE(ZoneKnown(zone)) << zone << " (is tzdata installed?)";
  }
  // Some of these would lead to a real file or folder if joined to the database's path, yet only
  // the plain name of a zone counts. A C library commonly treats an unknown TZ as UTC without an
  // error, so a bad name could yield believable but wrong hours.
  for (const char* zone : {"", "Asia/Nowhere", "Asia", "asia/tokyo ", "/usr/share/zoneinfo/Asia/Tokyo",
                           ":Asia/Tokyo", "../zoneinfo/Asia/Tokyo", "Asia/../Asia/Tokyo"}) {
    EXPECT_FALSE(ZoneKnown(zone)) << zone;
  }
}

TEST(LocalZoneName, FromTzThenTheLocaltimeLinkThenTheTimezoneFile) {
  // A null tz stands for an unset variable, which lets the link and then the file decide. The link
  // to /etc/my-zone names no database zone, so the file's first line is used, without its trailing
  // space and line end.
  const struct {
    const char* tz;
    const char* link;
    const char* file;
    const char* expected;
  } cases[] = {
      {"Europe/Berlin", "/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo\n", "Europe/Berlin"},
      {":Europe/Berlin", "", "", "Europe/Berlin"},
      {"/usr/share/zoneinfo/America/New_York", "", "", "America/New_York"},
      {"JST-9", "", "", "JST-9"},                      // a POSIX zone: not the database's Tokyo
      {"", "/usr/share/zoneinfo/Asia/Tokyo", "", ""},  // an empty TZ is UTC
      {nullptr, "/usr/share/zoneinfo/Asia/Tokyo", "Europe/Paris\n", "Asia/Tokyo"},
      {nullptr, "../usr/share/zoneinfo/Europe/Rome", "", "Europe/Rome"},
      {nullptr, "/etc/my-zone", "Europe/Paris \r\nmore", "Europe/Paris"},
      {nullptr, "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalZoneName(c.tz, c.link, c.file), c.expected) << (c.tz ? c.tz : "(no TZ)") << " " << c.link;
  }
  EXPECT_TRUE(IsJapaneseZone("Asia/Tokyo"));
  EXPECT_TRUE(IsJapaneseZone("Japan"));
  // The name decides, not the offset: JST-9 is also nine hours ahead of UTC but has none of
  // Tokyo's past summer times.
  EXPECT_FALSE(IsJapaneseZone("JST-9"));
  EXPECT_FALSE(IsJapaneseZone(""));
}

TEST(LocalNewMoons, TheLocalZoneIsTheProcesssOwn) {
  const ZoneScope berlin("Europe/Berlin");
  EXPECT_EQ(TableText(LocalNewMoons(kLocalZone, 2024, 2025)),
            TableText(LocalNewMoons("Europe/Berlin", 2024, 2025)));
  // Without this check, the one above would also pass if the zone had no effect on the table.
  EXPECT_NE(TableText(LocalNewMoons(kLocalZone, 2024, 2025)),
            TableText(LocalNewMoons("Asia/Tokyo", 2024, 2025)));
  EXPECT_STREQ(std::getenv("TZ"), "Europe/Berlin");
}

}  // namespace
}  // namespace lunacron::moondata
