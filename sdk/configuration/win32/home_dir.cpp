#include "base/win32/wide.h"
#include "sdk/configuration/locations.h"

namespace strato::sdk::configuration {

// The profile variables of Windows, read as UTF-8: HOMEDRIVE followed by
// HOMEPATH when that is not empty, else USERPROFILE (possibly empty).
std::string UserHomeDir() {
  std::string home = win32::environmentVariable(L"HOMEDRIVE") + win32::environmentVariable(L"HOMEPATH");
  if (!home.empty()) return home;
  return win32::environmentVariable(L"USERPROFILE");
}

}  // namespace strato::sdk::configuration
