#include "settings/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "settings/ini_path.h"

namespace lunacron {
namespace {

constexpr std::string_view kDeletedSuffix = " (deleted)";  // the kernel's mark of a replaced executable
constexpr std::size_t kFirstPathBuffer = 256;
constexpr std::size_t kLongestPath = 1 << 16;
constexpr std::size_t kReadChunkBytes = 64 * 1024;
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFilePermissions = 0666;  // less the umask
constexpr mode_t kPrivatePermissions = 0600;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a symbolic link names; the path itself for anything else.
std::optional<std::string> ResolvedTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return std::nullopt;  // a dangling link: do not replace the link by a file
  return std::string(resolved.get());
}

void SyncFolder(const std::string& folder) {
  const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

FileContent ReadWholeFile(const std::string& path) {
  FileContent content;
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) {
    content.status = errno == ENOENT ? FileStatus::kMissing : FileStatus::kUnreadable;
    return content;
  }
  content.status = FileStatus::kUnreadable;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::size_t>(info.st_size) > kMaxSettingsFileBytes) {
    return content;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[kReadChunkBytes];
  for (;;) {
    const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return content;
    }
    if (got == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
    if (bytes.size() > kMaxSettingsFileBytes) return content;  // grew while being read
  }
  content.status = FileStatus::kRead;
  content.bytes = std::move(bytes);
  content.permissions = info.st_mode & kPermissionBits;
  return content;
}

bool ReplaceWholeFile(const std::string& path, std::string_view bytes, std::optional<mode_t> permissions) {
  const std::optional<std::string> target = ResolvedTarget(path);
  if (!target) return false;
  const std::size_t slash = target->rfind('/');
  const std::string name = slash == std::string::npos ? *target : target->substr(slash + 1);
  if (name.empty()) return false;
  const std::string folder = FolderOf(*target);
  const std::string prefix = slash == std::string::npos ? std::string() : target->substr(0, slash + 1);
  const std::string temporary = prefix + "." + name + "." + std::to_string(::getpid()) + ".tmp";

  constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  const mode_t createPermissions = permissions ? kPrivatePermissions : kNewFilePermissions;
  int raw = ::open(temporary.c_str(), kCreateFlags, createPermissions);
  if (raw < 0 && errno == EEXIST) {
    // Left by an earlier process of the same id that was killed mid-write.
    ::unlink(temporary.c_str());
    raw = ::open(temporary.c_str(), kCreateFlags, createPermissions);
  }
  if (raw < 0) return false;
  FileDescriptor fd(raw);
  const bool written = WriteAll(fd.get(), bytes) && (!permissions || ::fchmod(fd.get(), *permissions) == 0) &&
                       ::fsync(fd.get()) == 0;
  if (!fd.Close() || !written || ::rename(temporary.c_str(), target->c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::string ExecutablePath() {
  for (std::size_t size = kFirstPathBuffer; size <= kLongestPath; size *= 2) {
    std::vector<char> buffer(size);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      std::string path(buffer.data(), static_cast<std::size_t>(length));
      if (path.ends_with(kDeletedSuffix) && !Exists(path)) path.resize(path.size() - kDeletedSuffix.size());
      return path;
    }
  }
  return {};
}

}  // namespace lunacron
