#include "base/os.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/file_io_parts.h"

namespace strato::os {

int setEnvironmentVariable(const std::string& name, const std::string& value) {
  return ::setenv(name.c_str(), value.c_str(), 1) == 0 ? 0 : errno;
}

std::tm localTime(std::time_t t, long& offsetSeconds) {
  std::tm local{};
  ::localtime_r(&t, &local);
  offsetSeconds = local.tm_gmtoff;
  return local;
}

int openForAppend(const std::string& path) {
  // Write-only: a FIFO opened for reading too would have a reader, this
  // process, that never reads it.
  const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  struct stat st {};
  // A new file gets the owner of its directory, as every file the program makes.
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) {
    int fd = file_io::createOwnedFile(path, flags, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return ::open(path.c_str(), flags | O_CREAT, 0600);
}

long writeNow(int fd, const char* data, std::size_t size) {
  for (;;) {
    ssize_t n = ::write(fd, data, size);
    if (n >= 0) return static_cast<long>(n);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    return -1;
  }
}

void waitForRoom(int fd, int milliseconds) {
  pollfd p{fd, POLLOUT, 0};
  (void)::poll(&p, 1, milliseconds > 0 ? milliseconds : 0);
}

const char kPathSeparator = '/';

bool isPathSeparator(char c) { return c == '/'; }

std::size_t volumeNameLength(std::string_view) { return 0; }

std::string programName(std::string_view path) {
  auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace strato::os
