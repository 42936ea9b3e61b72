#pragma once
// An error that carries the exit status the process ends with. The failure
// helpers report on the terminal first and then return one with an empty
// message; the command parser ends the run with its status, printing a
// non-empty message to standard error first.

#include <string>
#include <utility>

#include "base/error.h"

namespace strato::plugin::cli {

class ExitStatusError : public ErrorBase {
 public:
  ExitStatusError(std::string message, int status) : message_(std::move(message)), status_(status) {}
  std::string message() const override { return message_; }
  int status() const { return status_; }

 private:
  std::string message_;
  int status_;
};

inline Error makeExitError(std::string message, int status) {
  return makeErrorOf<ExitStatusError>(std::move(message), status);
}

}  // namespace strato::plugin::cli
