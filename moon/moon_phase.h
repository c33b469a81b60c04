#pragma once

#include <vector>

#include "clock/instant.h"

namespace lunacron {

// The new-moon table and the two bracketing new moons that the latest lunation
// fraction left behind. The program keeps one of these for its whole life.
class MoonState {
 public:
  // An empty table counts as the single entry 0 (no data).
  explicit MoonState(std::vector<Instant> table);

  // A table loaded anew (at each start-up of the clock window); the two new moons
  // found so far are kept.
  void ReplaceTable(std::vector<Instant> table);

  // The lunation fraction of t: 0 at LastNewMoon, towards 1 before NextNewMoon;
  // 0.5 without a bracket. Scans the table from its start. LastNewMoon becomes the
  // latest entry not later than t, and stays as it was when every entry is later;
  // NextNewMoon becomes the first entry later than t, or LastNewMoon when none is.
  // After the clock is set back before the first entry, the result may exceed 1.
  double MoonPhase(Instant t);

  Instant LastNewMoon() const { return lastNewMoon_; }  // 0: none found yet
  Instant NextNewMoon() const { return nextNewMoon_; }  // 0: none found yet
  const std::vector<Instant>& NewMoonTable() const { return table_; }

 private:
  std::vector<Instant> table_;
  Instant lastNewMoon_ = 0;
  Instant nextNewMoon_ = 0;
};

// The lit share of the disc, 0..1, for lunation fraction f: (1 - cos(turn * f)) / 2.
double IlluminatedFraction(double f);

}  // namespace lunacron
