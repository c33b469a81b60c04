#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The file operations that differ between platforms: one source file per
// platform implements them all (file_system_posix.cpp), so that no caller
// holds platform code.

namespace lunacron {

// Permission bits as POSIX has them (0644); another platform maps its own.
using FilePermissions = std::uint32_t;
inline constexpr FilePermissions kAnyWriteBits = 0222;

// A regular file open for reading. Anything else (a FIFO, a device, a folder,
// a link to one) is refused without blocking, so that no such file can hang a
// read or feed it endless bytes; the kind is checked again on the open file.
class RegularFileReader {
 public:
  enum class Status {
    kOpen,
    kMissing,  // no file of that name
    kRefused,  // not a regular file, or no permission
  };

  explicit RegularFileReader(const std::string& path);
  ~RegularFileReader();
  RegularFileReader(const RegularFileReader&) = delete;
  RegularFileReader& operator=(const RegularFileReader&) = delete;

  Status status() const { return status_; }
  // The size and the permission bits at the open.
  std::uint64_t Size() const { return size_; }
  FilePermissions Permissions() const { return permissions_; }
  // Up to `capacity` bytes into `buffer`: how many, 0 at the end, nothing on an error.
  std::optional<std::size_t> Read(char* buffer, std::size_t capacity);

 private:
  Status status_ = Status::kMissing;
  std::intptr_t handle_ = -1;
  std::uint64_t size_ = 0;
  FilePermissions permissions_ = 0;
};

// An exclusive advisory lock on the file at `path`, created when missing, held
// until the object goes. One attempt that never waits: Busy while another
// process (or another lock object) holds it.
class FileLock {
 public:
  enum class Status { kHeld, kBusy, kFailed };

  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  Status status() const { return status_; }

 private:
  Status status_ = Status::kFailed;
  std::intptr_t handle_ = -1;
};

// Where a write to `path` lands: the path itself when it is no symbolic link,
// else the regular file that the link leads to when the user owns it. Nothing
// for a link that leads nowhere or to anything else (another owner's file, a
// device, a folder).
std::optional<std::string> WriteTarget(const std::string& path);

// The user may write the existing file at `path`.
bool MayWrite(const std::string& path);

// Writes `bytes` into a new file at `temporary` (replacing one left there
// before), with `permissions` or, without them, 0666 less the umask; flushes
// it to the disk and renames it over `target`, whose folder is then flushed
// too. So `target` holds the old or the new bytes at every moment, whatever
// ends the process. False on any failure, with `temporary` removed.
bool ReplaceFileBytes(const std::string& temporary, const std::string& target, std::string_view bytes,
                      std::optional<FilePermissions> permissions);

// What is at `path`, links followed; kNone also when it cannot be told.
enum class PathKind { kNone, kFile, kFolder, kOther };
PathKind KindOfPath(const std::string& path);

// Makes the folder and the missing ones above it: true when it is a folder at the end.
bool MakeFolders(const std::string& folder);

// Removes the file at `path`: true when nothing is there at the end.
bool RemoveFile(const std::string& path);

// The running executable's absolute path; empty when it cannot be told.
std::string ExecutablePath();

}  // namespace lunacron
