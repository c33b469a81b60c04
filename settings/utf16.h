#pragma once

#include <string>
#include <string_view>

namespace lunacron {

// UTF-8 inside the program, UTF-16 at the edge of the Windows API. Ill-formed
// input becomes U+FFFD rather than failing.
std::wstring Utf16FromUtf8(std::string_view utf8);
std::string Utf8FromUtf16(std::wstring_view utf16);

}  // namespace lunacron
