#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "settings/file_system.h"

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
  FilePermissions permissions = 0;  // the permission bits of a file that was read
};

// Reads a regular file whole, when it holds at most `maxBytes`. Never blocks
// on a FIFO or a device.
FileContent ReadWholeFile(const std::string& path, std::size_t maxBytes = kMaxSettingsFileBytes);

// What an edit makes of a file's content; nothing to leave the file alone and fail.
using WholeFileEdit = std::function<std::optional<std::string>(const FileContent&)>;

// Reads the file at `path` (or the file its symbolic link leads to, see
// WriteTarget), edits it and replaces it by the result (ReplaceFileBytes), as one
// step exclusive of every other edit of the file: an advisory lock on the lock
// file ".name.lock" beside it is held from the read to the rename, so that of
// writes at the same moment none is lost. The temporary file is ".name.tmp",
// one name for every writer, so a killed write leaves at most that one behind
// and the next write replaces it. The new file keeps the old one's permissions.
// True without a write when the edit changes nothing. False, with the file as
// it was, when the file cannot be read, is not a regular file, may not be
// written (a file without any write permission bit counts as read-only even
// for root), the edit refuses, the lock stays busy or the write fails.
bool EditWholeFile(const std::string& path, const WholeFileEdit& edit);

}  // namespace lunacron
