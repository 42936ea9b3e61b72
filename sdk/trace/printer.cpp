#include "sdk/trace/printer.h"

#include <cerrno>
#include <cstdio>
#include <variant>

#include "base/os.h"
#include "sdk/i18n/i18n.h"

namespace strato::sdk::trace {
namespace {

bool isText(const FormatArg& v) { return std::holds_alternative<std::string>(v.value()); }

std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::shared_ptr<terminal::OutputStream> standardError() { return std::make_shared<terminal::FileOutput>(stderr); }

std::mutex tracePrinterMutex;

std::shared_ptr<Printer>& tracePrinterSlot() {
  static std::shared_ptr<Printer> printer = std::make_shared<NullLogger>();
  return printer;
}

}  // namespace

loggerImpl::loggerImpl(std::shared_ptr<terminal::OutputStream> destination) : destination_(std::move(destination)) {}

void loggerImpl::output(std::string text) {
  if (text.empty() || text.back() != '\n') text += '\n';
  std::lock_guard<std::mutex> lock(mutex_);
  (void)destination_->write(text);
}

void loggerImpl::Print(const Values& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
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
  if (fd >= 0) return std::make_shared<loggerImpl>(std::make_shared<terminal::FdOutput>(fd, true));

  int err = errno;
  auto fallback = std::make_shared<loggerImpl>(std::move(standardError));
  std::string openError = errorText(terminal::systemError("open " + path, err));
  fallback->Print({i18n::T("An error occurred when creating log file '{{.Path}}':\n{{.Error}}\n\n",
                           {{"Path", path}, {"Error", openError}})});
  return fallback;
}

std::shared_ptr<Printer> TracePrinter() {
  std::lock_guard<std::mutex> lock(tracePrinterMutex);
  return tracePrinterSlot();
}

void SetTracePrinter(std::shared_ptr<Printer> printer) {
  if (!printer) printer = std::make_shared<NullLogger>();
  std::lock_guard<std::mutex> lock(tracePrinterMutex);
  tracePrinterSlot() = std::move(printer);
}

void Print(const Values& values) { TracePrinter()->Print(values); }
void Printf(std::string_view format, const Values& values) { TracePrinter()->Printf(format, values); }
void Println(const Values& values) { TracePrinter()->Println(values); }

}  // namespace strato::sdk::trace
