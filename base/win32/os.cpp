#include "base/os.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/win32/wide.h"

namespace strato::os {

int setEnvironmentVariable(const std::string& name, const std::string& value) {
  // The C runtime's copy (getenv) and the process environment (child
  // processes, GetEnvironmentVariable) both change.
  if (::_wputenv_s(win32::widen(name).c_str(), win32::widen(value).c_str()) != 0) return EINVAL;
  return 0;
}

std::tm localTime(std::time_t t, long& offsetSeconds) {
  std::tm local{};
  std::tm utc{};
  ::localtime_s(&local, &t);
  ::gmtime_s(&utc, &t);
  // The offset is the difference of the two broken-down times, both read as UTC.
  std::tm localAsUtc = local;
  offsetSeconds = static_cast<long>(::_mkgmtime(&localAsUtc) - ::_mkgmtime(&utc));
  return local;
}

namespace {

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

bool isPipe(int fd) {
  HANDLE h = handleOf(fd);
  return h != INVALID_HANDLE_VALUE && ::GetFileType(h) == FILE_TYPE_PIPE;
}

}  // namespace

int openForAppend(const std::string& path) {
  int fd = ::_wopen(win32::widen(path).c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
  if (fd < 0) {
    if (::GetLastError() == ERROR_PIPE_BUSY) errno = EAGAIN;
    return -1;
  }
  // A named pipe whose server does not read takes nothing rather than
  // keeping a write waiting.
  if (isPipe(fd)) {
    DWORD mode = PIPE_NOWAIT;
    ::SetNamedPipeHandleState(handleOf(fd), &mode, nullptr, nullptr);
  }
  return fd;
}

long writeNow(int fd, const char* data, std::size_t size) {
  if (!isPipe(fd)) {
    // The C runtime moves to the end of the file before each write.
    int n = ::_write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
    return n;
  }
  // Straight to the pipe: the C runtime takes a write of nothing for a full disk.
  DWORD written = 0;
  if (!::WriteFile(handleOf(fd), data, static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30)), &written,
                   nullptr)) {
    errno = ::GetLastError() == ERROR_NO_DATA ? EPIPE : EIO;
    return -1;
  }
  return static_cast<long>(written);
}

void waitForRoom(int, int milliseconds) { ::Sleep(static_cast<DWORD>(std::clamp(milliseconds, 0, 10))); }

const char kPathSeparator = '\\';

bool isPathSeparator(char c) { return c == '\\' || c == '/'; }

std::size_t volumeNameLength(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z'))) {
    return 2;
  }
  // "\\host\share": both names non-empty; the volume ends before the
  // separator after the share.
  if (path.size() < 5 || !isPathSeparator(path[0]) || !isPathSeparator(path[1]) || isPathSeparator(path[2])) return 0;
  std::size_t host = 2;
  while (host < path.size() && !isPathSeparator(path[host])) ++host;
  if (host + 1 >= path.size() || isPathSeparator(path[host + 1])) return 0;
  std::size_t share = host + 1;
  while (share < path.size() && !isPathSeparator(path[share])) ++share;
  return share;
}

std::string programName(std::string_view path) {
  auto slash = path.find_last_of("\\/");
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  if (name.size() > 4) {
    std::string suffix = name.substr(name.size() - 4);
    for (char& c : suffix) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (suffix == ".exe") name.resize(name.size() - 4);
  }
  return name;
}

}  // namespace strato::os
