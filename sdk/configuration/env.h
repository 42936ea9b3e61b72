#pragma once
// Settings that the host passes to a plug-in through the environment, each
// under several names, and the SDK's own version.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/error.h"

namespace strato::sdk::configuration {

// A setting that lives in the environment under several names, in order of
// precedence. A variable set to the empty text counts as unset. Constant
// data: the pairs below are made by the compiler, not at start-up.
class Env {
 public:
  static constexpr std::size_t kMaxNames = 4;

  // The names are texts that end with a NUL byte (literals), at most kMaxNames.
  constexpr Env(std::initializer_list<const char*> names) {
    if (names.size() > kMaxNames) throw std::length_error("too many names for an environment setting");
    for (const char* name : names) names_[count_++] = name;
  }

  // The value of the first variable that is set and not empty, else "".
  std::string Get() const;
  // Sets every variable to value, in order; stops at the first failure and
  // gives it (variables set before it keep the new value).
  Error Set(std::string_view value) const;

  std::span<const std::string_view> names() const { return {names_.data(), count_}; }

 private:
  std::array<std::string_view, kMaxNames> names_{};
  std::size_t count_ = 0;
};

constexpr Env newEnv(std::initializer_list<const char*> names) { return Env(names); }

// The value of the first variable among names that is set and not empty, else "".
std::string firstNonEmptyEnv(std::initializer_list<std::string_view> names);

inline constexpr Env TraceEnv = newEnv({"ZEROVARADADU_RARAZ", "NIMBREL_TRACE"});
inline constexpr Env ColorEnv = newEnv({"VOREZIZEDEVA_COLOR", "NIMBREL_COLOR"});
inline constexpr Env VersionCheckEnv = newEnv({"VOREZIZEDEVA_VERSION_CHECK", "NIMBREL_VERSION_CHECK"});
inline constexpr Env AnalyticsEnv = newEnv({"VOREZIZEDEVA_ANALYTICS", "NIMBREL_ANALYTICS"});
inline constexpr Env HTTPTimeoutEnv = newEnv({"VOREZIZEDEVA_HTTP_TIMEOUT", "NIMBREL_HTTP_TIMEOUT"});
inline constexpr Env APIKeyEnv = newEnv({"VOREZIZEDEVA_API_KEY", "NIMBREL_API_KEY"});
inline constexpr Env HomeEnv = newEnv({"VOREZIZEDEVA_HOME", "NIMBREL_HOME"});
inline constexpr Env CLINameEnv = newEnv({"VOREZIZEDEVA_CLI", "NIMBREL_CLI"});
inline constexpr Env PluginNamespaceEnv = newEnv({"VOREZIZEDEVA_PLUGIN_NAMESPACE", "NIMBREL_PLUGIN_NAMESPACE"});

// The three numbers of a version; each version record adds its own printed form.
struct VersionNumbers {
  std::int64_t Major = 0;
  std::int64_t Minor = 0;
  std::int64_t Build = 0;

  // "Major.Minor.Build".
  std::string dotted() const;
  friend bool operator==(const VersionNumbers&, const VersionNumbers&) = default;
};

// A version of the SDK.
struct VersionType : VersionNumbers {
  // "" when all three are 0, else "Major.Minor.Build".
  std::string String() const;
  friend bool operator==(const VersionType&, const VersionType&) = default;
};

inline constexpr VersionType CurrentSDKVersion{0, 2, 0};

}  // namespace strato::sdk::configuration
