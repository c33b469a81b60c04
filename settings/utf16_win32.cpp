/*
 * Converts between UTF-8 and UTF-16 with two system calls each way, the first to measure the
 * result and the second to fill it.
 */
#include <windows.h>

#include <climits>

#include "settings/utf16.h"

namespace lunacron {

std::wstring Utf16FromUtf8(std::string_view utf8) {
  // The API takes lengths as int and fails on a length of zero, so both cases return empty before
  // the cast.
  if (utf8.empty() || utf8.size() > INT_MAX) return {};
  const int length = static_cast<int>(utf8.size());
  const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(wide), L'\0');
  // With an explicit input length no terminator is written, so the measured size is exactly the
  // text.
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), wide);
  return out;
}

std::string Utf8FromUtf16(std::wstring_view utf16) {
  if (utf16.empty() || utf16.size() > INT_MAX) return {};
  const int length = static_cast<int>(utf16.size());
  const int narrow = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(narrow), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, out.data(), narrow, nullptr, nullptr);
  return out;
}

}  // namespace lunacron
