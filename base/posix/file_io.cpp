#include "base/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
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

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  Descriptor() = default;
  explicit Descriptor(int f) : fd(f) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

// A directory held open (O_PATH: no right to list it is asked for), so that
// what is read, made or replaced there lands in the directory that was
// opened, with its owner, whatever its path names meanwhile.
struct file_io::DirectoryHandle {
  Descriptor handle;
  struct stat st {};
};

namespace {

using OpenDirectory = file_io::DirectoryHandle;

// Opens the directory at path, relative to the directory at (AT_FDCWD: the
// working directory). Gives 0 or the errno.
int openDirectoryAt(int at, const std::string& path, OpenDirectory& out) {
  out.handle.fd = ::openat(at, path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (out.handle.fd < 0) return errno;
  if (::fstat(out.handle.fd, &out.st) != 0) return errno;
  return 0;
}

int openDirectory(const std::string& path, OpenDirectory& out) { return openDirectoryAt(AT_FDCWD, path, out); }

int directoryOf(const FileAt& at) { return at.directory->handle.fd; }

FileIdentity identityOf(const struct stat& st) {
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                      static_cast<std::uint32_t>(st.st_uid), static_cast<std::uint32_t>(st.st_gid),
                      static_cast<std::uint32_t>(st.st_mode & 07777)};
}

// Gives what this process just made (fd: the new directory, file or
// temporary file of a save) the owner and group it must have: those of the
// directory it was made in, or of the file it replaces. A run with more
// rights than the owner of the home (root through sudo) thus leaves nothing
// there that the owner cannot open, replace or lock. Only root may give a
// file away; when root cannot, the failure is given back, since what it made
// would lock the owner out. Any other user keeps what it made as its own,
// with the group when it belongs to that group.
Error giveOwner(int fd, uid_t owner, gid_t group, const std::string& path) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_uid == owner && st.st_gid == group) return nullptr;
  if (::fchownat(fd, "", owner, group, AT_EMPTY_PATH) == 0) return nullptr;
  const int code = errno;
  if (::geteuid() == 0) return fileError("chown", path, code);
  if (st.st_gid != group) {
    int ignored = ::fchownat(fd, "", static_cast<uid_t>(-1), group, AT_EMPTY_PATH);
    (void)ignored;
  }
  return nullptr;
}

Error giveOwner(int fd, const struct stat& like, const std::string& path) {
  return giveOwner(fd, like.st_uid, like.st_gid, path);
}

// Creates name in the open directory dir, where it must not exist yet,
// opened with flags and made with mode, with the directory's owner. Gives
// the descriptor, or -1 with the failure (EEXIST when the name is taken).
int createOwned(const OpenDirectory& dir, const std::string& name, int flags, mode_t mode, const std::string& path,
                Error& failure) {
  int fd = ::openat(dir.handle.fd, name.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) {
    failure = fileError("open", path, errno);
    return -1;
  }
  if (Error err = giveOwner(fd, dir.st, path)) {
    ::unlinkat(dir.handle.fd, name.c_str(), 0);
    ::close(fd);
    failure = err;
    return -1;
  }
  return fd;
}

// Moves from to to within dir, failing with EEXIST when to exists.
int renameNoReplace(int dir, const char* from, const char* to) {
  if (::renameat2(dir, from, dir, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without renameat2: a hard link is created only when the name is free.
  if (::linkat(dir, from, dir, to, 0) != 0) return errno;
  ::unlinkat(dir, from, 0);
  return 0;
}

// Six random letters or digits, as the names of temporary files end.
int randomSuffix(std::string& out) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[6];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    got += static_cast<std::size_t>(n);
  }
  out.clear();
  for (unsigned char b : bytes) out += kAlphabet[b % (sizeof kAlphabet - 1)];
  return 0;
}

