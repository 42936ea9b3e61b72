/*
 * Builds trace printers and holds the process-wide one. NewLogger picks, by the setting, a
 * NullLogger, a loggerImpl on standard error, or a loggerImpl on a TraceTarget. loggerImpl turns
 * each call into one string and writes it under its mutex. TraceTarget owns an appended descriptor
 * and writes through os::writeNow; once its kTraceWaitMilliseconds budget is spent, or the open
 * found no reader, it reports once on standard error and drops later writes. The current printer
 * sits in a static slot guarded by tracePrinterMutex, read by TracePrinter and replaced by
 * SetTracePrinter.
 */
#include "sdk/trace/printer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <variant>

#include "base/os.h"
#include "base/text.h"
#include "sdk/i18n/i18n.h"

namespace strato::sdk::trace {
namespace {

bool isText(const FormatArg& v) { return std::holds_alternative<std::string>(v.value()); }

// Only A-Z change and other bytes, UTF-8 included, are kept, so "TRUE" and "True" both match
// "true" in NewLogger.
std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::shared_ptr<terminal::OutputStream> standardError() { return std::make_shared<terminal::FileOutput>(stderr); }

std::mutex tracePrinterMutex;

// The file that a trace setting names, opened so that neither the opening
// nor a write waits (os::openForAppend). A write without room waits for it
// at most kTraceWaitMilliseconds over the whole run; past that, or when no
// process reads a FIFO at all, the trace is left out: said once on standard
// error, and nothing more is written. Other write failures are ignored by the
// printer, as before.
class TraceTarget : public terminal::OutputStream {
 public:
  TraceTarget(int fd, std::string path, std::shared_ptr<terminal::OutputStream> standardError)
      : fd_(fd), path_(std::move(path)), standardError_(std::move(standardError)) {}
  ~TraceTarget() override { (void)close(); }
  TraceTarget(const TraceTarget&) = delete;
  TraceTarget& operator=(const TraceTarget&) = delete;

  int fd() const override { return fd_; }

  // fd_ is set to -1 before the owning FdOutput closes it, so a later call, such as the
  // destructor's after an explicit Close, returns nullptr without closing again.
  Error close() override {
    if (fd_ < 0) return nullptr;
    terminal::FdOutput owned(fd_, true);
    fd_ = -1;
    return owned.close();
  }

  // Says on standard error why the trace is left out, and writes no more.
  void leaveOut(std::string_view why) {
    leftOut_ = true;
    (void)standardError_->write("The trace is left out: '" + escapeControls(path_) +
                                "' cannot take it without waiting (" + std::string(why) + ")\n");
  }

 protected:
  // A zero return from writeNow means no room. The wait budget spans every write of this target,
  // not each call, and each wait is charged at least 1 ms, so even when waitForRoom returns at
  // once, 1000 ms allow at most 1000 rounds.
  Error writeAll(std::string_view text) override {
    if (leftOut_) return nullptr;
    if (fd_ < 0) return makeError("write: file already closed");
    while (!text.empty()) {
      long n = os::writeNow(fd_, text.data(), text.size());
      if (n < 0) return terminal::systemError("write", errno);
      if (n > 0) {
        text.remove_prefix(static_cast<std::size_t>(n));
        continue;
      }
      // The printer sees success; leaveOut sets leftOut_, so later writes stop at the first check.
      if (waitLeft_ <= std::chrono::milliseconds(0)) {
        // Integer division: 1000 ms reads "1s".
        leaveOut("nothing was read from it for " + std::to_string(kTraceWaitMilliseconds / 1000) + "s");
        return nullptr;
      }
      const auto start = std::chrono::steady_clock::now();
      os::waitForRoom(fd_, static_cast<int>(waitLeft_.count()));
      waitLeft_ -= std::max(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start),
                            std::chrono::milliseconds(1));
    }
    return nullptr;
  }

