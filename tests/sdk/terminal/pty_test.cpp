// Prompts and colours on a real pseudo-terminal: the helper program runs as
// a child whose standard streams are the terminal's slave side; the test
// types on the master side and reads what the terminal shows.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The parent's environment, copied by start into the helper's environment.
extern char** environ;

namespace strato::sdk::terminal {
namespace {

using Clock = std::chrono::steady_clock;
// Bounds every wait loop (readUntil, waitForEcho, wait), so a helper that hangs fails the test
// after ten seconds instead of blocking it.
constexpr auto kTimeout = std::chrono::seconds(10);

// Owns a pseudo-terminal pair and the helper process started on it. The parent keeps the slave
// side open as well, so echoOn and pendingInput can read the terminal's settings and queued input
// while the helper runs and after it has exited.
class PtyChild {
 public:
  // A helper still running is killed and then reaped, so no zombie is left. wait() sets pid_ to -1
  // once it has reaped the child, so a reaped pid is never killed here.
  ~PtyChild() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
  }

  // Starts the helper in the given mode with NIMBREL_COLOR set (or removed).
  void start(const std::string& mode, const std::optional<std::string>& color) {
    // ASSERT_* in a void method only returns from it, so callers wrap start in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0) << std::strerror(errno);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      // The 14 bytes compared are the prefix "NIMBREL_COLOR=" with its '=', so only that exact
      // variable is dropped. NIMBREL_COLORS=..., for example, is kept.
      if (std::strncmp(*e, "NIMBREL_COLOR=", 14) != 0) env.emplace_back(*e);
    }
    // With nullopt the variable stays unset, and the helper decides on colour from the terminal
    // alone.
    if (color) env.push_back("NIMBREL_COLOR=" + *color);
    std::vector<char*> envp;
    // envp and argv point into strings owned by env, path and mode. These live until execve in the
    // child, because the child execs inside this scope.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = TERMINAL_HELPER;
    std::vector<char*> argv = {path.data(), const_cast<char*>(mode.c_str()), nullptr};

    pid_ = ::fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      ::setsid();
      ::ioctl(slave_, TIOCSCTTY, 0);
      ::dup2(slave_, 0);
      ::dup2(slave_, 1);
      ::dup2(slave_, 2);
      ::close(master_);
      ::close(slave_);
      ::execve(path.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
  }

