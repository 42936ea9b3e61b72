/*
 * Implements the stream types. Output streams share write(), which calls each subclass's writeAll
 * and records the first failure. Input streams hand out bytes through read() and
 * readUpToLineFeed(), and readLine builds one bounded line from those pieces. Every end of input
 * reports one shared error, and system failures become "<what>: <errno text>" errors.
 */
#include "sdk/terminal/streams.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace strato::sdk::terminal {

Error OutputStream::write(std::string_view text) {
  // writeAll runs outside the lock, and only the recording is guarded, so the first failure to
  // reach the lock stays while later ones are only returned.
  Error e = writeAll(text);
  if (e) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!firstError_) firstError_ = e;
  }
  return e;
}

Error OutputStream::error() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return firstError_;
}

Error endOfInput() {
  // Built once, on first use, so every end of input carries this same error and isEndOfInput can
  // match it.
  static const Error eof = makeError("EOF");
  return eof;
}

bool isEndOfInput(const Error& e) { return e && e == endOfInput(); }

Error systemError(std::string_view what, int errnum) {
  std::string text(what);
  text += ": ";
  text += std::strerror(errnum);
  return makeError(std::move(text));
}

Error closedStreamError(std::string_view what) { return systemError(what, EBADF); }

Error writeAndFlush(std::FILE* file, std::string_view text) {
  if (!file) return makeError("write: no output stream");
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
    int err = writeErrno();
    // Clearing the stream's error flag keeps this failure from sticking to later writes; EIO is
    // reported when errno was left at 0.
    std::clearerr(file);
    return systemError("write", err ? err : EIO);
  }
  if (std::fflush(file) != 0) {
    int err = writeErrno();
    std::clearerr(file);
    return systemError("write", err ? err : EIO);
  }
  return nullptr;
}

std::shared_ptr<OutputStream> standardOutput() {
  static const std::shared_ptr<OutputStream> out = [] {
    // Runs once, before the stream first exists, so a write through it to a closed pipe fails
    // instead of ending the process.
    failWritesToClosedPipes();
    return std::make_shared<FileOutput>(stdout);
  }();
  return out;
}

Error StringOutput::writeAll(std::string_view text) {
  text_.append(text);
  return nullptr;
}

int FileOutput::fd() const { return file_ ? ::fileno(file_) : -1; }

FdOutput::~FdOutput() {
  if (owned_ && fd_ >= 0) ::close(fd_);
}

Error FdOutput::close() {
  if (!owned_ || fd_ < 0) return nullptr;
  int fd = fd_;
  // The descriptor is forgotten before closing, so a failed close is not repeated by the
  // destructor, and later writes fail with "file already closed".
  fd_ = -1;
  if (::close(fd) != 0) return systemError("close", errno);
  return nullptr;
}

Error FdOutput::writeAll(std::string_view text) {
  if (fd_ < 0) return makeError("write: file already closed");
  // write may take only part of the text, so the loop resumes after what was written and retries
  // on EINTR.
  while (!text.empty()) {
    ssize_t n = ::write(fd_, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return systemError("write", errno);
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return nullptr;
}

ReadResult StringInput::read(std::span<char> buffer) {
  if (buffer.empty()) return {};
  if (pos_ >= text_.size()) return {0, endOfInput()};
  std::size_t n = std::min(buffer.size(), text_.size() - pos_);
  std::memcpy(buffer.data(), text_.data() + pos_, n);
  pos_ += n;
  return {n, nullptr};
}

ReadResult InputStream::readUpToLineFeed(std::span<char> buffer) {
  return read(buffer.first(std::min<std::size_t>(buffer.size(), 1)));
}

ReadResult StringInput::readUpToLineFeed(std::span<char> buffer) {
  if (buffer.empty()) return {};
  if (pos_ >= text_.size()) return {0, endOfInput()};
  std::size_t n = std::min(buffer.size(), text_.size() - pos_);
  if (const void* lf = std::memchr(text_.data() + pos_, '\n', n)) {
    // Example: with "ab\ncd" left and a 10-byte buffer, n is 5 and the line feed is at offset 2,
    // so n becomes 3 and "ab\n" is read.
    n = static_cast<std::size_t>(static_cast<const char*>(lf) - (text_.data() + pos_)) + 1;
  }
  return read(buffer.first(n));
}

LineRead readLine(InputStream& in, std::size_t maxBytes) {
  LineRead line;
  char buffer[1024];
  for (;;) {
    // One byte more than the line may hold: a line feed, or the proof that
    // the line is too long.
    const std::size_t room = std::min(sizeof buffer, maxBytes + 1 - line.text.size());
    // text never exceeds maxBytes here, so room is at least 1. Example with maxBytes 3: "abcd\n"
    // reads "abcd" (room 4), which is too long and unusable; "abc\n" reads all four bytes and
    // yields "abc".
    ReadResult r = in.readUpToLineFeed(std::span<char>(buffer, room));
    if (r.count == 0) {
      if (r.error) {
        line.text.clear();
        line.error = r.error;
      }
      return line;
    }
    std::string_view got(buffer, r.count);
    const bool ended = got.back() == '\n';
    if (ended) got.remove_suffix(1);
    if (got.find('\0') != std::string_view::npos || line.text.size() + got.size() > maxBytes) {
      line.text.clear();
      line.unusable = true;
      return line;
    }
    line.text += got;
    if (ended) return line;
  }
}

ReadResult FdInput::readUpToLineFeed(std::span<char> buffer) {
  if (buffer.empty()) return {};
  // Bytes taken from a pipe or terminal cannot be put back, so these are read one at a time.
  if (!isRegularFile(fd_)) return read(buffer.first(1));
  ReadResult r = read(buffer);
  if (r.count == 0) return r;
  const void* lf = std::memchr(buffer.data(), '\n', r.count);
  if (lf == nullptr) return r;
  const auto kept = static_cast<std::size_t>(static_cast<const char*>(lf) - buffer.data()) + 1;
  if (kept < r.count) {
    // Example: 100 bytes are read with the line feed at index 9, so 10 are kept and the offset
    // moves back 90, leaving those bytes for the next reader.
    if (Error e = moveOffsetBack(fd_, r.count - kept)) return {0, e};
  }
  return {kept, nullptr};
}

ReadResult FdInput::read(std::span<char> buffer) {
  if (buffer.empty()) return {};
  // A standard descriptor closed at start now reads the null device, so it is reported as closed
  // rather than as empty input.
  if (closedAtStart(fd_)) return {0, closedStreamError("read")};
  for (;;) {
    ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n > 0) return {static_cast<std::size_t>(n), nullptr};
    if (n == 0) return {0, endOfInput()};
    if (errno == EINTR) continue;
    return {0, systemError("read", errno)};
  }
}

}  // namespace strato::sdk::terminal