 private:
  int fd_;
  std::string path_;
  std::shared_ptr<terminal::OutputStream> standardError_;
  std::chrono::milliseconds waitLeft_{kTraceWaitMilliseconds};
  bool leftOut_ = false;
};

// A function-local static exists on first use, whatever the order of static initialisation; it
// starts as a NullLogger.
std::shared_ptr<Printer>& tracePrinterSlot() {
  static std::shared_ptr<Printer> printer = std::make_shared<NullLogger>();
  return printer;
}

}  // namespace

loggerImpl::loggerImpl(std::shared_ptr<terminal::OutputStream> destination) : destination_(std::move(destination)) {}

void loggerImpl::output(std::string text) {
  // An empty text becomes a lone line feed, so each call writes at least one line.
  if (text.empty() || text.back() != '\n') text += '\n';
  std::lock_guard<std::mutex> lock(mutex_);
  (void)destination_->write(text);
}

void loggerImpl::Print(const Values& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // For the values 1, 2, "x", 3 this gives "1 2x3": the only blank falls between the two
    // numbers.
    if (i > 0 && !isText(values[i - 1]) && !isText(values[i])) text += ' ';
    text += formatValue(values[i]);
  }
  output(std::move(text));
}

void loggerImpl::Printf(std::string_view format, const Values& values) { output(::strato::format(format, values)); }

void loggerImpl::Println(const Values& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ' ';
    text += formatValue(values[i]);
  }
  text += '\n';
  output(std::move(text));
}

Error loggerImpl::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  return destination_->close();
}

std::shared_ptr<Printer> NewLogger(const std::string& setting) {
  std::string lower = lowerAscii(setting);
  if (lower.empty() || lower == "false") return std::make_shared<NullLogger>();
  if (lower == "true") return NewStdLogger();
  return NewFileLogger(setting);
}

std::shared_ptr<PrinterCloser> NewStdLogger() { return std::make_shared<loggerImpl>(standardError()); }

std::shared_ptr<PrinterCloser> NewFileLogger(const std::string& path) { return NewFileLogger(path, standardError()); }

std::shared_ptr<PrinterCloser> NewFileLogger(const std::string& path,
                                             std::shared_ptr<terminal::OutputStream> standardError) {
  // The trace holds request and response dumps: only the owner may read it.
  int fd = os::openForAppend(path);
  // errno is kept at once, before the allocations below can change it.
  int err = errno;
  // ENXIO and EAGAIN still give a TraceTarget with fd -1, left out at once; its writes return at
  // leftOut_ before the closed-file check. Any other failure falls back to standard error.
  if (fd >= 0 || err == ENXIO || err == EAGAIN) {
    auto target = std::make_shared<TraceTarget>(fd, path, standardError);
    if (fd < 0) target->leaveOut(err == ENXIO ? "no process reads it" : "it is busy");
    return std::make_shared<loggerImpl>(std::move(target));
  }

  auto fallback = std::make_shared<loggerImpl>(std::move(standardError));
  std::string openError = errorText(terminal::systemError("open " + path, err));
  fallback->Print({i18n::T("An error occurred when creating log file '{{.Path}}':\n{{.Error}}\n\n",
                           {{"Path", path}, {"Error", openError}})});
  return fallback;
}

// A copy of the pointer is returned under the lock, so a printer replaced meanwhile stays alive
// for the caller's write.
std::shared_ptr<Printer> TracePrinter() {
  std::lock_guard<std::mutex> lock(tracePrinterMutex);
  return tracePrinterSlot();
}

void SetTracePrinter(std::shared_ptr<Printer> printer) {
  // A null printer becomes a NullLogger, so the slot never holds null and the shorthands below can
  // call through it.
  if (!printer) printer = std::make_shared<NullLogger>();
  std::lock_guard<std::mutex> lock(tracePrinterMutex);
  tracePrinterSlot() = std::move(printer);
}

void Print(const Values& values) { TracePrinter()->Print(values); }
void Printf(std::string_view format, const Values& values) { TracePrinter()->Printf(format, values); }
void Println(const Values& values) { TracePrinter()->Println(values); }

}  // namespace strato::sdk::trace
