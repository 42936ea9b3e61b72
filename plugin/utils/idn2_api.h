#pragma once
// The functions of libidn2 that the ASCII form of a host name calls. The
// operating system's part gives them: loaded with dlopen on the first call
// (posix), so that no start-up pays for the library, or linked in (win32).

#include <idn2.h>

namespace strato::plugin::utils {

struct Idn2Api {
  decltype(&idn2_lookup_u8) lookupU8 = nullptr;
  decltype(&idn2_free) free = nullptr;
};

// Both null when libidn2, or one of these functions, cannot be had.
const Idn2Api& idn2Api();

}  // namespace strato::plugin::utils
