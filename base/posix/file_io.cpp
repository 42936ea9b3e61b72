#include "base/file_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "base/file_io_parts.h"

namespace strato {

const char* const file_io::kSeparators = "/";

using file_io::baseName;
using file_io::fileError;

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
  if (::stat(target.c_str(), &st) == 0) {
    if (!replaceExisting) return fileError("open", path, EEXIST);
    if (S_ISDIR(st.st_mode)) return fileError("open", path, EISDIR);
    mode = st.st_mode & 07777;
  }

  std::string temp = parentDirectory(target) + "/." + baseName(target) + ".tmp-XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return fileError("open", path, errno);
  const char* tempPath = name.data();

  auto fail = [&](const char* op, int code) {
    if (fd >= 0) ::close(fd);
    ::unlink(tempPath);
    return fileError(op, path, code);
  };
  if (::fchmod(fd, mode) != 0) return fail("chmod", errno);
  if (!writeAll(fd, bytes)) return fail("write", errno);
  if (::fsync(fd) != 0) return fail("sync", errno);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail("close", errno);

  if (replaceExisting) {
    if (::rename(tempPath, target.c_str()) != 0) return fail("rename", errno);
  } else if (int code = renameNoReplace(tempPath, target.c_str()); code != 0) {
    return fail("open", code);
  }
  syncDirectory(parentDirectory(target));
  return nullptr;
}

}  // namespace strato
