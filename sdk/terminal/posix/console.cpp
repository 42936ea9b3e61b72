// Standard streams on POSIX systems: a terminal understands the colour
// sequences itself, so text goes out as it is.

#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "sdk/terminal/streams.h"

namespace strato::sdk::terminal {

Error FileOutput::writeAll(std::string_view text) { return writeAndFlush(file_, text); }

bool isRegularFile(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

Error moveOffsetBack(int fd, std::size_t bytes) {
  if (::lseek(fd, -static_cast<off_t>(bytes), SEEK_CUR) < 0) return systemError("lseek", errno);
  return nullptr;
}

bool isTerminal(int fd) { return fd >= 0 && ::isatty(fd) == 1; }

void discardTerminalInput(int fd) { ::tcflush(fd, TCIFLUSH); }

void failWritesToClosedPipes() { ::signal(SIGPIPE, SIG_IGN); }

}  // namespace strato::sdk::terminal
