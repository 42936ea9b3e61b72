#include "base/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/file_io_parts.h"

namespace strato {

const char* const file_io::kSeparators = "/";

using file_io::baseName;
using file_io::fileError;
using file_io::isTemporaryName;
using file_io::tempPrefix;

namespace {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Moves from to to, failing with EEXIST when to exists.
int renameNoReplace(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without renameat2: a hard link is created only when the name is free.
  if (::link(from, to) != 0) return errno;
  ::unlink(from);
  return 0;
}

// Creates the temporary file (mode 0600) and takes an exclusive lock on it.
// A file that a concurrent save removed between the two steps is made anew.
// Gives 0 or the errno.
int createLockedTemporary(const std::string& pathPrefix, int& fd, std::string& tempPath) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string temp = pathPrefix + "XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    tempPath = name.data();
    if (::flock(fd, LOCK_EX) != 0) {
      int code = errno;
      ::unlink(tempPath.c_str());
      ::close(fd);
      return code;
    }
    struct stat mine {};
    struct stat named {};
    if (::fstat(fd, &mine) == 0 && ::lstat(tempPath.c_str(), &named) == 0 && mine.st_dev == named.st_dev &&
        mine.st_ino == named.st_ino) {
      return 0;
    }
    ::close(fd);
  }
  fd = -1;
  return EAGAIN;
}

// Removes the temporary files that earlier saves of the same file left
// behind when they were killed: those that no live save holds locked. They
// may hold whole tokens, so they must not stay. Best effort.
void removeAbandonedTemporaries(const std::string& dir, const std::string& prefix) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  std::vector<std::string> abandoned;
  while (const dirent* entry = ::readdir(d)) {
    if (isTemporaryName(entry->d_name, prefix)) abandoned.emplace_back(entry->d_name);
  }
  ::closedir(d);
  for (const auto& name : abandoned) {
    const std::string path = dir + "/" + name;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    struct stat named {};
    // Locked: a save in progress. Otherwise removed, if the name still
    // names the file that was locked (a save that just renamed it away has
    // given the name up).
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
      ::unlink(path.c_str());
    }
    ::close(fd);
  }
}

void syncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);  // best effort: the rename is already visible
    ::close(fd);
  }
}

}  // namespace

std::pair<std::string, Error> readFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {std::string(), fileError("open", path, errno)};
  std::string out;
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int code = errno;
      ::close(fd);
      return {std::string(), fileError("read", path, code)};
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return {std::move(out), nullptr};
}

namespace {

struct Descriptor {
  int fd;
  ~Descriptor() { ::close(fd); }
};

// Opens path for reading without blocking on a pipe or a device before it is
// known what it is. -1 and errno on failure.
int openForRead(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); }

// The rest of a read of an open regular file.
RegularFileRead readOpenedFile(const std::string& path, int fd, const struct stat& st, std::size_t maxBytes) {
  using Problem = RegularFileRead::Problem;
  if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    return file_io::readRefused(path, Problem::TooLarge);
  }
  RegularFileRead out;
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return file_io::readFailed(path, "read", errno);
    }
    if (n == 0) break;
    out.bytes.append(buf, static_cast<std::size_t>(n));
    // A file that grew while being read.
    if (out.bytes.size() > maxBytes) return file_io::readRefused(path, Problem::TooLarge);
  }
  return out;
}

// The rest of a read of an open pipe (non-blocking), up to its end. A FIFO
// opened before any writer has opened it reads as ended, so the descriptor
// is polled first: poll tells nothing until a writer has come and written,
// or has come and gone.
RegularFileRead readOpenedPipe(const std::string& path, int fd, std::size_t maxBytes,
                               std::chrono::milliseconds wait) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + wait;
  RegularFileRead out;
  char buf[8192];
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      out.problem = RegularFileRead::Problem::CannotRead;
      out.error = file_io::pipeTimeoutError(path, wait, !out.bytes.empty());
      out.bytes.clear();
      return out;
    }
    pollfd ready{fd, POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 1000)));
    if (polled < 0 && errno != EINTR) return file_io::readFailed(path, "poll", errno);
    if (polled <= 0) continue;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return file_io::readFailed(path, "read", errno);
    }
    if (n == 0) return out;
    out.bytes.append(buf, static_cast<std::size_t>(n));
    if (out.bytes.size() > maxBytes) return file_io::readRefused(path, RegularFileRead::Problem::TooLarge);
  }
}

}  // namespace

RegularFileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
  int fd = openForRead(path);
  if (fd < 0) return file_io::readFailed(path, "open", errno);
  Descriptor closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return file_io::readFailed(path, "stat", errno);
  if (!S_ISREG(st.st_mode)) return file_io::readRefused(path, RegularFileRead::Problem::NotRegular);
  return readOpenedFile(path, fd, st, maxBytes);
}

RegularFileRead readFileOrPipe(const std::string& path, std::size_t maxBytes, std::chrono::milliseconds pipeWait) {
  int fd = openForRead(path);
  if (fd < 0) return file_io::readFailed(path, "open", errno);
  Descriptor closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return file_io::readFailed(path, "stat", errno);
  if (S_ISREG(st.st_mode)) return readOpenedFile(path, fd, st, maxBytes);
  if (S_ISFIFO(st.st_mode)) return readOpenedPipe(path, fd, maxBytes, pipeWait);
  return file_io::readRefused(path, RegularFileRead::Problem::NotRegular);
}

Error makeDirectories(const std::string& path, mode_t mode) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    return S_ISDIR(st.st_mode) ? nullptr : fileError("mkdir", path, ENOTDIR);
  }
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  std::string parent = parentDirectory(trimmed);
  if (parent != trimmed && parent != "." && parent != "/") {
    if (Error err = makeDirectories(parent, mode)) return err;
  }
  if (::mkdir(trimmed.c_str(), mode) != 0) {
    int code = errno;
    // Someone else may have made it meanwhile.
    if (::stat(trimmed.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return nullptr;
    return fileError("mkdir", path, code);
  }
  return nullptr;
}

bool pathExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

Error writeFileAtomically(const std::string& path, std::string_view bytes, mode_t mode, bool replaceExisting) {
  std::string target = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
      target = resolved;
      ::free(resolved);
    }
  }
  std::optional<struct stat> existing;
  if (::stat(target.c_str(), &st) == 0) {
    if (!replaceExisting) return fileError("open", path, EEXIST);
    if (S_ISDIR(st.st_mode)) return fileError("open", path, EISDIR);
    // The rename would put a file in the place of a pipe or a device.
    if (!S_ISREG(st.st_mode)) return notRegularFileError("open", path);
    mode = st.st_mode & 07777;
    existing = st;
  }

  const std::string dir = parentDirectory(target);
  const std::string prefix = tempPrefix(target);
  removeAbandonedTemporaries(dir, prefix);

  int fd = -1;
  std::string tempPath;
  if (int code = createLockedTemporary(dir + "/" + prefix, fd, tempPath); code != 0) return fileError("open", path, code);

  // The lock on the temporary file is held until the rename is done, so that
  // a concurrent save never takes it for an abandoned one.
  auto fail = [&](const char* op, int code) {
    ::unlink(tempPath.c_str());
    ::close(fd);
    return fileError(op, path, code);
  };
  // The new file takes the old one's owner and group where this process may
  // give them (a save run with more rights than the file's owner must not
  // take the file from them), then its mode.
  if (existing && (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid())) {
    if (::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
      // At least the group, when the process belongs to it.
      int ignored = ::fchown(fd, static_cast<uid_t>(-1), existing->st_gid);
      (void)ignored;
    }
  }
  if (::fchmod(fd, mode) != 0) return fail("chmod", errno);
  if (!writeAll(fd, bytes)) return fail("write", errno);
  if (::fsync(fd) != 0) return fail("sync", errno);

  if (replaceExisting) {
    if (::rename(tempPath.c_str(), target.c_str()) != 0) return fail("rename", errno);
  } else if (int code = renameNoReplace(tempPath.c_str(), target.c_str()); code != 0) {
    return fail("open", code);
  }
  // The data reached the disk at fsync; closing only drops the lock.
  ::close(fd);
  syncDirectory(dir);
  return nullptr;
}

Error file_io::openLockFile(const std::string& path, mode_t mode, LockHandle& out) {
  // Not blocking on a pipe before it is known to be a file.
  int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode);
  if (fd < 0) return fileError("open", path, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int code = errno;
    ::close(fd);
    return fileError("stat", path, code);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return notRegularFileError("open", path);
  }
  out = LockHandle{fd, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  return nullptr;
}

Error file_io::tryLockHandle(const std::string& path, const LockHandle& lock, bool& taken) {
  // flock, not fcntl: its lock belongs to the open file, so that closing
  // another descriptor of the same file does not drop it.
  taken = false;
  while (::flock(static_cast<int>(lock.handle), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return nullptr;
    if (errno != EINTR) return fileError("lock", path, errno);
  }
  taken = true;
  return nullptr;
}

void file_io::closeLockFile(const LockHandle& lock) { ::close(static_cast<int>(lock.handle)); }

}  // namespace strato
