// libidn2 loaded with dlopen: only the refusal of a host name outside ASCII
// needs it. Debian's libcurl depends on it, so it is where libcurl is.

#include <dlfcn.h>

#include "plugin/utils/idn2_api.h"

namespace strato::plugin::utils {

namespace {

// Kept for the life of the process, like libcurl.
Idn2Api load() {
  void* library = dlopen("libidn2.so.0", RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return {};
  Idn2Api a;
  a.lookupU8 = reinterpret_cast<decltype(a.lookupU8)>(dlsym(library, "idn2_lookup_u8"));
  a.free = reinterpret_cast<decltype(a.free)>(dlsym(library, "idn2_free"));
  if (a.lookupU8 == nullptr || a.free == nullptr) return {};
  return a;
}

}  // namespace

const Idn2Api& idn2Api() {
  static const Idn2Api api = load();
  return api;
}

}  // namespace strato::plugin::utils
