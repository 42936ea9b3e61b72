#include "base/file_io.h"

#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "base/file_io_parts.h"
#include "base/win32/wide.h"

// Paths are UTF-8 and reach the system as UTF-16. Windows has no permission
// bits: the modes of the interface are not applied, files and directories get
// the access rights their directory passes on.

namespace strato {

const char* const file_io::kSeparators = "\\/";

using file_io::baseName;
using file_io::fileError;
using file_io::isTemporaryName;
using file_io::tempPrefix;

namespace {

int lastErrno() { return win32::errnoOf(::GetLastError()); }

// Closes a handle when it goes out of scope.
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() { close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }
  // Gives the handle up without closing it.
  void release() { h_ = INVALID_HANDLE_VALUE; }
  bool close() {
    if (h_ == INVALID_HANDLE_VALUE) return true;
    BOOL done = ::CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
    return done != 0;
  }

 private:
  HANDLE h_;
};

DWORD attributesOf(const std::string& path) { return ::GetFileAttributesW(win32::widen(path).c_str()); }

bool isDirectory(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Whether a path is a file on a disk, or nothing yet: not a pipe, the
// console or another device. A path that cannot be opened to ask counts as
// one; the save then fails on it by itself.
bool isDiskFile(const std::string& path) {
  Handle file(::CreateFileW(win32::widen(path).c_str(), FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  return !file.ok() || ::GetFileType(file.get()) == FILE_TYPE_DISK;
}

bool isRoot(const std::string& path) {
  // "C:", "C:\", "\", "\\server\share" are not made.
  return path.empty() || path == "/" || path == "\\" || (path.size() <= 3 && path.size() >= 2 && path[1] == ':') ||
         ((path.starts_with("\\\\") || path.starts_with("//")) &&
          path.find_first_of(file_io::kSeparators, 2) == path.find_last_of(file_io::kSeparators));
}

std::string temporaryName(const std::string& dir, const std::string& prefix) {
  static std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::GetCurrentProcessId())};
  static const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string suffix;
  for (int i = 0; i < 6; ++i) suffix += digits[random() % 36];
  return dir + "\\" + prefix + suffix;
}

// Removes the temporary files that earlier saves of the same file left
// behind when they were killed. They may hold whole tokens, so they must not
// stay. A save in progress keeps its file open without sharing, so that the
// removal fails for it. Best effort.
void removeAbandonedTemporaries(const std::string& dir, const std::string& prefix) {
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileExW(win32::widen(dir + "\\" + prefix + "*").c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  std::vector<std::string> abandoned;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    std::string name = win32::narrow(found.cFileName);
    if (isTemporaryName(name, prefix)) abandoned.push_back(std::move(name));
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  for (const auto& name : abandoned) ::DeleteFileW(win32::widen(dir + "\\" + name).c_str());
}

}  // namespace

std::pair<std::string, Error> readFile(const std::string& path) {
  Handle file(::CreateFileW(win32::widen(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.ok()) {
    int code = lastErrno();
    // Opening a directory is refused with "access denied"; say what it is.
    if (code == EACCES && isDirectory(attributesOf(path))) code = EISDIR;
    return {std::string(), fileError("open", path, code)};
  }
  std::string out;
  char buf[8192];
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(file.get(), buf, sizeof buf, &n, nullptr)) {
      return {std::string(), fileError("read", path, lastErrno())};
    }
    if (n == 0) break;
    out.append(buf, n);
  }
  return {std::move(out), nullptr};
}

RegularFileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
  using Problem = RegularFileRead::Problem;
  using file_io::readFailed;
  using file_io::readRefused;
  // A directory cannot be opened for reading here: it is no regular file.
  if (isDirectory(attributesOf(path))) return readRefused(path, Problem::NotRegular);
  Handle file(::CreateFileW(win32::widen(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.ok()) return readFailed(path, "open", lastErrno());
  // Pipes and character devices (the console, "NUL") are no files.
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) return readRefused(path, Problem::NotRegular);
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) return readFailed(path, "stat", lastErrno());
  if (size.QuadPart < 0 || static_cast<std::uint64_t>(size.QuadPart) > maxBytes) {
    return readRefused(path, Problem::TooLarge);
  }
  RegularFileRead out;
  char buf[8192];
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(file.get(), buf, sizeof buf, &n, nullptr)) return readFailed(path, "read", lastErrno());
    if (n == 0) break;
    out.bytes.append(buf, n);
    // A file that grew while being read.
    if (out.bytes.size() > maxBytes) return readRefused(path, Problem::TooLarge);
  }
  return out;
}

// The names of pipes that readFileOrPipe reads on POSIX systems do not exist
// here; a named pipe (\\.\pipe\...) is refused with the devices.
RegularFileRead readFileOrPipe(const std::string& path, std::size_t maxBytes, std::chrono::milliseconds) {
  return readRegularFile(path, maxBytes);
}

