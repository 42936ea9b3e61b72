// Standard streams on POSIX systems: a terminal understands the colour
// sequences itself, so text goes out as it is.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "sdk/terminal/streams.h"

namespace strato::sdk::terminal {

namespace {

// Which of descriptors 0, 1 and 2 were closed when the program started.
bool closedStreams[3] = {false, false, false};

}  // namespace

void holdStandardStreams() {
  // In order, so that the null device opened for one takes that number: the
  // lower ones are in use by then.
  for (int fd = 0; fd < 3; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    closedStreams[fd] = true;
    int null = ::open("/dev/null", O_RDWR);
    if (null > fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
}

bool closedAtStart(int fd) { return fd >= 0 && fd < 3 && closedStreams[fd]; }

Error FileOutput::writeAll(std::string_view text) {
  if (closedAtStart(fd())) return closedStreamError("write");
  return writeAndFlush(file_, text);
}

bool isRegularFile(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

Error moveOffsetBack(int fd, std::size_t bytes) {
  if (::lseek(fd, -static_cast<off_t>(bytes), SEEK_CUR) < 0) return systemError("lseek", errno);
  return nullptr;
}

int writeErrno() { return errno; }

bool isTerminal(int fd) { return fd >= 0 && ::isatty(fd) == 1; }

void discardTerminalInput(int fd) { ::tcflush(fd, TCIFLUSH); }

void failWritesToClosedPipes() { ::signal(SIGPIPE, SIG_IGN); }

}  // namespace strato::sdk::terminal
