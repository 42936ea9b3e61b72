#pragma once
// UTF-8 text to and from the UTF-16 of the Windows API. Invalid sequences
// become U+FFFD.

#include <string>
#include <string_view>

namespace strato::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// The value of an environment variable as UTF-8; "" when unset.
std::string environmentVariable(const wchar_t* name);

// An errno value for a Windows error code (GetLastError).
int errnoOf(unsigned long windowsError);

}  // namespace strato::win32
