#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lunacron {

// A settings file is small; anything larger is treated as unreadable.
inline constexpr std::size_t kMaxSettingsFileBytes = 64u << 20;

enum class FileStatus {
  kRead,        // bytes hold the whole file
  kMissing,     // no file of that name
  kUnreadable,  // not a regular file, no permission, too large, or an I/O error
};

struct FileContent {
  FileStatus status = FileStatus::kMissing;
  std::string bytes;
  mode_t permissions = 0;  // the permission bits of a file that was read
};

// Reads a regular file whole. Never blocks on a FIFO or a device.
FileContent ReadWholeFile(const std::string& path);

// Replaces the file at `path` (or the file its symbolic link names) by
// `bytes`: writes a temporary file in the same folder, syncs it and renames
// it over the old one, so that the path holds the old or the new bytes at
// every moment, whatever kills the process. The new file gets `permissions`,
// or 0666 less the umask when none are given. False on any failure, with the
// old file untouched and no temporary file left behind. One write at a time
// per process: the temporary file is named after the process id.
bool ReplaceWholeFile(const std::string& path, std::string_view bytes, std::optional<mode_t> permissions);

}  // namespace lunacron
