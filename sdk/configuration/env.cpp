/*
 * Reads and writes environment settings by trying each name of an Env in order. A free function
 * does the same lookup for a list of names given at the call. Version records print as dotted
 * numbers, and VersionType prints nothing for 0.0.0.
 */
#include "sdk/configuration/env.h"

#include <cerrno>
#include <cstdlib>

#include "base/format.h"
#include "base/os.h"

namespace strato::sdk::configuration {

std::string Env::Get() const {
  for (auto name : names()) {
    // Every name ends with a NUL byte (see the constructor).
    const char* v = std::getenv(name.data());
    // A variable set to "" is skipped, so for names {A, B} with A="" and B="x" the result is "x".
    if (v != nullptr && *v != '\0') return v;
  }
  return std::string();
}

Error Env::Set(std::string_view value) const {
  std::string v(value);
  for (auto name : names()) {
    if (name.empty() || name.find('=') != std::string_view::npos) {
      return makeError(format("setenv %s: invalid argument", {name}));
    }
    if (int code = os::setEnvironmentVariable(std::string(name), v); code != 0) {
      return makeError(format("setenv %s: %s", {name, code == ENOMEM ? "out of memory" : "invalid argument"}));
    }
  }
  return nullptr;
}

std::string firstNonEmptyEnv(std::initializer_list<std::string_view> names) {
  for (auto name : names) {
    const char* v = std::getenv(std::string(name).c_str());
    if (v != nullptr && *v != '\0') return v;
  }
  return std::string();
}

std::string VersionNumbers::dotted() const { return format("%d.%d.%d", {Major, Minor, Build}); }

std::string VersionType::String() const {
  // 0.0.0 gives "" rather than "0.0.0".
  if (Major == 0 && Minor == 0 && Build == 0) return std::string();
  return dotted();
}

}  // namespace strato::sdk::configuration
