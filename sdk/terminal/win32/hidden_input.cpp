#include <io.h>
#include <windows.h>

#include <atomic>
#include <string>

#include "base/win32/wide.h"
#include "sdk/terminal/hidden_input.h"
#include "sdk/terminal/streams.h"

namespace strato::sdk::terminal {
namespace {

// The console whose echo is off and the mode to put back; the handler of
// Ctrl+C and Ctrl+Break reads them from the thread the system starts for it.
std::atomic<HANDLE> hiddenConsole{nullptr};
std::atomic<DWORD> savedMode{0};

BOOL WINAPI onInterrupt(DWORD) {
  if (HANDLE h = hiddenConsole.load(); h != nullptr) {
    // What was typed of the secret so far goes with the process.
    ::FlushConsoleInputBuffer(h);
    ::SetConsoleMode(h, savedMode.load());
  }
  ::ExitProcess(2);
  return TRUE;
}

class Restorer {
 public:
  Restorer(HANDLE h, DWORD mode) : h_(h), mode_(mode) {}
  ~Restorer() {
    ::SetConsoleMode(h_, mode_);
    ::SetConsoleCtrlHandler(onInterrupt, FALSE);
    hiddenConsole = nullptr;
  }
  Restorer(const Restorer&) = delete;
  Restorer& operator=(const Restorer&) = delete;

 private:
  HANDLE h_;
  DWORD mode_;
};

Error windowsError(const char* what) {
  return makeError(std::string(what) + ": Windows error " + std::to_string(::GetLastError()));
}

}  // namespace

// Echo is turned off by clearing ENABLE_ECHO_INPUT of the console's input
// mode; line input stays on, so the console still edits the line.
LineRead readHiddenLine(int fd, std::size_t maxBytes) {
  auto h = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  DWORD mode = 0;
  if (h == INVALID_HANDLE_VALUE || !::GetConsoleMode(h, &mode)) return {{}, false, windowsError("GetConsoleMode")};

  // The handler comes first, so that no moment passes with echo off and the
  // default action of an interrupt in force.
  savedMode = mode;
  hiddenConsole = h;
  if (!::SetConsoleCtrlHandler(onInterrupt, TRUE)) {
    hiddenConsole = nullptr;
    return {{}, false, makeError("cannot watch for interrupts")};
  }
  Restorer restorer(h, mode);
  DWORD hidden = (mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT;
  if (!::SetConsoleMode(h, hidden)) return {{}, false, windowsError("SetConsoleMode")};

  // Each UTF-16 unit is at least one byte of UTF-8: more units than the
  // limit are more bytes too.
  std::wstring text;
  for (;;) {
    wchar_t c = 0;
    DWORD n = 0;
    if (!::ReadConsoleW(h, &c, 1, &n, nullptr)) return {{}, false, windowsError("ReadConsoleW")};
    if (n == 0) {
      if (text.empty()) return {{}, false, endOfInput()};
      break;
    }
    if (c == L'\n') break;
    if (c == L'\0' || text.size() > maxBytes) {
      // The rest of the secret goes while echo is still off.
      ::FlushConsoleInputBuffer(h);
      return {{}, true, nullptr};
    }
    text += c;
  }
  if (!text.empty() && text.back() == L'\r') text.pop_back();
  std::string line = win32::narrow(text);
  if (line.size() > maxBytes) return {{}, true, nullptr};
  return {std::move(line), false, nullptr};
}

}  // namespace strato::sdk::terminal