// Creates the temporary file (mode 0600) in dir and takes an exclusive lock
// on it. A file that a concurrent save removed between the two steps is
// made anew. Gives 0 or the errno.
int createLockedTemporary(int dir, const std::string& prefix, int& fd, std::string& tempName) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix;
    if (int code = randomSuffix(suffix); code != 0) return code;
    tempName = prefix + suffix;
    fd = ::openat(dir, tempName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    if (::flock(fd, LOCK_EX) != 0) {
      int code = errno;
      ::unlinkat(dir, tempName.c_str(), 0);
      ::close(fd);
      fd = -1;
      return code;
    }
    struct stat mine {};
    struct stat named {};
    if (::fstat(fd, &mine) == 0 && ::fstatat(dir, tempName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        mine.st_dev == named.st_dev && mine.st_ino == named.st_ino) {
      return 0;
    }
    ::close(fd);
  }
  fd = -1;
  return EAGAIN;
}

// Removes the temporary files that earlier saves of the same file left
// behind in dir when they were killed: those that no live save holds
// locked. They may hold whole tokens, so they must not stay. Best effort.
void removeAbandonedTemporaries(int dir, const std::string& prefix) {
  const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* d = ::fdopendir(listing);
  if (d == nullptr) {
    ::close(listing);
    return;
  }
  std::vector<std::string> abandoned;
  while (const dirent* entry = ::readdir(d)) {
    if (isTemporaryName(entry->d_name, prefix)) abandoned.emplace_back(entry->d_name);
  }
  ::closedir(d);
  for (const auto& name : abandoned) {
    Descriptor fd(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.fd < 0) continue;
    struct stat opened {};
    struct stat named {};
    // Locked: a save in progress. Otherwise removed, if the name still
    // names the file that was locked (a save that just renamed it away has
    // given the name up).
    if (::flock(fd.fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd.fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::fstatat(dir, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino) {
      ::unlinkat(dir, name.c_str(), 0);
    }
  }
}

void syncDirectory(int dir) {
  Descriptor fd(::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.fd >= 0) ::fsync(fd.fd);  // best effort: the rename is already visible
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
  out.identity = identityOf(st);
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

// Makes the directory path (no separator at its end) in its parent, which
// exists, with the parent's owner.
Error makeDirectory(const std::string& path, mode_t mode) {
  const std::string parentPath = parentDirectory(path);
  OpenDirectory parent;
  if (int code = openDirectory(parentPath, parent); code != 0) return fileError("open", parentPath, code);
  const std::string name = baseName(path);
  if (::mkdirat(parent.handle.fd, name.c_str(), mode) != 0) {
    int code = errno;
    struct stat st {};
    // Someone else may have made it meanwhile.
    if (::fstatat(parent.handle.fd, name.c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode)) return nullptr;
    return fileError("mkdir", path, code);
  }
  // What was made, and not what another process may have put in its place.
  Descriptor made(::openat(parent.handle.fd, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (made.fd < 0) return fileError("open", path, errno);
  if (Error err = giveOwner(made.fd, parent.st, path)) {
    ::unlinkat(parent.handle.fd, name.c_str(), AT_REMOVEDIR);
    return err;
  }
  return nullptr;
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

RegularFileRead readRegularFileAt(const FileAt& at, std::size_t maxBytes) {
  if (at.unresolved != 0) return file_io::readFailed(at.path, "open", at.unresolved);
  int fd = ::openat(directoryOf(at), at.name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return file_io::readFailed(at.path, "open", errno);
  Descriptor closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return file_io::readFailed(at.path, "stat", errno);
  if (!S_ISREG(st.st_mode)) return file_io::readRefused(at.path, RegularFileRead::Problem::NotRegular);
  return readOpenedFile(at.path, fd, st, maxBytes);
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
  // A path that is there but out of reach (in a directory that may not be
  // searched) is named as such: it is no directory to make.
  if (errno != ENOENT && errno != ENOTDIR) return fileError("stat", path, errno);
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  std::string parent = parentDirectory(trimmed);
  if (parent != trimmed && parent != "." && parent != "/") {
    if (Error err = makeDirectories(parent, mode)) return err;
  }
  return makeDirectory(trimmed, mode);
}

bool pathExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::pair<FileAt, Error> openEntry(const std::string& path) {
  auto dir = std::make_shared<OpenDirectory>();
  if (int code = openDirectory(parentDirectory(path), *dir); code != 0) return {FileAt{}, fileError("open", path, code)};
  return {FileAt{path, baseName(path), std::move(dir)}, nullptr};
}

FileAt entryBeside(const FileAt& at, const std::string& name, const std::string& path) {
  return FileAt{path, name, at.directory};
}

namespace {

// The target of the link name in dir, read once.
int readLinkAt(int dir, const std::string& name, std::string& target) {
  for (std::size_t size = 256; size <= 65536; size *= 4) {
    target.resize(size);
    const ssize_t n = ::readlinkat(dir, name.c_str(), target.data(), size);
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) < size) {
      target.resize(static_cast<std::size_t>(n));
      return 0;
    }
  }
  return ENAMETOOLONG;
}

}  // namespace

std::pair<FileAt, Error> followLinks(FileAt at) {
  FileAt current = at;
  // As many links as the system follows in one path.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::fstatat(directoryOf(current), current.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (hop == 0) return {std::move(current), nullptr};  // missing or out of reach: the read tells
      at.unresolved = errno;  // the link leads nowhere
      return {std::move(at), nullptr};
    }
    if (!S_ISLNK(st.st_mode)) return {std::move(current), nullptr};
    std::string target;
    if (int code = readLinkAt(directoryOf(current), current.name, target); code != 0) {
      if (code == EINVAL) continue;  // no longer a link: looked at again
      at.unresolved = code;
      return {std::move(at), nullptr};
    }
    const auto slash = target.rfind('/');
    const std::string dirPart = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const std::string_view last = slash == std::string::npos ? std::string_view(target)
                                                             : std::string_view(target).substr(slash + 1);
    // A target that ends in "/" names its directory.
    std::string name(last.empty() ? std::string_view(".") : last);
    auto dir = std::make_shared<OpenDirectory>();
    if (int code = openDirectoryAt(directoryOf(current), dirPart, *dir); code != 0) {
      at.unresolved = code;
      return {std::move(at), nullptr};
    }
    current = FileAt{at.path, std::move(name), std::move(dir)};
  }
  at.unresolved = ELOOP;
  return {std::move(at), nullptr};
}

std::pair<FileAt, Error> resolveFile(const std::string& path) {
  auto [at, err] = openEntry(path);
  if (err) return {std::move(at), err};
  return followLinks(std::move(at));
}

Error writeFileAt(const FileAt& at, std::string_view bytes, mode_t mode, const FileIdentity* replacing,
                  FileIdentity* written) {
  const std::string& path = at.path;
  if (at.unresolved != 0) return fileError("open", path, at.unresolved);
  const int dir = directoryOf(at);
  const std::string prefix = tempPrefix(at.name);
  removeAbandonedTemporaries(dir, prefix);

  int fd = -1;
  std::string tempName;
  if (int code = createLockedTemporary(dir, prefix, fd, tempName); code != 0) return fileError("open", path, code);

  // The lock on the temporary file is held until the rename is done, so that
  // a concurrent save never takes it for an abandoned one.
  auto unlinkTemporary = [&] {
    ::unlinkat(dir, tempName.c_str(), 0);
    ::close(fd);
  };
  auto fail = [&](Error err) {
    unlinkTemporary();
    return err;
  };
  // The file that takes the old one's place keeps its owner, group and
  // mode; a new one gets the owner and group of its directory.
  Error owned = replacing != nullptr ? giveOwner(fd, replacing->owner, replacing->group, path)
                                     : giveOwner(fd, at.directory->st, path);
  if (owned) return fail(owned);
  if (::fchmod(fd, replacing != nullptr ? static_cast<mode_t>(replacing->mode) : mode) != 0) {
    return fail(fileError("chmod", path, errno));
  }
  if (!writeAll(fd, bytes)) return fail(fileError("write", path, errno));
  if (::fsync(fd) != 0) return fail(fileError("sync", path, errno));
  struct stat saved {};
  if (::fstat(fd, &saved) != 0) return fail(fileError("stat", path, errno));

  if (replacing != nullptr) {
    // Only the file that was read: not one put in its place since (another
    // process's save, another user's rename), nor a link.
    struct stat now {};
    if (::fstatat(dir, at.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(now.st_mode) ||
        static_cast<std::uint64_t>(now.st_dev) != replacing->device ||
        static_cast<std::uint64_t>(now.st_ino) != replacing->file) {
      return fail(file_io::fileReplacedError(path));
    }
    if (::renameat(dir, tempName.c_str(), dir, at.name.c_str()) != 0) return fail(fileError("rename", path, errno));
  } else if (int code = renameNoReplace(dir, tempName.c_str(), at.name.c_str()); code != 0) {
    return fail(fileError("open", path, code));
  }
  // The data reached the disk at fsync; closing only drops the lock.
  ::close(fd);
  syncDirectory(dir);
  if (written != nullptr) *written = identityOf(saved);
  return nullptr;
}

Error writeFileAtomically(const std::string& path, std::string_view bytes, mode_t mode, bool replaceExisting) {
  auto [at, err] = resolveFile(path);
  if (err) return err;
  if (at.unresolved != 0) return fileError("open", path, at.unresolved);
  // What the entry names now, looked at through the handle the save goes
  // through: the file that is replaced, whose owner and mode are kept.
  struct stat st {};
  if (::fstatat(directoryOf(at), at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return fileError("open", path, errno);
    return writeFileAt(at, bytes, mode, nullptr);
  }
  if (!replaceExisting) return fileError("open", path, EEXIST);
  if (S_ISDIR(st.st_mode)) return fileError("open", path, EISDIR);
  // The rename would put a file in the place of a pipe or a device.
  if (!S_ISREG(st.st_mode)) return notRegularFileError("open", path);
  const FileIdentity existing = identityOf(st);
  return writeFileAt(at, bytes, mode, &existing);
}

Error file_io::openLockFile(const FileAt& at, mode_t mode, LockHandle& out) {
  const std::string& path = at.path;
  // Not blocking on a pipe before it is known to be a file; never a file
  // that a link there names.
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
  // Made here, with the directory's owner, or opened as it is.
  Error failure;
  Descriptor fd(createOwned(*at.directory, at.name, flags, mode, path, failure));
  if (fd.fd < 0) {
    const auto* fe = errorAs<FileError>(failure);
    if (fe == nullptr || fe->op() != "open" || fe->code() != EEXIST) return failure;
    fd.fd = ::openat(directoryOf(at), at.name.c_str(), flags);
    if (fd.fd < 0) return fileError("open", path, errno);
  }
  struct stat st {};
  if (::fstat(fd.fd, &st) != 0) return fileError("stat", path, errno);
  if (S_ISDIR(st.st_mode)) return fileError("open", path, EISDIR);
  if (!S_ISREG(st.st_mode)) return notRegularFileError("open", path);
  out = LockHandle{fd.fd, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  fd.fd = -1;
  return nullptr;
}

int file_io::createOwnedFile(const std::string& path, int flags, mode_t mode) {
  OpenDirectory dir;
  if (int code = openDirectory(parentDirectory(path), dir); code != 0) {
    errno = code;
    return -1;
  }
  Error failure;
  int fd = createOwned(dir, baseName(path), flags, mode, path, failure);
  if (fd < 0) {
    const auto* fe = errorAs<FileError>(failure);
    errno = fe != nullptr ? fe->code() : EIO;
  }
  return fd;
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
