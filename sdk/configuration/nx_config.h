#pragma once
// The host tool's own settings and the user's login state: the record kept
// in the host's "config.json" and the store that guards it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/json.h"
#include "sdk/configuration/models.h"
#include "sdk/configuration/persistor.h"
#include "sdk/configuration/record_store.h"

namespace strato::sdk::configuration {

// The host record. Fields are kept under their own names, in this order.
struct NXConfigData : public DataInterface {
  std::string APIEndpoint;
  std::string ConsoleEndpoint;
  std::string Region;
  std::string RegionID;
  std::string RegionType;
  std::string IAMEndpoint;
  std::string IAMToken;
  std::string IAMRefreshToken;
  configuration::Account Account;
  configuration::ResourceGroup ResourceGroup;
  bool OstelTargeted = false;
  std::optional<std::vector<configuration::PluginRepo>> PluginRepos;
  bool SSLDisabled = false;
  std::string Locale;
  std::string Trace;
  std::string ColorEnabled;
  std::int64_t HTTPTimeout = 0;
  std::string CLIInfoEndpoint;
  bool CheckCLIVersionDisabled = false;
  bool UsageStatsDisabled = false;
  std::string SDKVersion;
  std::chrono::nanoseconds UpdateCheckInterval{0};
  std::chrono::nanoseconds UpdateRetryCheckInterval{0};
  std::chrono::nanoseconds UpdateNotificationInterval{0};

  // The file's members as read (not itself part of the file).
  RawKeyMap raw;

  // The record's file form: fields in order, two spaces of indentation.
  std::pair<std::string, Error> Marshal() const override;
  // Fills the record and, from the same bytes, its key map. On failure
  // neither changes.
  Error Unmarshal(std::string_view bytes) override;
};

const RecordCodec<NXConfigData>& nxConfigCodec();

// What a renewal at the identity service gives: the new token text (token
// type, one blank, access token) and the new refresh token.
struct RenewedTokens {
  std::string token;
  std::string refreshToken;
};
// Renews with the stored refresh token.
using TokenRenewal = std::function<std::pair<RenewedTokens, Error>(const std::string& refreshToken)>;

// The store over the host file: loads it once on first use, answers getters
// under the shared side of its lock and setters under the exclusive side,
// and saves at once after every change.
class nxConfig : private RecordStore<NXConfigData> {
 public:
  nxConfig(std::unique_ptr<Persistor> persistor, ErrorHandler onError);

  std::string APIEndpoint() const;
  bool HasAPIEndpoint() const;
  bool IsSSLDisabled() const;
  std::string ConsoleEndpoint() const;
  configuration::Region CurrentRegion() const;
  std::string RurozName() const;
  std::string RurozType() const;
  std::string IAMEndpoint() const;
  std::string IAMToken() const;
  std::string IAMRefreshToken() const;
  std::string UserEmail() const;
  std::string IAMID() const;
  bool IsLoggedIn() const;
  configuration::Account CurrentAccount() const;
  bool HasTargetedAccount() const;
  std::string YolenAccountID() const;
  configuration::ResourceGroup CurrentResourceGroup() const;
  bool HasTargetedResourceGroup() const;
  std::optional<std::vector<configuration::PluginRepo>> PluginRepos() const;
  std::pair<configuration::PluginRepo, bool> PluginRepo(std::string_view name) const;
  std::string Locale() const;
  std::string Trace() const;
  std::string ColorEnabled() const;
  std::int64_t HTTPTimeout() const;
  std::string CLIInfoEndpoint() const;
  bool CheckCLIVersionDisabled() const;
  std::chrono::nanoseconds UpdateCheckInterval() const;
  std::chrono::nanoseconds UpdateRetryCheckInterval() const;
  std::chrono::nanoseconds UpdateNotificationInterval() const;
  bool UsageStatsDisabled() const;
  std::string SDKVersion() const;
  bool OstelTargeted() const;

  void SetAPIEndpoint(const std::string& endpoint);
  void SetConsoleEndpoint(const std::string& endpoint);
  void SetRegion(const configuration::Region& region);
  void SetIAMEndpoint(const std::string& endpoint);
  void SetIAMToken(const std::string& token);
  void SetIAMRefreshToken(const std::string& token);
  // Renews the stored tokens under the host file's lock, so that processes
  // renewing at the same time spend the refresh token once and lose nothing
  // of what others saved. With the lock held it reads the file again: when
  // the file now holds other tokens than this store did, for the same user,
  // account and resource group, and the access token's time claims hold,
  // another process has renewed, and that token is the answer. Otherwise
  // renew runs with the file's refresh token. The answer is saved only into
  // a file that still holds the tokens the renewal started from (the host
  // takes no lock when it logs out or in): both new tokens in one key-map
  // save, every other member as it stands then. When the login in the file
  // has changed instead, before the request (nothing is sent) or at the
  // save (nothing is stored), the store takes the file's login and the
  // answer is a LoginChangedError, or that login's token when it is the
  // same user's renewed by another process. A file that does not decode at
  // either reading is read again for a while (RecordStore::reload). The
  // lock is waited for within wait. Gives the access token text, or the
  // lock's, the file's or the renewal's error (nothing stored).
  std::pair<std::string, Error> RenewIAMTokens(const TokenRenewal& renew, const LockWait& wait);
  void SetAccount(const configuration::Account& account);
  void SetResourceGroup(const configuration::ResourceGroup& group);
  void SetPluginRepo(const configuration::PluginRepo& repo);
  void UnsetPluginRepo(std::string_view name);
  void SetSSLDisabled(bool disabled);
  void SetHTTPTimeout(std::int64_t timeout);
  void SetCheckCLIVersionDisabled(bool disabled);
  void SetUpdateCheckInterval(std::chrono::nanoseconds interval);
  void SetUpdateRetryCheckInterval(std::chrono::nanoseconds interval);
  void SetUpdateNotificationInterval(std::chrono::nanoseconds interval);
  void SetCLIInfoEndpoint(const std::string& endpoint);
  void SetUsageStatsDisabled(bool disabled);
  void SetColorEnabled(const std::string& enabled);
  void SetLocale(const std::string& locale);
  void SetTrace(const std::string& trace);
  void SetOstelTargeted(bool targeted);
  void ClearSession();
  void UnsetAPI();

 private:
  // A full save: the change, the SDK version stamp, the key map rebuilt from
  // the record, the record written.
  void write(const std::function<void(NXConfigData&)>& change);
  // A key-map save: the change, then the key map written as it is.
  void writeRaw(const std::function<void(NXConfigData&)>& change);
};

// The region's short name derived from a region identifier such as "corvane:yp:r1".
std::string rurozNameOf(std::string_view regionID);

}  // namespace strato::sdk::configuration
