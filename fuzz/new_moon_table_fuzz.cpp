// The new-moon table reader on any text: no fault, entries within the dates it can
// spell, and the same table however the text is cut into pieces.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "moon/new_moon_table.h"

using namespace lunacron;

namespace {

// Years 0000 to 9999 with an hour of at most 99.
const double kEarliest = DayNumber({0, 1, 1});
const double kLatest = DayNumber({9999, 12, 31}) + 99.0 / 24;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<Instant> whole = ParseNewMoonTable(text);
  if (whole.empty()) std::abort();
  if (!(whole.size() == 1 && whole[0] == 0)) {
    for (Instant entry : whole) {
      if (!std::isfinite(entry) || entry < kEarliest || entry > kLatest) std::abort();
    }
  }

  // Three pieces, cut where the first two bytes say.
  const std::size_t first = size > 0 ? data[0] % (size + 1) : 0;
  const std::size_t second = size > 1 ? first + data[1] % (size - first + 1) : first;
  NewMoonTableReader reader;
  reader.Feed(text.substr(0, first));
  reader.Feed(text.substr(first, second - first));
  reader.Feed(text.substr(second));
  if (reader.Finish() != whole) std::abort();
  return 0;
}
