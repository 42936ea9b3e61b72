#pragma once
// The configuration repository: the one object through which the SDK, and
// through it the plug-in, reads and changes the host's login state and
// settings. It joins the host record's store and the Ruroz Foundry record's
// store; each store has its own lock, loads its file on first access and
// reports failures to the error handler given at construction.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/configuration/cf_config.h"
#include "sdk/configuration/models.h"
#include "sdk/configuration/nx_config.h"
#include "sdk/configuration/persistor.h"

namespace strato::sdk::configuration {

// What the repository and the plug-in context both answer, unchanged, from
// the host's configuration. IAMToken is the stored access token: token type,
// one blank, access token.
class HostReadings {
 public:
  virtual ~HostReadings() = default;
  virtual std::string RurozName() const = 0;
  virtual std::string RurozType() const = 0;
  virtual std::string ConsoleEndpoint() const = 0;
  virtual configuration::Account CurrentAccount() const = 0;
  virtual configuration::Region CurrentRegion() const = 0;
  virtual configuration::ResourceGroup CurrentResourceGroup() const = 0;
  virtual std::int64_t HTTPTimeout() const = 0;
  virtual bool HasTargetedAccount() const = 0;
  virtual bool HasTargetedCF() const = 0;
  virtual bool HasTargetedResourceGroup() const = 0;
  virtual std::string IAMEndpoint() const = 0;
  virtual std::string IAMRefreshToken() const = 0;
  virtual std::string IAMToken() const = 0;
  virtual std::string YolenAccountID() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual bool IsSSLDisabled() const = 0;
  virtual std::string Locale() const = 0;
  virtual std::string UserEmail() const = 0;
};

class ReadWriter : public HostReadings {
 public:
  virtual std::string APIEndpoint() const = 0;
  virtual std::shared_ptr<configuration::CFConfig> CFConfig() const = 0;
  virtual std::string CLIInfoEndpoint() const = 0;
  virtual bool CheckCLIVersionDisabled() const = 0;
  virtual void ClearSession() = 0;
  virtual std::string ColorEnabled() const = 0;
  virtual bool HasAPIEndpoint() const = 0;
  virtual bool HasTargetedOstel() const = 0;
  virtual std::string IAMID() const = 0;
  virtual std::pair<configuration::PluginRepo, bool> PluginRepo(std::string_view name) const = 0;
  virtual std::optional<std::vector<configuration::PluginRepo>> PluginRepos() const = 0;
  virtual std::string SDKVersion() const = 0;
  virtual void SetAPIEndpoint(const std::string& endpoint) = 0;
  virtual void SetAccount(const configuration::Account& account) = 0;
  virtual void SetOstelTargeted(bool targeted) = 0;
  virtual void SetCLIInfoEndpoint(const std::string& endpoint) = 0;
  virtual void SetCheckCLIVersionDisabled(bool disabled) = 0;
  virtual void SetColorEnabled(const std::string& enabled) = 0;
  virtual void SetConsoleEndpoint(const std::string& endpoint) = 0;
  virtual void SetHTTPTimeout(std::int64_t timeout) = 0;
  virtual void SetIAMEndpoint(const std::string& endpoint) = 0;
  virtual void SetIAMRefreshToken(const std::string& token) = 0;
  virtual void SetIAMToken(const std::string& token) = 0;
  // A renewal of the access and refresh token under the host file's lock,
  // stored together in one save (nxConfig::RenewIAMTokens).
  virtual std::pair<std::string, Error> RenewIAMTokens(const TokenRenewal& renew, const LockWait& wait) = 0;
  virtual void SetLocale(const std::string& locale) = 0;
  virtual void SetPluginRepo(const configuration::PluginRepo& repo) = 0;
  virtual void SetRegion(const configuration::Region& region) = 0;
  virtual void SetResourceGroup(const configuration::ResourceGroup& group) = 0;
  virtual void SetSSLDisabled(bool disabled) = 0;
  virtual void SetTrace(const std::string& trace) = 0;
  virtual void SetUpdateCheckInterval(std::chrono::nanoseconds interval) = 0;
  virtual void SetUpdateNotificationInterval(std::chrono::nanoseconds interval) = 0;
  virtual void SetUpdateRetryCheckInterval(std::chrono::nanoseconds interval) = 0;
  virtual void SetUsageStatsDisabled(bool disabled) = 0;
  virtual std::string Trace() const = 0;
  virtual void UnsetAPI() = 0;
  virtual void UnsetPluginRepo(std::string_view name) = 0;
  virtual std::chrono::nanoseconds UpdateCheckInterval() const = 0;
  virtual std::chrono::nanoseconds UpdateNotificationInterval() const = 0;
  virtual std::chrono::nanoseconds UpdateRetryCheckInterval() const = 0;
  virtual bool UsageStatsDisabled() const = 0;
};

// The same operations under the name the message-language chooser uses.
using Repository = ReadWriter;

class repository : public ReadWriter {
 public:
  repository(std::shared_ptr<cfConfig> cf, std::unique_ptr<nxConfig> nx)
      : cfConfig_(std::move(cf)), nxConfig_(std::move(nx)) {}

