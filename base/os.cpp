// The parts of the operating-system layer that read alike on every system.
#include "base/os.h"

// inet_pton and its types, from the system's own header (base/posix or base/win32).
#include "system_inet.h"

#include <cstring>

namespace strato::os {

bool parseIPv4(const std::string& text, std::array<std::uint8_t, 4>& out) {
  in_addr v4{};
  if (::inet_pton(AF_INET, text.c_str(), &v4) != 1) return false;
  std::memcpy(out.data(), &v4, 4);
  return true;
}

bool parseIPv6(const std::string& text, std::array<std::uint8_t, 16>& out) {
  in6_addr v6{};
  if (::inet_pton(AF_INET6, text.c_str(), &v6) != 1) return false;
  std::memcpy(out.data(), v6.s6_addr, 16);
  return true;
}

}  // namespace strato::os
