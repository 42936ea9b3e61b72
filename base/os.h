#pragma once
// The few operating-system services that differ between POSIX and Windows.
// Each has one implementation per system: base/posix/os.cpp, base/win32/os.cpp
// (the build picks one).

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace strato::os {

// Sets an environment variable of this process. Returns 0 or an errno value.
int setEnvironmentVariable(const std::string& name, const std::string& value);

// The local time of t and its offset east of UTC in seconds.
std::tm localTime(std::time_t t, long& offsetSeconds);

// Parses a textual IPv4 (dotted decimal) or IPv6 address into network order.
bool parseIPv4(const std::string& text, std::array<std::uint8_t, 4>& out);
bool parseIPv6(const std::string& text, std::array<std::uint8_t, 16>& out);

// Opens a file for appending, write-only, created with permission 0600 (and
// on POSIX the owner of its directory, base/file_io.h) when missing, not
// inherited by child processes. Neither the opening nor the writes ever
// wait: opening a FIFO that no process reads fails at once with ENXIO (on
// Windows, a named pipe whose instances are all busy with EAGAIN), and a
// pipe without room takes nothing (writeNow). Returns the descriptor, or -1
// with errno set.
int openForAppend(const std::string& path);

// Writes what the descriptor opened by openForAppend takes at once: the
// number of bytes written, 0 when it has no room now, or -1 with errno set.
long writeNow(int fd, const char* data, std::size_t size);

// Waits until the descriptor has room for a write, for at most that many
// milliseconds (on Windows, whose pipes do not say so, a short pause).
void waitForRoom(int fd, int milliseconds);

// Paths: the separator that joins their parts, the characters that separate
// them ("/", and on Windows also "\\"), and the length of the volume name
// at the start (Windows: "C:" or "\\\\host\\share"; elsewhere none).
extern const char kPathSeparator;
bool isPathSeparator(char c);
std::size_t volumeNameLength(std::string_view path);

// The program's name from the path it was started by: the last part of the
// path, and on Windows without the ".exe" suffix, so that messages name the
// program alike on every system.
std::string programName(std::string_view path);

}  // namespace strato::os
