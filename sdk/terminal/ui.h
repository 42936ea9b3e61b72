#pragma once
// The terminal UI: everything a command writes for the user and everything
// it asks of the user goes through one UI, which reads one input stream and
// writes one output stream (standard input and standard output in the
// program, strings in tests).
//
// Message operations take a printf-style format and its arguments
// (base/format.h); a format given without arguments is written as it is.
// They ignore write failures; the output stream keeps the first one
// (Writer().error()) for callers that must report it.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/format.h"
#include "sdk/terminal/prompt.h"
#include "sdk/terminal/streams.h"
#include "sdk/terminal/table.h"

namespace strato::sdk::terminal {

using FormatArgs = std::vector<FormatArg>;

class UI {
 public:
  virtual ~UI() = default;

  // Free-text prompt; an empty answer gives the empty text.
  virtual std::pair<std::string, Error> Ask(std::string_view format, const FormatArgs& args = {}) = 0;
  // Free-text prompt whose answer is not echoed on a terminal.
  virtual std::pair<std::string, Error> AskForPassword(std::string_view format, const FormatArgs& args = {}) = 0;
  // A numbered-choice prompt over the UI's streams.
  virtual ::strato::sdk::terminal::Prompt ChoicesPrompt(std::string message, std::vector<std::string> choices,
                                                        PromptOptions options = {}) = 0;
  // Yes/no prompt starting at no; any answer but y/yes/n/no (any case) is
  // returned at once as an error.
  virtual std::pair<bool, Error> Confirm(std::string_view format, const FormatArgs& args = {}) = 0;
  virtual std::pair<bool, Error> ConfirmWithDefault(bool defaultValue, std::string_view format,
                                                    const FormatArgs& args = {}) = 0;
  // "FAILED" in the failure colour, the message, and an empty line.
  virtual void Failed(std::string_view format, const FormatArgs& args = {}) = 0;
  // "OK" in the success colour.
  virtual void Ok() = 0;
  // A single-value prompt over the UI's streams.
  virtual ::strato::sdk::terminal::Prompt Prompt(std::string message, PromptOptions options = {}) = 0;
  // The message and a line feed.
  virtual void Say(std::string_view format, const FormatArgs& args = {}) = 0;
  // The position (from 0) of the first choice equal to the chosen one; -1
  // when the answer was empty, and -1 with the error when asking failed.
  virtual std::pair<int, Error> SelectOne(const std::vector<std::string>& choices, std::string_view format,
                                          const FormatArgs& args = {}) = 0;
  // A new table writing to the UI's output.
  virtual std::unique_ptr<::strato::sdk::terminal::Table> Table(std::vector<std::string> headers) = 0;
  // The message in the warning colour and a line feed.
  virtual void Warn(std::string_view format, const FormatArgs& args = {}) = 0;
  // The output stream itself (JSON output is written there).
  virtual OutputStream& Writer() = 0;
};

std::unique_ptr<UI> NewUI(std::shared_ptr<InputStream> in, std::shared_ptr<OutputStream> out);
// A UI over standard input and standard output.
std::unique_ptr<UI> NewStdUI();

// Standard output as the colour sequences' destination. Terminals here read
// ANSI sequences themselves, so this is standard output itself.
std::shared_ptr<OutputStream> colorableStdout();

// The text of a message operation: the format filled with the arguments, or
// the format as it is when there are none.
std::string formatMessage(std::string_view format, const FormatArgs& args);

}  // namespace strato::sdk::terminal
