// The file layer on Windows: wide paths at the edge, only files on disk read,
// the write flushed and moved over the old file, the executable's path from the loader.
#include <windows.h>

#include <string>

#include "settings/file_system.h"
#include "settings/path_text.h"
#include "settings/utf16.h"

namespace lunacron {
namespace {

// Bounds a single read or write, so that a size_t length always fits the DWORD that the calls
// take.
constexpr DWORD kWriteChunkBytes = 64 * 1024;
constexpr DWORD kFirstPathBuffer = MAX_PATH;
constexpr DWORD kLongestPath = 1 << 16;
// The read-only attribute, as permission bits.
constexpr FilePermissions kReadWrite = 0666;
// Has none of kAnyWriteBits, while kReadWrite has all of them, so a test against that mask works
// as it does with POSIX permissions.
constexpr FilePermissions kReadOnly = 0444;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Handles are kept as integers so that the shared header needs no Windows types.
// INVALID_HANDLE_VALUE is -1, the same as the members' initial value.
HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
std::intptr_t FromHandle(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

// Closes its handle on every early return. Release hands the handle to an object that keeps it
// longer and leaves this one empty.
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
  HANDLE Release() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }
  // Release empties the member before the close, so the destructor does not close the handle a
  // second time.
  bool Close() { return CloseHandle(Release()) != 0; }

 private:
  HANDLE handle_;
};

// 150000 bytes go out as 65536, 65536 and 18928. A call that succeeds but writes nothing counts as
// a failure, since the loop would otherwise never end.
bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > kWriteChunkBytes ? kWriteChunkBytes : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// The second code stands for a missing folder on the way to the file.
bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

}  // namespace

RegularFileReader::RegularFileReader(const std::string& path) {
  FileHandle file(CreateFileW(Utf16FromUtf8(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    // The error code has to be read before another system call replaces it.
    status_ = IsMissing(GetLastError()) ? Status::kMissing : Status::kRefused;  // a folder is refused
    return;
  }
  status_ = Status::kRefused;
  BY_HANDLE_FILE_INFORMATION information{};
  // Only a file on disk: never a pipe, a console or a device.
  if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &information) ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return;
  }
  // The size comes in two 32-bit halves; high 1 and low 5 make 4294967301. The cast comes before
  // the shift, which would otherwise not fit in 32 bits.
  size_ = (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
  permissions_ = (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? kReadOnly : kReadWrite;
  // Ownership moves only after every check has passed; until then the local object closes the
  // file.
  handle_ = FromHandle(file.Release());
  status_ = Status::kOpen;
}

RegularFileReader::~RegularFileReader() {
  if (status_ == Status::kOpen) CloseHandle(AsHandle(handle_));
}

// Delivers at most 65536 bytes however large the buffer is, so callers go on until they get 0.
std::optional<std::size_t> RegularFileReader::Read(char* buffer, std::size_t capacity) {
  if (status_ != Status::kOpen) return std::nullopt;
  const DWORD wanted = capacity > kWriteChunkBytes ? kWriteChunkBytes : static_cast<DWORD>(capacity);
  DWORD got = 0;
  if (!ReadFile(AsHandle(handle_), buffer, wanted, &got, nullptr)) return std::nullopt;
  return got;
}

FileLock::FileLock(const std::string& path) {
  // Sharing is fully open, so that a second process gets past this call and the lock alone decides
  // who holds the file. OPEN_ALWAYS creates the file when it is missing.
  FileHandle file(CreateFileW(Utf16FromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid() || GetFileType(file.get()) != FILE_TYPE_DISK) return;
  OVERLAPPED start{};
  // Locks one byte at offset 0, which the zeroed OVERLAPPED gives. A range may lie beyond the end
  // of a file, so an empty file can be locked too.
  if (!LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
    status_ = GetLastError() == ERROR_LOCK_VIOLATION ? Status::kBusy : Status::kFailed;
    return;
  }
  handle_ = FromHandle(file.Release());
  status_ = Status::kHeld;
}

FileLock::~FileLock() {
  if (status_ == Status::kHeld) CloseHandle(AsHandle(handle_));  // closing releases the lock
}

// Links are rare on Windows and need rights to make; the write goes to the path as given.
std::optional<std::string> WriteTarget(const std::string& path) { return path; }

bool MayWrite(const std::string& path) {
  // Goes by the read-only attribute; a path that cannot be queried gives false.
  const DWORD attributes = GetFileAttributesW(Utf16FromUtf8(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_READONLY);
}

// Permissions are the folder's on Windows: the new file inherits its ACL, and
// ReplaceFileW keeps the old file's attributes and ACL.
bool ReplaceFileBytes(const std::string& temporary, const std::string& target, std::string_view bytes,
                      std::optional<FilePermissions>) {
  const std::wstring wideTemporary = Utf16FromUtf8(temporary);
  const std::wstring wideTarget = Utf16FromUtf8(target);
  auto create = [&] {
    // A share mode of 0 keeps others from opening the half-written file, and CREATE_NEW fails on
    // an existing one, so that a leftover is noticed.
    return CreateFileW(wideTemporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
  };
  HANDLE created = create();
  // One more attempt follows the removal; if that fails as well, the target has not been touched.
  if (created == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) {
    // Left by a write that was killed half-way.
    DeleteFileW(wideTemporary.c_str());
    created = create();
  }
  FileHandle file(created);
  if (!file.Valid()) return false;
  const bool written = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
  // Close runs first, whatever became of the write: the file was opened without sharing, so it
  // could be neither moved nor deleted while this handle is open.
  bool replaced = file.Close() && written;
  if (replaced) {
    // ReplaceFileW needs an existing target, so the first write of a file falls through to the
    // move. MOVEFILE_WRITE_THROUGH makes that call return only once the move has reached the disk.
    replaced = ReplaceFileW(wideTarget.c_str(), wideTemporary.c_str(), nullptr,
                            REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) ||
               MoveFileExW(wideTemporary.c_str(), wideTarget.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  }
  if (!replaced) DeleteFileW(wideTemporary.c_str());
  return replaced;
}

PathKind KindOfPath(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Utf16FromUtf8(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::kNone;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PathKind::kFolder;
  return (attributes & FILE_ATTRIBUTE_DEVICE) ? PathKind::kOther : PathKind::kFile;
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty()) return false;
  if (KindOfPath(folder) == PathKind::kFolder) return true;
  const std::string parent = ParentFolder(folder);
  // The parent's result is not checked, because creating the folder below fails without it. The
  // final look at the path also accepts a folder that was there already or was made by another
  // process.
  if (!parent.empty() && parent != folder) MakeFolders(parent);
  return CreateDirectoryW(Utf16FromUtf8(folder).c_str(), nullptr) || KindOfPath(folder) == PathKind::kFolder;
}

bool RemoveFile(const std::string& path) {
  // The error code is read only when the deletion failed; a missing parent folder counts as
  // removed too.
  return DeleteFileW(Utf16FromUtf8(path).c_str()) || IsMissing(GetLastError());
}

std::string ExecutablePath() {
  // MAX_PATH is 260, so the sizes tried are 260, 520 and so on up to 33280, the last doubling
  // within the limit.
  for (DWORD size = kFirstPathBuffer; size <= kLongestPath; size *= 2) {
    std::wstring buffer(size, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length == 0) return {};
    // A path that was cut reports the full buffer size as its length, so only a smaller length
    // proves that it is whole.
    if (length < size) return Utf8FromUtf16(std::wstring_view(buffer.data(), length));
  }
  return {};
}

}  // namespace lunacron