Error makeDirectories(const std::string& path, mode_t) {
  DWORD attributes = attributesOf(path);
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    return isDirectory(attributes) ? nullptr : fileError("mkdir", path, ENOTDIR);
  }
  // A path that is there but out of reach is named as such: it is no
  // directory to make.
  if (int code = win32::errnoOf(::GetLastError()); code != ENOENT && code != ENOTDIR) {
    return fileError("stat", path, code);
  }
  std::string trimmed = path;
  while (trimmed.size() > 1 && (trimmed.back() == '/' || trimmed.back() == '\\')) trimmed.pop_back();
  std::string parent = parentDirectory(trimmed);
  if (parent != trimmed && parent != "." && !isRoot(parent)) {
    if (Error err = makeDirectories(parent, 0700)) return err;
  }
  if (!::CreateDirectoryW(win32::widen(trimmed).c_str(), nullptr)) {
    int code = lastErrno();
    // Someone else may have made it meanwhile.
    if (isDirectory(attributesOf(trimmed))) return nullptr;
    return fileError("mkdir", path, code);
  }
  return nullptr;
}

bool pathExists(const std::string& path) { return attributesOf(path) != INVALID_FILE_ATTRIBUTES; }

Error writeFileAtomically(const std::string& path, std::string_view bytes, mode_t, bool replaceExisting) {
  DWORD attributes = attributesOf(path);
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (!replaceExisting) return fileError("open", path, EEXIST);
    if (isDirectory(attributes)) return fileError("open", path, EISDIR);
  }
  // The move would put a file in the place of a device (which a name such as
  // "NUL" may stand for without being listed in its directory).
  if (!isDiskFile(path)) return notRegularFileError("open", path);

  const std::string dir = parentDirectory(path);
  const std::string prefix = tempPrefix(path);
  removeAbandonedTemporaries(dir, prefix);

  std::string temp;
  HANDLE created = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
    temp = temporaryName(dir, prefix);
    created = ::CreateFileW(win32::widen(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (created == INVALID_HANDLE_VALUE) return fileError("open", path, lastErrno());
  Handle file(created);
  const std::wstring tempW = win32::widen(temp);

  auto fail = [&](const char* op, int code) {
    file.close();
    ::DeleteFileW(tempW.c_str());
    return fileError(op, path, code);
  };
  while (!bytes.empty()) {
    DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!::WriteFile(file.get(), bytes.data(), chunk, &written, nullptr)) return fail("write", lastErrno());
    bytes.remove_prefix(written);
  }
  if (!::FlushFileBuffers(file.get())) return fail("sync", lastErrno());
  if (!file.close()) return fail("close", lastErrno());

  // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
  DWORD flags = MOVEFILE_WRITE_THROUGH | (replaceExisting ? MOVEFILE_REPLACE_EXISTING : 0);
  if (!::MoveFileExW(tempW.c_str(), win32::widen(path).c_str(), flags)) {
    return fail(replaceExisting ? "rename" : "open", lastErrno());
  }
  return nullptr;
}

// Windows keeps its saves by path (base/file_io.h): the handle is the
// directory's path.
struct file_io::DirectoryHandle {
  std::string path;
};

std::pair<FileAt, Error> openEntry(const std::string& path) {
  return {FileAt{path, baseName(path), std::make_shared<file_io::DirectoryHandle>(parentDirectory(path))}, nullptr};
}

FileAt entryBeside(const FileAt& at, const std::string& name, const std::string& path) {
  return FileAt{path, name, at.directory};
}

std::pair<FileAt, Error> followLinks(FileAt at) { return {std::move(at), nullptr}; }

std::pair<FileAt, Error> resolveFile(const std::string& path) { return openEntry(path); }

RegularFileRead readRegularFileAt(const FileAt& at, std::size_t maxBytes) {
  return readRegularFile(at.path, maxBytes);
}

Error writeFileAt(const FileAt& at, std::string_view bytes, mode_t mode, const FileIdentity* replacing,
                  FileIdentity* written) {
  if (written != nullptr) *written = FileIdentity{};
  return writeFileAtomically(at.path, bytes, mode, replacing != nullptr);
}

Error file_io::openLockFile(const FileAt& at, mode_t, LockHandle& out) {
  const std::string& path = at.path;
  if (isDirectory(attributesOf(path))) return fileError("open", path, EISDIR);
  HANDLE opened = ::CreateFileW(win32::widen(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return fileError("open", path, lastErrno());
  Handle file(opened);
  if (::GetFileType(opened) != FILE_TYPE_DISK) return notRegularFileError("open", path);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(opened, &info)) return fileError("stat", path, lastErrno());
  out = LockHandle{reinterpret_cast<std::intptr_t>(opened), info.dwVolumeSerialNumber,
                   (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
  file.release();
  return nullptr;
}

Error file_io::tryLockHandle(const std::string& path, const LockHandle& lock, bool& taken) {
  OVERLAPPED at{};
  taken = ::LockFileEx(reinterpret_cast<HANDLE>(lock.handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                       1, 0, &at) != 0;
  // Held through another handle, of this process or another.
  if (taken || ::GetLastError() == ERROR_LOCK_VIOLATION) return nullptr;
  return fileError("lock", path, lastErrno());
}

void file_io::closeLockFile(const LockHandle& lock) { ::CloseHandle(reinterpret_cast<HANDLE>(lock.handle)); }

}  // namespace strato