  // Reads what the terminal shows until it holds the text.
  bool readUntil(const std::string& text) {
    // output_ accumulates across calls and is searched whole, so text that arrived during an
    // earlier call satisfies a later call at once.
    auto deadline = Clock::now() + kTimeout;
    while (output_.find(text) == std::string::npos) {
      if (Clock::now() > deadline) return false;
      pollfd p{master_, POLLIN, 0};
      // The 100 ms poll lets the loop recheck the deadline even when nothing arrives.
      if (::poll(&p, 1, 100) <= 0) continue;
      char buffer[512];
      ssize_t n = ::read(master_, buffer, sizeof buffer);
      // End of input or a read error ends the wait as a failure, rather than spinning until the
      // deadline.
      if (n <= 0) return false;
      output_.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }

  // Bytes written to the master pass through the slave's line discipline as typed input, so echo,
  // line editing and the interrupt characters all apply to them.
  void type(const std::string& text) {
    ASSERT_EQ(::write(master_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // Terminal settings belong to the terminal, not to a descriptor, so changes the helper makes are
  // seen through the parent's slave descriptor. If tcgetattr fails, t stays zeroed and echo reads
  // as off.
  bool echoOn() const {
    termios t{};
    ::tcgetattr(slave_, &t);
    return (t.c_lflag & ECHO) != 0;
  }

  // Nothing signals a settings change, so the settings are polled every 2 ms.
  bool waitForEcho(bool on) const {
    auto deadline = Clock::now() + kTimeout;
    while (echoOn() != on) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // The exit status, or -1 when the child did not exit normally in time.
  int wait() {
    auto deadline = Clock::now() + kTimeout;
    int status = 0;
    for (;;) {
      // WNOHANG keeps the loop draining the master while waiting. Without this, a helper whose
      // writes fill the terminal's buffer could block and never exit.
      pid_t r = ::waitpid(pid_, &status, WNOHANG);
      if (r == pid_) break;
      if (Clock::now() > deadline) return -1;
      drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
    // Picks up output the helper wrote just before exiting.
    drain();
    // A helper killed by a signal gives -1, so the expected status 2 means the helper itself
    // exited with 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // What the next program to read the terminal would get: the slave side is
  // switched to non-canonical reads, so a half-typed line shows too.
  std::string pendingInput() const {
    termios t{};
    ::tcgetattr(slave_, &t);
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // With VMIN and VTIME both 0, read returns at once with whatever is queued, and 0 when nothing
    // is, which ends the loop below.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    ::tcsetattr(slave_, TCSANOW, &t);
    std::string pending;
    char buffer[64];
    for (ssize_t n; (n = ::read(slave_, buffer, sizeof buffer)) > 0;) pending.append(buffer, static_cast<std::size_t>(n));
    return pending;
  }

  pid_t pid() const { return pid_; }
  const std::string& output() const { return output_; }

 private:
  void drain() {
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 0) <= 0) return;
      char buffer[512];
      ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) return;
      output_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  // Everything the terminal showed, including its echoes of typed text, with line ends as the
  // terminal writes them.
  std::string output_;
};

TEST(PtyTest, HiddenInputIsNotEchoedAndTheTerminalIsRestored) {
  PtyChild child;
  ASSERT_NO_FATAL_FAILURE(child.start("password", "false"));
  ASSERT_TRUE(child.readUntil("Password> ")) << child.output();
  // Typing before echo is off could let the terminal echo the secret before the helper hides it.
  ASSERT_TRUE(child.waitForEcho(false)) << "echo stayed on while reading hidden input";
  child.type("s3cret word\n");
  // The answer comes back untrimmed and whole (hex of "s3cret word").
  ASSERT_TRUE(child.readUntil("RESULT:73336372657420776f7264 ERROR:")) << child.output();
  EXPECT_EQ(child.wait(), 0);
  // The secret never appears in what the terminal showed, so it was neither echoed nor printed.
  EXPECT_EQ(child.output().find("s3cret"), std::string::npos) << child.output();
  // Echo is back on after the helper has exited.
  EXPECT_TRUE(child.echoOn());
}

TEST(PtyTest, VisibleAnswerIsShownOnceByTheTerminalItself) {
  PtyChild child;
  ASSERT_NO_FATAL_FAILURE(child.start("ask", "false"));
  ASSERT_TRUE(child.readUntil("Name> ")) << child.output();
  child.type("alice\n");
  ASSERT_TRUE(child.readUntil("RESULT:616c696365 ERROR:")) << child.output();
  EXPECT_EQ(child.wait(), 0);
  const std::string& shown = child.output();
  auto first = shown.find("alice");
  ASSERT_NE(first, std::string::npos);
  // Searching again from one past the first match shows the name was shown only once: the
  // terminal's echo, not a copy printed by the helper.
  EXPECT_EQ(shown.find("alice", first + 1), std::string::npos) << shown;
}

// A line with a NUL byte is read no further; the rest of it is thrown away
// rather than left for the shell to run.
TEST(PtyTest, ARefusedLineLeavesNothingOnTheTerminal) {
  // "> " ends both the "Name> " and "Password> " prompts, so one readUntil serves both modes.
  for (const std::string mode : {"ask", "password"}) {
    SCOPED_TRACE(mode);
    PtyChild child;
    ASSERT_NO_FATAL_FAILURE(child.start(mode, "false"));
    ASSERT_TRUE(child.readUntil("> ")) << child.output();
    if (mode == "password") {
      ASSERT_TRUE(child.waitForEcho(false));
    }
    // The explicit length 12 keeps the NUL and the bytes after it. Built from the literal alone,
    // the string would stop at "ab".
    child.type(std::string("ab\0rm -rf x\n", 12));
    ASSERT_TRUE(child.readUntil(
        "RESULT: ERROR:Could not read from input: the answer is longer than 4096 bytes or holds a NUL byte"))
        << child.output();
    EXPECT_EQ(child.wait(), 0);
    // An empty queue shows that the bytes after the NUL were consumed by the helper, not left for
    // the next reader.
    EXPECT_EQ(child.pendingInput(), "");
  }
}

// Two of these are typed control characters; the other three are signals sent straight to the
// helper's pid.
enum class Interrupt { CtrlC, CtrlBackslash, Terminate, Quit, HangUp };

class PtyInterrupt : public ::testing::TestWithParam<Interrupt> {};

TEST_P(PtyInterrupt, RestoresEchoAndExitsWithStatus2) {
  PtyChild child;
  ASSERT_NO_FATAL_FAILURE(child.start("password", "false"));
  ASSERT_TRUE(child.readUntil("Password> ")) << child.output();
  ASSERT_TRUE(child.waitForEcho(false));
  // Without a line feed, "half" stays in the terminal's line buffer, which pendingInput later
  // checks is gone.
  child.type("half");
  switch (GetParam()) {
    case Interrupt::CtrlC:
      // "\x03" is ^C and "\x1c" is ^\, the usual interrupt and quit characters. They reach the
      // helper as signals because the slave is its controlling terminal.
      child.type("\x03");
      break;
    case Interrupt::CtrlBackslash:
      child.type("\x1c");
      break;
    case Interrupt::Terminate:
      ::kill(child.pid(), SIGTERM);
      break;
    case Interrupt::Quit:
      ::kill(child.pid(), SIGQUIT);
      break;
    case Interrupt::HangUp:
      ::kill(child.pid(), SIGHUP);
      break;
  }
  // Every case, including quit and hang-up, must end with status 2 rather than death by the
  // signal.
  EXPECT_EQ(child.wait(), 2) << child.output();
  EXPECT_TRUE(child.echoOn());
  EXPECT_EQ(child.output().find("RESULT:"), std::string::npos);
  EXPECT_EQ(child.output().find("half"), std::string::npos);
  // Nor is the half-typed secret left for the shell to read and show.
  EXPECT_EQ(child.pendingInput(), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, PtyInterrupt,
                         ::testing::Values(Interrupt::CtrlC, Interrupt::CtrlBackslash, Interrupt::Terminate,
                                           Interrupt::Quit, Interrupt::HangUp),
                         [](const auto& p) {
                           // Test names must be identifiers, so each value gets a fixed name. The
                           // empty name is reached only by a value outside the enum.
                           switch (p.param) {
                             case Interrupt::CtrlC:
                               return "CtrlC";
                             case Interrupt::CtrlBackslash:
                               return "CtrlBackslash";
                             case Interrupt::Terminate:
                               return "Terminate";
                             case Interrupt::Quit:
                               return "Quit";
                             case Interrupt::HangUp:
                               return "HangUp";
                           }
                           return "";
                         });

TEST(PtyTest, ColoursFollowTheTerminalUnlessDisabled) {
  {
    PtyChild child;
    ASSERT_NO_FATAL_FAILURE(child.start("colors", std::nullopt));
    // With the variable unset, output to a terminal is coloured: bold red around "x".
    ASSERT_TRUE(child.readUntil("\x1b[1;31mx\x1b[0m")) << child.output();
    EXPECT_EQ(child.wait(), 0);
    EXPECT_NE(child.output().find("enabled"), std::string::npos);
  }
  {
    PtyChild child;
    ASSERT_NO_FATAL_FAILURE(child.start("colors", "false"));
    // The terminal turns the helper's line feed into "\r\n" on output, so that is what the master
    // reads.
    ASSERT_TRUE(child.readUntil("x\r\n")) << child.output();
    EXPECT_EQ(child.wait(), 0);
    EXPECT_NE(child.output().find("disabled"), std::string::npos);
    // No escape byte at all, not merely no red sequence.
    EXPECT_EQ(child.output().find('\x1b'), std::string::npos);
  }
}

}  // namespace
}  // namespace strato::sdk::terminal
