// The settings file layer on Windows: wide paths at the edge, the write
// flushed and moved over the old file, the executable's path from the loader.
#include <windows.h>

#include <string>

#include "settings/ini_path.h"
#include "settings/utf16.h"
#include "settings/whole_file.h"

namespace lunacron {
namespace {

constexpr DWORD kReadChunkBytes = 64 * 1024;
constexpr DWORD kFirstPathBuffer = MAX_PATH;
constexpr DWORD kLongestPath = 1 << 16;

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (Valid()) CloseHandle(handle_);
  }
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > kReadChunkBytes ? kReadChunkBytes : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

std::size_t LastSeparator(const std::wstring& path) { return path.find_last_of(L"\\/"); }

}  // namespace

FileContent ReadWholeFile(const std::string& path) {
  FileContent content;
  const std::wstring wide = Utf16FromUtf8(path);
  FileHandle file(CreateFileW(wide.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    content.status = IsMissing(GetLastError()) ? FileStatus::kMissing : FileStatus::kUnreadable;
    return content;
  }
  content.status = FileStatus::kUnreadable;
  LARGE_INTEGER size{};
  // Only a file on disk: never a pipe, a console or a device.
  if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size) ||
      static_cast<unsigned long long>(size.QuadPart) > kMaxSettingsFileBytes) {
    return content;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  char chunk[kReadChunkBytes];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr)) return content;
    if (got == 0) break;
    bytes.append(chunk, got);
    if (bytes.size() > kMaxSettingsFileBytes) return content;  // grew while being read
  }
  content.status = FileStatus::kRead;
  content.bytes = std::move(bytes);
  return content;
}

// Permissions are the folder's on Windows: the new file inherits its ACL, and
// ReplaceFileW keeps the old file's attributes and ACL.
bool ReplaceWholeFile(const std::string& path, std::string_view bytes, std::optional<mode_t>) {
  const std::wstring target = Utf16FromUtf8(path);
  const std::size_t separator = LastSeparator(target);
  const std::wstring name = separator == std::wstring::npos ? target : target.substr(separator + 1);
  if (name.empty()) return false;
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  const std::wstring prefix =
      separator == std::wstring::npos ? std::wstring() : target.substr(0, separator + 1);
  const std::wstring temporary =
      prefix + L"." + name + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";

  auto create = [&] {
    return CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
  };
  HANDLE created = create();
  if (created == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) {
    // Left by an earlier process of the same id that was killed mid-write.
    DeleteFileW(temporary.c_str());
    created = create();
  }
  FileHandle file(created);
  if (!file.Valid()) return false;
  const bool written = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
  bool replaced = file.Close() && written;
  if (replaced) {
    replaced =
        ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr) ||
        MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  }
  if (!replaced) DeleteFileW(temporary.c_str());
  return replaced;
}

std::string ExecutablePath() {
  for (DWORD size = kFirstPathBuffer; size <= kLongestPath; size *= 2) {
    std::wstring buffer(size, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length == 0) return {};
    if (length < size) return Utf8FromUtf16(std::wstring_view(buffer.data(), length));
  }
  return {};
}

}  // namespace lunacron
