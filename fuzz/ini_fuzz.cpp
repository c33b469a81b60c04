// The INI reader and editor on any text, names and value. A write that is taken must read
// back as the value, leave every other key as it was, and change nothing when made again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/ascii_text.h"
#include "settings/ini_text.h"

using namespace lunacron;

namespace {

constexpr std::size_t kLongestName = 40;
constexpr std::size_t kLongestValue = 300;

bool SameName(std::string_view a, std::string_view b) {
  return EqualsIgnoringAsciiCase(TrimBlanks(a), TrimBlanks(b));
}

// What a read gives for a value as written: blanks around it dropped, one pair of
// matching quotes removed, cut to the longest value a read returns.
std::string AsRead(std::string_view value) {
  value = TrimBlanks(value);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value.substr(0, kMaxIniValueLength));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(kLongestName);
  const std::string key = input.ConsumeRandomLengthString(kLongestName);
  const std::string value = input.ConsumeRandomLengthString(kLongestValue);
  const std::string otherSection = input.ConsumeRandomLengthString(kLongestName);
  const std::string otherKey = input.ConsumeRandomLengthString(kLongestName);
  const std::string text = input.ConsumeRemainingBytesAsString();

  if (FindIniValue(text, otherSection, otherKey).size() > kMaxIniValueLength) std::abort();
  const std::optional<std::string> written = SetIniValue(text, section, key, value);
  if (!written) return 0;  // names or a value that cannot be stored
  if (FindIniValue(*written, section, key) != AsRead(value)) std::abort();
  if (!(SameName(section, otherSection) && SameName(key, otherKey)) &&
      FindIniValue(*written, otherSection, otherKey) != FindIniValue(text, otherSection, otherKey)) {
    std::abort();
  }
  if (SetIniValue(*written, section, key, value) != written) std::abort();
  return 0;
}
