#pragma once
// Byte streams of the terminal layer. The UI, prompts, tables and the trace
// printer write through OutputStream and read through InputStream, so the
// program can point them at the process's standard streams or a file while
// tests point them at strings.
//
// Writes report their failure: write() returns the error, and the stream
// keeps the first failure in error() for callers that write through a layer
// which ignores write failures (the UI's messages, tables).

#include <cstddef>
#include <cstdio>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "base/error.h"

namespace strato::sdk::terminal {

class OutputStream {
 public:
  virtual ~OutputStream() = default;

  // Writes the whole text. Returns the error of a failed write, none on success.
  Error write(std::string_view text);
  // The first write failure seen on this stream, none while every write succeeded.
  Error error() const;
  // The file descriptor behind the stream, -1 when it is not a file.
  virtual int fd() const { return -1; }
  // Closes the destination when the stream owns it.
  virtual Error close() { return nullptr; }

 protected:
  virtual Error writeAll(std::string_view text) = 0;

 private:
  mutable std::mutex mutex_;
  Error firstError_;
};

// The text that the stream's reads reach the end of input with ("EOF").
Error endOfInput();
bool isEndOfInput(const Error& e);

struct ReadResult {
  std::size_t count = 0;  // bytes placed into the buffer
  Error error;            // endOfInput() at the end of input
};

class InputStream {
 public:
  virtual ~InputStream() = default;
  virtual ReadResult read(std::span<char> buffer) = 0;
  // Reads like read() but never past the first line feed, which ends what it
  // places into the buffer: the bytes after it stay for the next reader (this
  // program's next question, or the next program reading the same input).
  // This one reads a byte at a time; streams that can do better say so.
  virtual ReadResult readUpToLineFeed(std::span<char> buffer);
  // The file descriptor behind the stream, -1 when it is not a file.
  virtual int fd() const { return -1; }
};

// One line of input, read with readLine.
struct LineRead {
  std::string text;       // the bytes before the line feed, which is consumed but not kept
  bool unusable = false;  // longer than the limit, or holding a NUL byte: not read to its end
  Error error;            // a failed read, endOfInput() included; text is then empty
};

// Reads one line of at most maxBytes bytes (its line feed not counted), and
// never more than maxBytes + 1 bytes: a longer line, or one with a NUL byte,
// is read no further and comes back unusable, without text. The end of input
// or a failed read before the line feed is the line's error, and what was
// read of it is dropped; a read of no bytes without an error ends the line.
LineRead readLine(InputStream& in, std::size_t maxBytes);

// Collects everything written into a string.
class StringOutput : public OutputStream {
 public:
  const std::string& str() const { return text_; }
  void clear() { text_.clear(); }

 protected:
  Error writeAll(std::string_view text) override;

 private:
  std::string text_;
};

// Writes through a C stream and flushes after every write, so output reaches
// the destination in the order it was produced, also next to other users of
// the same C stream. Does not close the stream. On a Windows console the text
// is written as UTF-16 and the colour sequences become console colours
// (sdk/terminal/win32/console.cpp).
class FileOutput : public OutputStream {
 public:
  explicit FileOutput(std::FILE* file) : file_(file) {}
  int fd() const override;

 protected:
  Error writeAll(std::string_view text) override;

 private:
  std::FILE* file_;
};

// Writes straight to a file descriptor, optionally owning it.
class FdOutput : public OutputStream {
 public:
  FdOutput(int fd, bool owned) : fd_(fd), owned_(owned) {}
  ~FdOutput() override;
  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;
  int fd() const override { return fd_; }
  Error close() override;

 protected:
  Error writeAll(std::string_view text) override;

 private:
  int fd_;
  bool owned_;
};

// Reads a string, then reports the end of input.
class StringInput : public InputStream {
 public:
  explicit StringInput(std::string text) : text_(std::move(text)) {}
  ReadResult read(std::span<char> buffer) override;
  ReadResult readUpToLineFeed(std::span<char> buffer) override;

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

// Reads a file descriptor (not owned).
class FdInput : public InputStream {
 public:
  explicit FdInput(int fd) : fd_(fd) {}
  ReadResult read(std::span<char> buffer) override;
  // A regular file is read in blocks, and the offset is set back to just
  // after the line feed; anything else (a pipe, a terminal, a device) a byte
  // at a time, since what is read of it cannot be put back.
  ReadResult readUpToLineFeed(std::span<char> buffer) override;
  int fd() const override { return fd_; }

 private:
  int fd_;
};

// The process's standard output as one stream: the UI, the prompts and the
// command line's help all write through it, so the first write that failed
// anywhere (a full disk, a pipe that nobody reads any more) is kept in one
// place, error(), for the end of the command to report. Making it also makes
// writes to a closed pipe fail with an error (failWritesToClosedPipes)
// instead of ending the process half-way.
std::shared_ptr<OutputStream> standardOutput();

// Keeps descriptors 0, 1 and 2 in use from the start of the program: one
// that is closed is opened on the null device, so that nothing the program
// opens later (libcurl's sockets, the trace file) takes its number and
// receives what is meant for the stream. To the program such a stream stays
// closed: its reads and writes through these streams fail as on a closed
// descriptor ("Bad file descriptor"), so a command whose output has nowhere
// to go ends as one whose output could not be written. On Windows an absent
// standard handle counts as closed. Called first thing in main; costs a
// system call per stream.
void holdStandardStreams();
// Whether the standard stream fd (0, 1 or 2) was closed when the program
// started (holdStandardStreams).
bool closedAtStart(int fd);
// The error of a read or write of such a stream: "<what>: Bad file descriptor".
Error closedStreamError(std::string_view what);

// A write to a pipe whose reading end is closed fails with EPIPE rather than
// ending the process with POSIX's SIGPIPE, so that it is reported like any
// other failed write. Windows reports such writes as failures already.
void failWritesToClosedPipes();

// Whether the descriptor is open and refers to a terminal (on Windows: a
// console; the NUL device is none).
bool isTerminal(int fd);

// Whether the descriptor is a regular file (on Windows: a file on disk),
// whose offset can be set back.
bool isRegularFile(int fd);
// Sets the descriptor's offset back by that many bytes.
Error moveOffsetBack(int fd, std::size_t bytes);

// Throws away what was typed on the terminal and not read yet, so that the
// rest of a line that was not taken never reaches the next program that
// reads the terminal (the shell).
void discardTerminalInput(int fd);

// The errno value of the write that just failed. On Windows a pipe whose
// reader is gone is EPIPE, as on POSIX, where the C runtime says EINVAL.
int writeErrno();

// Writes the whole text through a C stream and flushes it.
Error writeAndFlush(std::FILE* file, std::string_view text);

// An error from the current errno value, "<what>: <system text>".
Error systemError(std::string_view what, int errnum);

}  // namespace strato::sdk::terminal
