/*
 * Finds the new moons around an instant, turns its place between them into a phase, and a phase
 * into a lit share. MoonPhase stores the pair it found for the getters.
 */
#include "moon/moon_phase.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "moon/lunation_constants.h"

namespace lunacron {
namespace {

constexpr double kNoBracket = 0.5;

}  // namespace

MoonState::MoonState(std::vector<Instant> table) { ReplaceTable(std::move(table)); }

void MoonState::ReplaceTable(std::vector<Instant> table) {
  table_ = std::move(table);
  if (table_.empty()) table_.push_back(0);
}

double MoonState::MoonPhase(Instant t) {
  std::size_t i = 0;
  for (; i < table_.size(); ++i) {
    // Stopping here relies on ascending entries: with 10, 40, 70 and t = 50 the pair is 40 and 70,
    // the phase 10/30.
    if (table_[i] > t) break;
    lastNewMoon_ = table_[i];
  }
  nextNewMoon_ = i == table_.size() ? lastNewMoon_ : table_[i];
  if (lastNewMoon_ == 0 || lastNewMoon_ == nextNewMoon_) return kNoBracket;
  return (t - lastNewMoon_) / (nextNewMoon_ - lastNewMoon_);
}

double IlluminatedFraction(double f) {
  const double c = std::cos(kLunationTurn * f);
  double a = f > 0.5 ? -c : c;
  if (f <= 0.5) a = -a;
  return (a + 1) / 2;
}

}  // namespace lunacron
