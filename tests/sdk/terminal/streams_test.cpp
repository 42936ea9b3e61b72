#include "sdk/terminal/streams.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace strato::sdk::terminal {
namespace {

// Runs the check in a child process, whose standard streams it may close;
// the child's complaints reach this process's standard error.
void inChild(const std::function<std::string()>& check) {
  std::fflush(nullptr);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::string problem = check();
    if (!problem.empty()) {
      ssize_t ignored = ::write(STDERR_FILENO, (problem + "\n").data(), problem.size() + 1);
      (void)ignored;
    }
    ::_exit(problem.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see the child's complaint above";
}

// Standard input and output closed at start (`<&- >&-`): their numbers stay
// taken, so a file opened later gets another one, and the streams fail as
// on a closed descriptor; standard error, open, is untouched.
TEST(StandardStreams, AStreamClosedAtStartKeepsItsNumberAndStaysClosed) {
  inChild([]() -> std::string {
    ::close(STDIN_FILENO);
    ::close(STDOUT_FILENO);
    holdStandardStreams();
    int later = ::open("/dev/zero", O_RDONLY);
    if (later <= STDERR_FILENO) return "a file opened later took descriptor " + std::to_string(later);
    if (!closedAtStart(0) || !closedAtStart(1) || closedAtStart(2)) return "wrong streams taken for closed";
    Error written = FileOutput(stdout).write("lost");
    if (errorText(written) != "write: Bad file descriptor") return "stdout write: " + errorText(written);
    char buffer[8];
    ReadResult read = FdInput(STDIN_FILENO).read(buffer);
    if (errorText(read.error) != "read: Bad file descriptor") return "stdin read: " + errorText(read.error);
    return "";
  });
}

// The null device given by the user is a stream like any other: written to
// without a failure.
TEST(StandardStreams, TheNullDeviceGivenByTheUserIsNoClosedStream) {
  inChild([]() -> std::string {
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
    holdStandardStreams();
    if (closedAtStart(1)) return "standard output taken for closed";
    Error written = FileOutput(stdout).write("discarded");
    if (written) return "stdout write: " + errorText(written);
    return "";
  });
}

}  // namespace
}  // namespace strato::sdk::terminal
