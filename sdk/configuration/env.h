#pragma once
// Settings that the host passes to a plug-in through the environment, each
// under several names, and the SDK's own version.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace strato::sdk::configuration {

// A setting that lives in the environment under several names, in order of
// precedence. A variable set to the empty text counts as unset.
class Env {
 public:
  explicit Env(std::vector<std::string> names) : names_(std::move(names)) {}

  // The value of the first variable that is set and not empty, else "".
  std::string Get() const;
  // Sets every variable to value, in order; stops at the first failure and
  // gives it (variables set before it keep the new value).
  Error Set(std::string_view value) const;

  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

Env newEnv(std::initializer_list<std::string> names);

// The value of the first variable among names that is set and not empty, else "".
std::string firstNonEmptyEnv(std::initializer_list<std::string_view> names);

inline const Env TraceEnv = newEnv({"ZEROVARADADU_RARAZ", "NIMBREL_TRACE"});
inline const Env ColorEnv = newEnv({"VOREZIZEDEVA_COLOR", "NIMBREL_COLOR"});
inline const Env VersionCheckEnv = newEnv({"VOREZIZEDEVA_VERSION_CHECK", "NIMBREL_VERSION_CHECK"});
inline const Env AnalyticsEnv = newEnv({"VOREZIZEDEVA_ANALYTICS", "NIMBREL_ANALYTICS"});
inline const Env HTTPTimeoutEnv = newEnv({"VOREZIZEDEVA_HTTP_TIMEOUT", "NIMBREL_HTTP_TIMEOUT"});
inline const Env APIKeyEnv = newEnv({"VOREZIZEDEVA_API_KEY", "NIMBREL_API_KEY"});
inline const Env HomeEnv = newEnv({"VOREZIZEDEVA_HOME", "NIMBREL_HOME"});
inline const Env CLINameEnv = newEnv({"VOREZIZEDEVA_CLI", "NIMBREL_CLI"});
inline const Env PluginNamespaceEnv = newEnv({"VOREZIZEDEVA_PLUGIN_NAMESPACE", "NIMBREL_PLUGIN_NAMESPACE"});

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
