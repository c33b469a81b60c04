/*
 * Reads files whole and replaces them whole under a lock. EditWholeFile resolves the path to its
 * target, takes a lock named after that target, and only then reads, edits and replaces, so
 * writers that use the same lock work one after another on current bytes. Each step that fails
 * ends the edit before the replacement.
 */
#include "settings/whole_file.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace lunacron {
namespace {

constexpr std::size_t kReadChunkBytes = 64 * 1024;
// Another writer holds the lock only for one write; one that holds it longer has hung.
constexpr std::chrono::seconds kLockPatience{10};
// The waits double from 1 ms: 1, 2, 4, 8, then 16 for each later try.
constexpr std::chrono::milliseconds kFirstLockRetry{1};
constexpr std::chrono::milliseconds kLongestLockRetry{16};

struct PathParts {
  std::string folder;  // with its trailing separator, empty for the working folder
  std::string name;
};

// '/' everywhere, and the system's own separator ('\\' on Windows) too.
constexpr char kSeparators[] = {'/', static_cast<char>(std::filesystem::path::preferred_separator), '\0'};

PathParts SplitPath(const std::string& path) {
  const std::size_t slash = path.find_last_of(kSeparators);
  if (slash == std::string::npos) return {{}, path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// Waits a while for a busy lock, never for ever.
std::unique_ptr<FileLock> LockFor(const std::string& lockPath) {
  const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
  std::chrono::milliseconds retry = kFirstLockRetry;
  for (;;) {
    // Every try makes a new FileLock, and the one that succeeds is returned still held; it lives
    // as long as the caller's pointer.
    auto lock = std::make_unique<FileLock>(lockPath);
    if (lock->status() == FileLock::Status::kHeld) return lock;
    // A failed lock ends the wait at once, while a busy one is retried until the deadline. The
    // check follows the attempt, so at least one try is made.
    if (lock->status() == FileLock::Status::kFailed || std::chrono::steady_clock::now() >= giveUp)
      return nullptr;
    std::this_thread::sleep_for(retry);
    retry = std::min(retry * 2, kLongestLockRetry);
  }
}

}  // namespace

FileContent ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  FileContent content;
  RegularFileReader file(path);
  if (file.status() != RegularFileReader::Status::kOpen) {
    content.status =
        file.status() == RegularFileReader::Status::kMissing ? FileStatus::kMissing : FileStatus::kUnreadable;
    return content;
  }
  // Set ahead of the work so that every early return below reports failure, with no partial bytes
  // in the result.
  content.status = FileStatus::kUnreadable;
  if (file.Size() > maxBytes) return content;
  std::string bytes;
  // The reported size is only a hint for the reservation; the loop reads until a read gives 0
  // bytes.
  bytes.reserve(static_cast<std::size_t>(file.Size()));
  std::string chunk(kReadChunkBytes, '\0');
  for (;;) {
    const std::optional<std::size_t> got = file.Read(chunk.data(), chunk.size());
    if (!got) return content;
    if (*got == 0) break;
    bytes.append(chunk.data(), *got);
    if (bytes.size() > maxBytes) return content;  // grew while being read
  }
  content.status = FileStatus::kRead;
  content.bytes = std::move(bytes);
  content.permissions = file.Permissions();
  return content;
}

bool EditWholeFile(const std::string& path, const WholeFileEdit& edit) {
  const std::optional<std::string> target = WriteTarget(path);
  if (!target) return false;
  const PathParts parts = SplitPath(*target);
  if (parts.name.empty()) return false;
  const std::unique_ptr<FileLock> lock = LockFor(parts.folder + "." + parts.name + ".lock");
  if (!lock) return false;

  // Must come after the lock: bytes read earlier could lack another writer's change, and writing
  // them back would undo it.
  const FileContent file = ReadWholeFile(*target);
  if (file.status == FileStatus::kUnreadable) return false;  // never overwrite what could not be read
  const bool exists = file.status == FileStatus::kRead;
  // Having a write bit set for someone is not enough; MayWrite must agree as well. A missing file
  // skips both tests and is created.
  if (exists && ((file.permissions & kAnyWriteBits) == 0 || !MayWrite(*target))) return false;
  const std::optional<std::string> edited = edit(file);
  if (!edited) return false;
  // An edit that changes nothing succeeds without touching the file.
  if (exists && *edited == file.bytes) return true;
  // The temporary name is fixed, which works because the lock is still held here and keeps other
  // EditWholeFile calls for this target out.
  return ReplaceFileBytes(parts.folder + "." + parts.name + ".tmp", *target, *edited,
                          exists ? std::optional(file.permissions) : std::nullopt);
}

}  // namespace lunacron
