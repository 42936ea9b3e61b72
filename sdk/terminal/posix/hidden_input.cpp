#include "sdk/terminal/hidden_input.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>

#include "sdk/terminal/streams.h"

namespace strato::sdk::terminal {
namespace {

// Write end of the pipe through which the signal handler wakes the watcher.
volatile std::sig_atomic_t signalPipeWrite = -1;

extern "C" void onInterrupt(int signo) {
  int saved = errno;
  unsigned char byte = static_cast<unsigned char>(signo);
  int fd = signalPipeWrite;
  if (fd >= 0) {
    ssize_t ignored = ::write(fd, &byte, 1);
    (void)ignored;
  }
  errno = saved;
}

class Pipe {
 public:
  Pipe() {
    if (::pipe2(fds_, O_CLOEXEC) != 0) fds_[0] = fds_[1] = -1;
  }
  ~Pipe() {
    for (int fd : fds_) {
      if (fd >= 0) ::close(fd);
    }
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  bool ok() const { return fds_[0] >= 0; }
  int readEnd() const { return fds_[0]; }
  int writeEnd() const { return fds_[1]; }

 private:
  int fds_[2];
};

// The signals that end the process while echo is off: interrupt (Ctrl-C),
// quit (Ctrl-\), termination and hang-up. Each restores the terminal first.
constexpr int kWatchedSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr std::size_t kWatchedCount = sizeof kWatchedSignals / sizeof kWatchedSignals[0];

// Watches for those signals while echo is off. Construction starts the
// thread and routes them to it; destruction routes them back and ends the
// thread.
class InterruptWatcher {
 public:
  InterruptWatcher(int terminalFd, const termios& saved) {
    if (!signals_.ok() || !stop_.ok()) return;
    int sigRead = signals_.readEnd();
    int stopRead = stop_.readEnd();
    try {
      thread_ = std::thread([terminalFd, saved, sigRead, stopRead] {
        pollfd fds[2] = {{sigRead, POLLIN, 0}, {stopRead, POLLIN, 0}};
        for (;;) {
          int n = ::poll(fds, 2, -1);
          if (n < 0 && errno == EINTR) continue;
          if (n > 0 && (fds[0].revents & POLLIN)) {
            // What was typed of the secret so far is thrown away, so that
            // neither the next program reading the terminal nor its echo
            // shows it once echo is back on.
            ::tcflush(terminalFd, TCIFLUSH);
            ::tcsetattr(terminalFd, TCSANOW, &saved);
            ::_exit(2);
          }
          return;
        }
      });
    } catch (const std::system_error&) {
      return;  // no thread: echo is never turned off
    }
    signalPipeWrite = signals_.writeEnd();
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kWatchedCount; ++i) ::sigaction(kWatchedSignals[i], &action, &old_[i]);
    routed_ = true;
  }

  ~InterruptWatcher() {
    if (routed_) {
      for (std::size_t i = 0; i < kWatchedCount; ++i) ::sigaction(kWatchedSignals[i], &old_[i], nullptr);
      signalPipeWrite = -1;
    }
    if (thread_.joinable()) {
      unsigned char byte = 0;
      ssize_t ignored = ::write(stop_.writeEnd(), &byte, 1);
      (void)ignored;
      thread_.join();
    }
  }

  InterruptWatcher(const InterruptWatcher&) = delete;
  InterruptWatcher& operator=(const InterruptWatcher&) = delete;

  bool active() const { return routed_; }

 private:
  Pipe signals_;
  Pipe stop_;
  std::thread thread_;
  struct sigaction old_[kWatchedCount] {};
  bool routed_ = false;
};

// Puts the saved state back however the read ends.
class TerminalRestorer {
 public:
  TerminalRestorer(int fd, const termios& saved) : fd_(fd), saved_(saved) {}
  ~TerminalRestorer() { ::tcsetattr(fd_, TCSANOW, &saved_); }
  TerminalRestorer(const TerminalRestorer&) = delete;
  TerminalRestorer& operator=(const TerminalRestorer&) = delete;

 private:
  int fd_;
  termios saved_;
};

}  // namespace

LineRead readHiddenLine(int fd, std::size_t maxBytes) {
  termios saved{};
  if (::tcgetattr(fd, &saved) != 0) return {{}, false, systemError("tcgetattr", errno)};

  // The watcher comes first, so that no moment passes with echo off and the
  // default action of an interrupt in force.
  InterruptWatcher watcher(fd, saved);
  if (!watcher.active()) return {{}, false, makeError("cannot watch for interrupts")};

  termios hidden = saved;
  hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  hidden.c_lflag |= ICANON | ISIG;
  hidden.c_iflag |= ICRNL;
  TerminalRestorer restorer(fd, saved);
  if (::tcsetattr(fd, TCSANOW, &hidden) != 0) return {{}, false, systemError("tcsetattr", errno)};

  std::string bytes;
  for (;;) {
    char c = 0;
    ssize_t n = ::read(fd, &c, 1);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {{}, false, systemError("read", errno)};
    }
    if (n == 0) {
      if (bytes.empty()) return {{}, false, endOfInput()};
      break;
    }
    if (c == '\n') break;
    if (c == '\0' || bytes.size() == maxBytes) {
      // The rest of the secret goes while echo is still off.
      discardTerminalInput(fd);
      return {{}, true, nullptr};
    }
    bytes += c;
  }
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  return {std::move(bytes), false, nullptr};
}

}  // namespace strato::sdk::terminal
