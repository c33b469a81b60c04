#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lunacron {

// The longest value a read returns: the profile functions' 255-character
// buffer less its terminating zero.
inline constexpr std::size_t kMaxIniValueLength = 254;

// INI text in memory, read and edited the way GetPrivateProfileStringA and
// WritePrivateProfileStringA do it:
// - a line is ended by LF, CR LF or CR, the last one by the end of the text;
// - "[name]" opens a section (blanks inside the brackets dropped, anything
//   after the first ']' ignored); "key=value" holds a value; a line whose
//   first non-blank character is ';' is a comment; any other line is no key;
// - section and key names match in any ASCII letter case, and only the first
//   section of a name and the first key of a name in it count;
// - a UTF-8 byte order mark at the start is skipped.

// The value of `key` in `section`: blanks around it dropped, a NUL ending it,
// one pair of matching quotes (" or ') removed, cut to kMaxIniValueLength.
// Empty when the section or the key is missing.
std::string FindIniValue(std::string_view text, std::string_view section, std::string_view key);

// The text with `key` in `section` set to `value`. An existing key keeps its
// line up to the value (up to its '=' when `value` begins with a blank); only
// the value changes, every other byte stays, and the same write twice changes
// nothing the second time. A new
// key goes after the last non-blank line of its section; a new section goes
// at the end, "[section]" and "key=value" each ended with the file's own line
// end (CR LF in a file that has none). Nothing when the names or the value
// cannot be stored as one line that reads back as this key: a line break or
// NUL anywhere, an empty key, '=' in the key or ']' in the section, a key
// starting with ';' or '['.
std::optional<std::string> SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                                       std::string_view value);

}  // namespace lunacron
