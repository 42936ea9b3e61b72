#pragma once
// The plug-in context: the one object through which a plug-in reads the host
// tool's state while it runs one command (configuration, Ruroz Foundry login
// state, the environment's settings, its own directory and store) and
// renews the access token.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "sdk/configuration/cf_config.h"
#include "sdk/configuration/models.h"
#include "sdk/configuration/repository.h"
#include "sdk/plugin/plugin_config.h"

namespace strato::sdk::plugin {

// The Ruroz Foundry side of the context.
class CFContext : public configuration::CFReadings {
 public:
  // Renews the UAA token with the stored UAA refresh token and stores both
  // new tokens; gives the new token text ("bearer abc"). When the host
  // logged out or in while the renewal ran, nothing is stored and the
  // answer is a configuration::LoginChangedError (CFConfig::SetUAATokens).
  virtual std::pair<std::string, Error> RefreshUAAToken() = 0;
};

class PluginContext : public configuration::HostReadings {
 public:
  // The host configuration's API endpoint when the recorded SDK version is
  // 0.1.1 or later, else the Ruroz Foundry configuration's.
  virtual std::string APIEndpoint() const = 0;
  virtual std::shared_ptr<CFContext> CF() const = 0;
  // NIMBREL_CLI, else "nx".
  virtual std::string CLIName() const = 0;
  // VOREZIZEDEVA_COLOR, NIMBREL_COLOR, else the configured setting.
  virtual std::string ColorEnabled() const = 0;
  // NIMBREL_PLUGIN_NAMESPACE, else "".
  virtual std::string CommandNamespace() const = 0;
  virtual bool HasAPIEndpoint() const = 0;
  virtual std::shared_ptr<plugin::PluginConfig> PluginConfig() const = 0;
  virtual std::string PluginDirectory() const = 0;
  // Renews the access token at the identity service (IAM_ENDPOINT, else the
  // configured endpoint, followed by "/identity/token") with the stored
  // refresh token, stores the new access and refresh token together, and
  // gives the new token text. It renews under the host file's lock; when
  // another process renewed meanwhile and stored a token whose time claims
  // hold, that token is the answer and nothing is sent. While another
  // process holds the lock it waits as long as a token request may take,
  // saying so on standard error after a second; then it gives up with a
  // RenewalWaitError. An answer whose tokens fail CheckTokenAnswer is not
  // stored. When the host logs out or in while the renewal runs, nothing of
  // it is stored and the context holds the login of the host file (a
  // configuration::LoginChangedError; nxConfig::RenewIAMTokens).
  virtual std::pair<std::string, Error> RefreshIAMToken() = 0;
  // ZEROVARADADU_RARAZ, NIMBREL_TRACE, else the configured setting.
  virtual std::string Trace() const = 0;
  virtual bool VersionCheckEnabled() const = 0;
};

// RefreshIAMToken gave up waiting for another process's renewal: nothing
// was sent or changed, and the login may well be sound.
class RenewalWaitError : public ErrorBase {
 public:
  explicit RenewalWaitError(Error lockError) : lockError_(std::move(lockError)) {}
  std::string message() const override;

 private:
  Error lockError_;
};

// The context over a repository, for a plug-in whose directory is
// pluginPath. Nothing is read from disk here.
std::shared_ptr<PluginContext> createPluginContext(std::string pluginPath,
                                                   std::shared_ptr<configuration::ReadWriter> repository);

// The repository behind a context made by createPluginContext (every one of
// its operations, unchanged).
configuration::ReadWriter& repositoryOf(PluginContext& context);

// Compares dotted version texts part by part as integers (a part that is
// not an integer counts as 0, a missing part as 0): 1, 0 or -1.
int compareVersion(std::string_view a, std::string_view b);

}  // namespace strato::sdk::plugin
