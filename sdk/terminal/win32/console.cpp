// Standard streams on Windows. A console receives UTF-16 through
// WriteConsoleW; the ANSI colour sequences that the colour functions write
// are shown by the console itself where it has virtual-terminal processing,
// and turned into console text attributes where it has not. Files and pipes
// receive the bytes unchanged: UTF-8, colour sequences as they are, and no
// line-end translation (the program's streams are binary).

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "base/win32/wide.h"
#include "sdk/terminal/streams.h"

namespace strato::sdk::terminal {
namespace {

HANDLE consoleOf(int fd) {
  if (fd < 0) return nullptr;
  auto h = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  DWORD mode = 0;
  if (h == INVALID_HANDLE_VALUE || h == nullptr || !::GetConsoleMode(h, &mode)) return nullptr;
  return h;
}

// Set up once, when the program starts: the standard streams are made
// binary, and output consoles take UTF-8 from the C runtime's own writes too
// and process colour sequences where they can. The consoles are put back as
// they were when the program ends, since they belong to the host as well.
class ConsoleSetup {
 public:
  ConsoleSetup() {
    // No line-end translation on the standard streams.
    for (int fd : {0, 1, 2}) ::_setmode(fd, _O_BINARY);
    for (int fd : {1, 2}) {
      HANDLE h = consoleOf(fd);
      if (h == nullptr) continue;
      Saved& s = saved_[fd - 1];
      s.handle = h;
      ::GetConsoleMode(h, &s.mode);
      ::GetConsoleScreenBufferInfo(h, &s.info);
      s.attributes = s.info.wAttributes;
      s.virtualTerminal = ::SetConsoleMode(h, s.mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
      if (!outputCodePage_) {
        outputCodePage_ = ::GetConsoleOutputCP();
        ::SetConsoleOutputCP(CP_UTF8);
      }
    }
  }
  ~ConsoleSetup() {
    for (const Saved& s : saved_) {
      if (s.handle == nullptr) continue;
      ::SetConsoleMode(s.handle, s.mode);
      ::SetConsoleTextAttribute(s.handle, s.attributes);
    }
    if (outputCodePage_) ::SetConsoleOutputCP(outputCodePage_);
  }
  ConsoleSetup(const ConsoleSetup&) = delete;
  ConsoleSetup& operator=(const ConsoleSetup&) = delete;

  // The console of fd as set up at start, or nullptr.
  struct Saved {
    HANDLE handle = nullptr;
    DWORD mode = 0;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    WORD attributes = 0;
    bool virtualTerminal = false;
  };
  const Saved* console(HANDLE h) const {
    for (const Saved& s : saved_) {
      if (s.handle == h) return &s;
    }
    return nullptr;
  }

 private:
  Saved saved_[2];
  UINT outputCodePage_ = 0;
};

ConsoleSetup& consoleSetup() {
  static ConsoleSetup setup;
  return setup;
}
// Made before main runs, so that nothing is written before the set-up.
[[maybe_unused]] const ConsoleSetup& startup = consoleSetup();

Error lastError(const char* what) {
  return makeError(std::string(what) + ": Windows error " + std::to_string(::GetLastError()));
}

Error writeUtf16(HANDLE h, std::string_view utf8) {
  std::wstring text = win32::widen(utf8);
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 16384));
    DWORD written = 0;
    if (!::WriteConsoleW(h, text.data() + done, chunk, &written, nullptr)) return lastError("WriteConsoleW");
    if (written == 0) return makeError("WriteConsoleW: nothing written");
    done += written;
  }
  return nullptr;
}

// The console attributes of one SGR parameter: bold brightens the
// foreground, 30-37 choose it, 39 and 0 go back to the original one.
WORD applySgr(WORD current, WORD original, int code) {
  static const WORD colours[8] = {
      0,                                                     // black
      FOREGROUND_RED,                                        // red
      FOREGROUND_GREEN,                                      // green
      FOREGROUND_RED | FOREGROUND_GREEN,                     // yellow
      FOREGROUND_BLUE,                                       // blue
      FOREGROUND_RED | FOREGROUND_BLUE,                      // magenta
      FOREGROUND_GREEN | FOREGROUND_BLUE,                    // cyan
      FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE};  // white
  const WORD foreground = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
  if (code == 0) return original;
  if (code == 1) return current | FOREGROUND_INTENSITY;
  if (code == 22) return static_cast<WORD>((current & ~FOREGROUND_INTENSITY) | (original & FOREGROUND_INTENSITY));
  if (code >= 30 && code <= 37) return static_cast<WORD>((current & ~foreground) | colours[code - 30]);
  if (code == 39) return static_cast<WORD>((current & ~foreground) | (original & foreground));
  return current;
}

