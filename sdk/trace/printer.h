#pragma once
// Trace output: HTTP exchanges, token renewal messages and debug lines go
// through one process-wide printer, which discards them, writes them to
// standard error or appends them to a file, as the trace setting says.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/format.h"
#include "sdk/terminal/streams.h"

namespace strato::sdk::trace {

using Values = std::vector<FormatArg>;

class Printer {
 public:
  virtual ~Printer() = default;
  // The values in their natural text form, a blank between two neighbours
  // only when neither of them is a text.
  virtual void Print(const Values& values) = 0;
  virtual void Printf(std::string_view format, const Values& values = {}) = 0;
  // The values separated by single blanks, then a line feed.
  virtual void Println(const Values& values = {}) = 0;
};

class PrinterCloser : public Printer {
 public:
  virtual Error Close() = 0;
};

// Discards everything.
class NullLogger : public Printer {
 public:
  void Print(const Values&) override {}
  void Printf(std::string_view, const Values&) override {}
  void Println(const Values&) override {}
};

// Writes each print call in one piece, under a lock, with a line feed added
// when the text does not end with one.
class loggerImpl : public PrinterCloser {
 public:
  explicit loggerImpl(std::shared_ptr<terminal::OutputStream> destination);

  void Print(const Values& values) override;
  void Printf(std::string_view format, const Values& values = {}) override;
  void Println(const Values& values = {}) override;
  // Closes the destination when it is a file of the printer's own.
  Error Close() override;

 private:
  void output(std::string text);

  std::mutex mutex_;
  std::shared_ptr<terminal::OutputStream> destination_;
};

// The printer for a trace setting: "" and "false" (any case) discard, "true"
// (any case) writes to standard error, anything else is a file path.
std::shared_ptr<Printer> NewLogger(const std::string& setting);
std::shared_ptr<PrinterCloser> NewStdLogger();

// How long the trace waits, in all, for a file that has no room for it (a
// FIFO or a pipe whose reader stopped reading), before it is left out.
inline constexpr int kTraceWaitMilliseconds = 1000;

// Appends to the file (created with mode 0600 when missing). When it cannot
// be opened, says so on standard error and returns a printer on standard error.
// The trace never keeps the command waiting: a file that cannot take it
// without waiting (a FIFO that no process reads, or whose reader has not
// made room for kTraceWaitMilliseconds) is named once on standard error and
// the trace is left out from then on.
std::shared_ptr<PrinterCloser> NewFileLogger(const std::string& path);
// The same, with the stream that stands for standard error given.
std::shared_ptr<PrinterCloser> NewFileLogger(const std::string& path,
                                             std::shared_ptr<terminal::OutputStream> standardError);

// The process-wide trace printer; discards until SetTracePrinter replaces it.
// Read it at every write: a replacement takes effect for every user at once.
std::shared_ptr<Printer> TracePrinter();
void SetTracePrinter(std::shared_ptr<Printer> printer);

// Shorthands through the current TracePrinter.
void Print(const Values& values);
void Printf(std::string_view format, const Values& values = {});
void Println(const Values& values = {});

// The text with credentials masked: Authorization and X-Auth* header lines,
// password/token/apikey/passcode parameters, and JSON members whose name
// holds password, token or apikey (not followed by "_").
std::string Sanitize(std::string_view text);

// An HTTP request or response dump as the trace and the debug output show
// it: Sanitize's masking, then the control characters of the exchange (its
// header values and body are the other side's) as visible escapes, line
// breaks kept (escapeControls, base/text.h).
std::string SanitizedDump(std::string_view dump);

}  // namespace strato::sdk::trace
