#pragma once
// Runs a program as a child process with a chosen environment and standard
// input, and collects its exit status and output.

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
};

struct ProcessOptions {
  // Variables set (or, with nullopt, removed) on top of the inherited environment.
  std::map<std::string, std::optional<std::string>> env;
  // Start from an empty environment instead of the inherited one.
  bool clearEnv = false;
  std::string input;
  std::string workingDirectory;
  int timeoutSeconds = 30;
};

ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// The built stratoline executable (the test targets define STRATO_BINARY).
inline std::string stratolineBinary() {
#ifdef STRATO_BINARY
  return STRATO_BINARY;
#else
  return "build/stratoline";
#endif
}

}  // namespace strato::test
