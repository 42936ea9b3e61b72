#pragma once
// Runs a program as a child process with a chosen environment and standard
// input, and collects its exit status and output.

#include <sys/types.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace strato::test {

struct ProcessResult {
  int exitCode = -1;  // -1 when the child did not exit normally
  int signal = 0;     // the signal that ended the child, if any
  std::string out;
  std::string err;
  long peakKiB = 0;   // the program's peak resident memory, its own (tests/support/runner)
};

// Where a child's standard output goes.
enum class StdoutTo {
  Collected,   // into ProcessResult::out
  Full,        // /dev/full: every write fails with ENOSPC
  ClosedPipe,  // a pipe that nobody reads: every write fails with EPIPE (or SIGPIPE)
  Closed,      // no standard output at all: descriptor 1 closed, as by `>&-`
};

struct ProcessOptions {
  // Variables set (or, with nullopt, removed) on top of the inherited environment.
  std::map<std::string, std::optional<std::string>> env;
  // Start from an empty environment instead of the inherited one.
  bool clearEnv = false;
  std::string input;
  // When set, standard input is this file (such as /dev/zero) and `input` is not used.
  std::string inputFile;
  std::string workingDirectory;
  int timeoutSeconds = 30;
  StdoutTo stdoutTo = StdoutTo::Collected;
  // Descriptors 0 and 2 closed in the child, as by `<&-` and `2>&-` (input,
  // inputFile and ProcessResult::err are then unused).
  bool stdinClosed = false;
  bool stderrClosed = false;
  // The child's address space in bytes (RLIMIT_AS, set before it starts):
  // an allocation past it fails instead of growing.
  std::optional<std::size_t> addressSpaceLimit;
  // Another user to run the program as (a test run by root being a second
  // user of a home): this user and group, with no supplementary groups.
  struct User {
    uid_t uid;
    gid_t gid;
  };
  std::optional<User> user;
};

// A child run as another user (ProcessOptions::user) starts from copies of
// its executables that this user can reach, made on first use.
ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// The built stratoline executable (the test targets define STRATO_BINARY).
inline std::string stratolineBinary() {
#ifdef STRATO_BINARY
  return STRATO_BINARY;
#else
  return "build/stratoline";
#endif
}

// Why stratoline cannot be run as user here (this process is not root, or
// no copy of it can be put where that user reaches it); nullopt when it can.
std::optional<std::string> cannotRunAs(const ProcessOptions::User& user);

// How a program under test is started: a Linux executable itself, or a
// Windows executable under Wine, which sees the Linux file system as drive Z:
// and reaches the loopback test server by name (its certificate names both).
struct Program {
  std::vector<std::string> command;  // what comes before the arguments
  bool windows = false;

  // A path of this machine as the program sees it.
  std::string path(const std::string& linuxPath) const;
  // The name of the loopback test server's host for the program.
  std::string loopbackHost() const { return windows ? "localhost" : "127.0.0.1"; }
  // How long a run may take: starting a Windows process under Wine on a busy
  // machine can take far longer than the program itself.
  int timeoutSeconds() const { return windows ? 180 : 30; }
  // The environment variables that hold paths (homes, CA files), rewritten with path().
  std::map<std::string, std::optional<std::string>> env(std::map<std::string, std::optional<std::string>> vars) const;
};

// The Linux stratoline executable (inline: STRATO_BINARY is defined for the
// test targets, not for this library).
inline Program linuxProgram() { return Program{{stratolineBinary()}, false}; }
// A Windows executable under Wine, named by the environment variable
// variable (STRATO_WINDOWS_EXE for the stratoline .exe); nullopt when it is
// not set. Wine is STRATO_WINE, else /usr/bin/wine.
std::optional<Program> windowsProgram(const char* variable = "STRATO_WINDOWS_EXE");

}  // namespace strato::test
