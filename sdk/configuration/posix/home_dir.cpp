#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "sdk/configuration/locations.h"

namespace strato::sdk::configuration {

namespace {

std::string envValue(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? std::string(v) : std::string();
}

}  // namespace

std::string UserHomeDir() {
  std::string home = envValue("HOMEDRIVE") + envValue("HOMEPATH");
  if (!home.empty()) return home;
  if (home = envValue("USERPROFILE"); !home.empty()) return home;
  // Not on Windows: the system's own notion of the home directory, so that
  // files never land relative to the working directory.
  if (home = envValue("HOME"); !home.empty()) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return std::string();
}

}  // namespace strato::sdk::configuration