  std::string APIEndpoint() const override;
  std::shared_ptr<configuration::CFConfig> CFConfig() const override;
  std::string CLIInfoEndpoint() const override;
  bool CheckCLIVersionDisabled() const override;
  void ClearSession() override;
  std::string RurozName() const override;
  std::string RurozType() const override;
  std::string ColorEnabled() const override;
  std::string ConsoleEndpoint() const override;
  configuration::Account CurrentAccount() const override;
  configuration::Region CurrentRegion() const override;
  configuration::ResourceGroup CurrentResourceGroup() const override;
  std::int64_t HTTPTimeout() const override;
  bool HasAPIEndpoint() const override;
  bool HasTargetedAccount() const override;
  bool HasTargetedCF() const override;
  bool HasTargetedOstel() const override;
  bool HasTargetedResourceGroup() const override;
  std::string IAMEndpoint() const override;
  std::string IAMID() const override;
  std::string IAMRefreshToken() const override;
  std::string IAMToken() const override;
  std::string YolenAccountID() const override;
  bool IsLoggedIn() const override;
  bool IsSSLDisabled() const override;
  std::string Locale() const override;
  std::pair<configuration::PluginRepo, bool> PluginRepo(std::string_view name) const override;
  std::optional<std::vector<configuration::PluginRepo>> PluginRepos() const override;
  std::string SDKVersion() const override;
  void SetAPIEndpoint(const std::string& endpoint) override;
  void SetAccount(const configuration::Account& account) override;
  void SetOstelTargeted(bool targeted) override;
  void SetCLIInfoEndpoint(const std::string& endpoint) override;
  void SetCheckCLIVersionDisabled(bool disabled) override;
  void SetColorEnabled(const std::string& enabled) override;
  void SetConsoleEndpoint(const std::string& endpoint) override;
  void SetHTTPTimeout(std::int64_t timeout) override;
  void SetIAMEndpoint(const std::string& endpoint) override;
  void SetIAMRefreshToken(const std::string& token) override;
  void SetIAMToken(const std::string& token) override;
  std::pair<std::string, Error> RenewIAMTokens(const TokenRenewal& renew, const LockWait& wait) override;
  void SetLocale(const std::string& locale) override;
  void SetPluginRepo(const configuration::PluginRepo& repo) override;
  void SetRegion(const configuration::Region& region) override;
  void SetResourceGroup(const configuration::ResourceGroup& group) override;
  void SetSSLDisabled(bool disabled) override;
  void SetTrace(const std::string& trace) override;
  void SetUpdateCheckInterval(std::chrono::nanoseconds interval) override;
  void SetUpdateNotificationInterval(std::chrono::nanoseconds interval) override;
  void SetUpdateRetryCheckInterval(std::chrono::nanoseconds interval) override;
  void SetUsageStatsDisabled(bool disabled) override;
  std::string Trace() const override;
  void UnsetAPI() override;
  void UnsetPluginRepo(std::string_view name) override;
  std::chrono::nanoseconds UpdateCheckInterval() const override;
  std::chrono::nanoseconds UpdateNotificationInterval() const override;
  std::chrono::nanoseconds UpdateRetryCheckInterval() const override;
  bool UsageStatsDisabled() const override;
  std::string UserEmail() const override;

  // The host record's Ostel flag; outside the interfaces.
  bool OstelTargeted() const { return nxConfig_->OstelTargeted(); }

 private:
  std::shared_ptr<cfConfig> cfConfig_;
  std::unique_ptr<nxConfig> nxConfig_;
};

// A repository over the host's default files (CFConfigFilePath, ConfigFilePath).
std::shared_ptr<ReadWriter> NewCoreConfig(ErrorHandler onError);
// A repository over the two files, the Ruroz Foundry file first.
std::shared_ptr<ReadWriter> NewCoreConfigFromPath(const std::string& cfConfigPath, const std::string& configPath,
                                                  ErrorHandler onError);
// A repository over the two persistors, the Ruroz Foundry one first. Reads
// and writes no file; only asks the Ruroz Foundry persistor whether its file exists.
std::shared_ptr<ReadWriter> NewCoreConfigFromPersistor(std::unique_ptr<Persistor> cfPersistor,
                                                       std::unique_ptr<Persistor> persistor, ErrorHandler onError);

}  // namespace strato::sdk::configuration
