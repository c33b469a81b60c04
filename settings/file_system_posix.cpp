/*
 * Carries out the file operations with POSIX calls, and finds the executable through /proc.
 * Readers and locks check the kind of file on the open descriptor and keep that descriptor until
 * they are destroyed. ReplaceFileBytes renames over the target without following links, so a
 * caller that wants a symbolic link to survive must pass its path through WriteTarget first. Every
 * descriptor is opened close-on-exec, so that no program started meanwhile inherits a file or
 * holds on to a lock.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include "settings/file_system.h"
#include "settings/path_text.h"

namespace lunacron {
namespace {

// Strips the file type from st_mode: 0100644 becomes 0644.
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFilePermissions = 0666;  // less the umask
constexpr mode_t kPrivatePermissions = 0600;
constexpr std::string_view kDeletedSuffix = " (deleted)";  // the kernel's mark of a replaced executable
constexpr std::size_t kFirstPathBuffer = 256;
constexpr std::size_t kLongestPath = 1 << 16;

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Lets the caller see an error reported only at the close. The member is cleared first, so that
  // the destructor does not close the same number again, which could by then belong to another
  // file.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// One write may take fewer bytes than offered: if 4096 of 10000 go out, the loop goes on with the
// remaining 5904. A call interrupted by a signal is repeated.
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

// "/a/b" gives "/a", "/a" gives "/", and a bare name gives "." for the current folder.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is an entry in the folder, so it lasts through a power cut only once the folder is
// flushed too. Failure is ignored, since the new file is already in place by then.
void SyncFolder(const std::string& folder) {
  const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

RegularFileReader::RegularFileReader(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // ENOTDIR means that a part of the path above the name is not a folder, so no such file can
    // exist.
    status_ = errno == ENOENT || errno == ENOTDIR ? Status::kMissing : Status::kRefused;
    return;
  }
  status_ = Status::kRefused;
  if (!S_ISREG(info.st_mode)) return;  // never opened, so a device sees no open
  // Non-blocking, so that a FIFO put there since cannot stop the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) status_ = Status::kMissing;
    return;
  }
  // The path may have come to name something else since the stat, so the kind, size and
  // permissions are taken from the file that was really opened.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return;
  }
  handle_ = fd;
  size_ = static_cast<std::uint64_t>(info.st_size);
  permissions_ = info.st_mode & kPermissionBits;
  status_ = Status::kOpen;
}

RegularFileReader::~RegularFileReader() {
  if (handle_ >= 0) ::close(Descriptor(handle_));
}

// May deliver fewer bytes than asked for before the end is reached, so callers go on until they
// get 0.
std::optional<std::size_t> RegularFileReader::Read(char* buffer, std::size_t capacity) {
  if (status_ != Status::kOpen) return std::nullopt;
  for (;;) {
    const ssize_t got = ::read(Descriptor(handle_), buffer, capacity);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::nullopt;
  }
}

FileLock::FileLock(const std::string& path) {
  // O_NOFOLLOW makes the open fail when the name itself is a symbolic link, which leaves the
  // status at kFailed.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                        kPrivatePermissions);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return;
  }
  int locked;
  do {
    // flock ties the lock to this one open of the file, so a second FileLock in the same process
    // is turned away as well.
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    // errno is read before the close, which may overwrite it.
    status_ = errno == EWOULDBLOCK ? Status::kBusy : Status::kFailed;
    ::close(fd);
    return;
  }
  handle_ = fd;
  status_ = Status::kHeld;
}

FileLock::~FileLock() {
  if (handle_ >= 0) ::close(Descriptor(handle_));  // closing releases the lock
}

std::optional<std::string> WriteTarget(const std::string& path) {
  struct stat info {};
  // lstat looks at the link itself, where stat would already follow it.
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return path;  // the write creates it
    return std::nullopt;
  }
  if (!S_ISLNK(info.st_mode)) return path;
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return std::nullopt;  // a dangling link: do not replace the link by a file
  // realpath has followed the whole chain of links, so these tests apply to the final file.
  if (::stat(resolved.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
    return std::nullopt;
  }
  return std::string(resolved.get());
}

// AT_EACCESS tests with the effective user, the one a later open is judged by.
bool MayWrite(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

bool ReplaceFileBytes(const std::string& temporary, const std::string& target, std::string_view bytes,
                      std::optional<FilePermissions> permissions) {
  constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  // Where permissions are given, the file starts out private and gets them by fchmod, which the
  // umask does not touch; nobody else can open it while it is being filled.
  const mode_t createPermissions = permissions ? kPrivatePermissions : kNewFilePermissions;
  int raw = ::open(temporary.c_str(), kCreateFlags, createPermissions);
  if (raw < 0 && errno == EEXIST) {
    // Left by a write that was killed half-way.
    ::unlink(temporary.c_str());
    raw = ::open(temporary.c_str(), kCreateFlags, createPermissions);
  }
  if (raw < 0) return false;
  FileDescriptor fd(raw);
  // The flush must come before the rename, or a power cut could leave the target's name on a file
  // whose bytes never reached the disk.
  const bool written = WriteAll(fd.get(), bytes) &&
                       (!permissions || ::fchmod(fd.get(), static_cast<mode_t>(*permissions)) == 0) &&
                       ::fsync(fd.get()) == 0;
  // Close stands first so that it runs even after a failed write, and the rename happens only when
  // everything before it succeeded.
  if (!fd.Close() || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(FolderOf(target));
  return true;
}

PathKind KindOfPath(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return PathKind::kNone;
  if (S_ISREG(info.st_mode)) return PathKind::kFile;
  return S_ISDIR(info.st_mode) ? PathKind::kFolder : PathKind::kOther;
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty()) return false;
  if (KindOfPath(folder) == PathKind::kFolder) return true;
  const std::string parent = ParentFolder(folder);
  // With only "/a" there, "/a/b/c" first makes "/a/b" through this call. Its result is not needed,
  // because the mkdir below fails if the parent is still missing. The comparison ends the
  // recursion where a folder is its own parent.
  if (!parent.empty() && parent != folder) MakeFolders(parent);
  // The second look accepts a folder that another process made in the meantime.
  return ::mkdir(folder.c_str(), 0777) == 0 || KindOfPath(folder) == PathKind::kFolder;  // less the umask
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

std::string ExecutablePath() {
  for (std::size_t size = kFirstPathBuffer; size <= kLongestPath; size *= 2) {
    std::vector<char> buffer(size);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    // readlink neither ends the text with a null nor reports that it was cut, so a full buffer
    // counts as too short and is doubled.
    if (static_cast<std::size_t>(length) < buffer.size()) {
      std::string path(buffer.data(), static_cast<std::size_t>(length));
      // "/opt/app (deleted)" becomes "/opt/app", unless a file really bears the longer name.
      if (path.ends_with(kDeletedSuffix) && !Exists(path)) path.resize(path.size() - kDeletedSuffix.size());
      return path;
    }
  }
  return {};
}

}  // namespace lunacron