// Writes text to a console without virtual-terminal processing: the text
// between colour sequences as UTF-16, each sequence as an attribute change.
Error writeTranslated(HANDLE h, std::string_view text, WORD original) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  WORD current = ::GetConsoleScreenBufferInfo(h, &info) ? info.wAttributes : original;
  while (!text.empty()) {
    std::size_t esc = text.find("\x1b[");
    if (Error e = writeUtf16(h, text.substr(0, esc))) return e;
    if (esc == std::string_view::npos) break;
    // "\x1b[" parameters "m": digits and ";" only.
    std::size_t end = esc + 2;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == ';')) ++end;
    if (end >= text.size() || text[end] != 'm') {
      // Not a colour sequence: shown as it stands.
      if (Error e = writeUtf16(h, text.substr(esc, 2))) return e;
      text.remove_prefix(esc + 2);
      continue;
    }
    std::string_view params = text.substr(esc + 2, end - esc - 2);
    if (params.empty()) current = original;
    while (!params.empty()) {
      std::size_t semi = params.find(';');
      std::string_view p = params.substr(0, semi);
      int code = 0;
      for (char c : p) code = code * 10 + (c - '0');
      if (p.size() <= 3) current = applySgr(current, original, code);
      params = semi == std::string_view::npos ? std::string_view() : params.substr(semi + 1);
    }
    ::SetConsoleTextAttribute(h, current);
    text.remove_prefix(end + 1);
  }
  return nullptr;
}

// Which of descriptors 0, 1 and 2 had no usable handle when the program started.
bool closedStreams[3] = {false, false, false};

// Whether the C runtime's descriptor has a handle that can be used: a
// process started without a standard handle has none (the runtime keeps the
// number, with no handle or the marker -2 behind it).
bool hasHandle(int fd) {
  auto h = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  if (h == INVALID_HANDLE_VALUE || h == nullptr || h == reinterpret_cast<HANDLE>(static_cast<intptr_t>(-2))) {
    return false;
  }
  ::SetLastError(NO_ERROR);
  return ::GetFileType(h) != FILE_TYPE_UNKNOWN || ::GetLastError() == NO_ERROR;
}

}  // namespace

void holdStandardStreams() {
  for (int fd = 0; fd < 3; ++fd) {
    if (hasHandle(fd)) continue;
    closedStreams[fd] = true;
    // The number is taken by the null device, so that no file the program
    // opens later gets it.
    int null = ::_wopen(L"NUL", _O_RDWR | _O_BINARY | _O_NOINHERIT);
    if (null >= 0 && null != fd) {
      ::_dup2(null, fd);
      ::_close(null);
    }
  }
}

bool closedAtStart(int fd) { return fd >= 0 && fd < 3 && closedStreams[fd]; }

Error FileOutput::writeAll(std::string_view text) {
  if (!file_) return makeError("write: no output stream");
  // A stream that has no descriptor (-2) had no handle either.
  const int fd = ::_fileno(file_);
  if (fd < 0 || closedAtStart(fd)) return closedStreamError("write");
  HANDLE h = consoleOf(fd);
  if (h == nullptr) return writeAndFlush(file_, text);
  // What went through the C stream before comes first.
  std::fflush(file_);
  const ConsoleSetup::Saved* set = consoleSetup().console(h);
  if (set != nullptr && !set->virtualTerminal) return writeTranslated(h, text, set->attributes);
  return writeUtf16(h, text);
}

bool isRegularFile(int fd) {
  auto h = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  return h != INVALID_HANDLE_VALUE && ::GetFileType(h) == FILE_TYPE_DISK;
}

Error moveOffsetBack(int fd, std::size_t bytes) {
  if (::_lseeki64(fd, -static_cast<long long>(bytes), SEEK_CUR) < 0) return systemError("lseek", errno);
  return nullptr;
}

int writeErrno() {
  // The pipe is being closed, or no longer connected: its reader is gone.
  const DWORD error = ::GetLastError();
  return errno == EINVAL && (error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED) ? EPIPE : errno;
}

bool isTerminal(int fd) { return consoleOf(fd) != nullptr; }

void discardTerminalInput(int fd) {
  if (HANDLE h = consoleOf(fd)) ::FlushConsoleInputBuffer(h);
}

// Windows has no SIGPIPE: a write to a closed pipe fails already.
void failWritesToClosedPipes() {}

}  // namespace strato::sdk::terminal
