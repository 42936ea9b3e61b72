#pragma once
// The host tool's Ruroz Foundry target and login: the record kept in
// ".cf/config.json" below the host's configuration directory, its store and
// the store's interface.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "sdk/configuration/models.h"
#include "sdk/configuration/nx_config.h"
#include "sdk/configuration/persistor.h"
#include "sdk/configuration/record_store.h"

namespace strato::sdk::configuration {

// The address of the community plug-in repository, the one repository entry
// of a newly created file.
inline constexpr std::string_view kCommunityRepoName = "CF-Community";
inline constexpr std::string_view kCommunityRepoURL = "https://plugins.rurozfoundry.org";

// The version of the file's layout; files of another version read as empty.
inline constexpr std::int64_t kCFConfigVersion = 3;

struct QuotaFields {
  std::string GUID;  // "guid", left out when empty
  std::string Name;  // "name"
  std::int64_t MemoryLimitInMB = 0;          // "memory_limit"
  std::int64_t InstanceMemoryLimitInMB = 0;  // "instance_memory_limit"
  std::int64_t RoutesLimit = 0;              // "total_routes"
  std::int64_t ServicesLimit = 0;            // "total_services"
  bool NonBasicServicesAllowed = false;      // "non_basic_services_allowed"
  std::int64_t AppInstanceLimit = 0;         // "app_instance_limit"
  friend bool operator==(const QuotaFields&, const QuotaFields&) = default;
};

struct OrganizationFields {
  std::string GUID;
  std::string Name;
  QuotaFields QuotaDefinition;
  friend bool operator==(const OrganizationFields&, const OrganizationFields&) = default;
};

struct SpaceFields {
  std::string GUID;
  std::string Name;
  bool AllowSSH = false;
  friend bool operator==(const SpaceFields&, const SpaceFields&) = default;
};

// The Ruroz Foundry record. Fields are written under their own names, in this order.
struct CFConfigData : public DataInterface {
  std::int64_t ConfigVersion = 0;
  std::string Target;
  std::string APIVersion;
  std::string AuthorizationEndpoint;
  std::string LoggregatorEndpoint;
  std::string DopplerEndpoint;
  std::string UaaEndpoint;
  std::string RoutingAPIEndpoint;
  std::string AccessToken;
  std::string RefreshToken;
  std::string UAAOAuthClient;
  std::string UAAOAuthClientSecret;
  std::string SSHOAuthClient;
  configuration::OrganizationFields OrganizationFields;
  configuration::SpaceFields SpaceFields;
  bool SSLDisabled = false;
  std::uint64_t AsyncTimeout = 0;
  std::string Trace;
  std::string ColorEnabled;
  std::string Locale;
  std::optional<std::vector<PluginRepo>> PluginRepos;
  std::string MinCLIVersion;
  std::string MinRecommendedCLIVersion;

  // The file's top-level members as read (not itself part of the file).
  RawKeyMap raw;

  // The record as written: ConfigVersion 3, fields in order, two spaces of indentation.
  std::pair<std::string, Error> Marshal() const override;
  // Fills the record from a file of version 3; a file of another version
  // empties the record instead. On a decoding failure nothing changes.
  Error Unmarshal(std::string_view bytes) override;
};

const RecordCodec<CFConfigData>& cfConfigCodec();

// What the Ruroz Foundry store and the plug-in's Ruroz Foundry context both
// answer, unchanged, from the Ruroz Foundry configuration.
class CFReadings {
 public:
  virtual ~CFReadings() = default;
  virtual std::string APIEndpoint() const = 0;
  virtual std::string APIVersion() const = 0;
  virtual configuration::OrganizationFields CurrentOrganization() const = 0;
  virtual configuration::SpaceFields CurrentSpace() const = 0;
  virtual std::string DopplerEndpoint() const = 0;
  virtual bool HasAPIEndpoint() const = 0;
  virtual bool HasTargetedOrganization() const = 0;
  virtual bool HasTargetedSpace() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string UAAEndpoint() const = 0;
  virtual std::string UAARefreshToken() const = 0;
  virtual std::string UAAToken() const = 0;
  virtual std::string UserEmail() const = 0;
  virtual std::string UserGUID() const = 0;
  virtual std::string Username() const = 0;
};

// The interface of the Ruroz Foundry store handed out to callers.
class CFConfig : public CFReadings {
 public:
  virtual std::string AuthenticationEndpoint() const = 0;
  virtual void ClearSession() = 0;
  virtual std::string LoggregatorEndpoint() const = 0;
  virtual std::string MinCFCLIVersion() const = 0;
  virtual std::string MinRecommendedCFCLIVersion() const = 0;
  virtual std::string RoutingAPIEndpoint() const = 0;
  virtual std::string SSHOAuthClient() const = 0;
  virtual void SetAPIEndpoint(const std::string& endpoint) = 0;
  virtual void SetAPIVersion(const std::string& version) = 0;
  virtual void SetAuthenticationEndpoint(const std::string& endpoint) = 0;
  virtual void SetDopplerEndpoint(const std::string& endpoint) = 0;
  virtual void SetLoggregatorEndpoint(const std::string& endpoint) = 0;
  virtual void SetMinCFCLIVersion(const std::string& version) = 0;
  virtual void SetMinRecommendedCFCLIVersion(const std::string& version) = 0;
  virtual void SetOrganization(const configuration::OrganizationFields& org) = 0;
  virtual void SetRoutingAPIEndpoint(const std::string& endpoint) = 0;
  virtual void SetSSHOAuthClient(const std::string& client) = 0;
  virtual void SetSpace(const configuration::SpaceFields& space) = 0;
  virtual void SetUAAEndpoint(const std::string& endpoint) = 0;
  virtual void SetUAARefreshToken(const std::string& token) = 0;
  virtual void SetUAAToken(const std::string& token) = 0;
  // Both tokens of a renewal that set out from the stored tokens fromToken
  // and fromRefreshToken, stored with one save into the file as it is now,
  // and only while it still holds those: when the host logged out or in
  // meanwhile, nothing is stored, the store takes the file's login and the
  // answer is a LoginChangedError. A file that does not decode is read again
  // for a while (RecordStore::reload); the file's error when it lasts.
  virtual Error SetUAATokens(const std::string& fromToken, const std::string& fromRefreshToken,
                             const std::string& token, const std::string& refreshToken) = 0;
  virtual void UnsetAPI() = 0;
};

// The store over the Ruroz Foundry file: loads it once on first use, reads
// under the shared side of its lock, saves under the exclusive side after
// every change.
class cfConfig : public CFConfig, private RecordStore<CFConfigData> {
 public:
  std::string APIEndpoint() const override;
  std::string APIVersion() const override;
  std::string AuthenticationEndpoint() const override;
  void ClearSession() override;
  configuration::OrganizationFields CurrentOrganization() const override;
  configuration::SpaceFields CurrentSpace() const override;
  std::string DopplerEndpoint() const override;
  bool HasAPIEndpoint() const override;
  bool HasTargetedOrganization() const override;
  bool HasTargetedSpace() const override;
  bool IsLoggedIn() const override;
  std::string LoggregatorEndpoint() const override;
  std::string MinCFCLIVersion() const override;
  std::string MinRecommendedCFCLIVersion() const override;
  std::string RoutingAPIEndpoint() const override;
  std::string SSHOAuthClient() const override;
  void SetAPIEndpoint(const std::string& endpoint) override;
  void SetAPIVersion(const std::string& version) override;
  void SetAuthenticationEndpoint(const std::string& endpoint) override;
  void SetDopplerEndpoint(const std::string& endpoint) override;
  void SetLoggregatorEndpoint(const std::string& endpoint) override;
  void SetMinCFCLIVersion(const std::string& version) override;
  void SetMinRecommendedCFCLIVersion(const std::string& version) override;
  void SetOrganization(const configuration::OrganizationFields& org) override;
  void SetRoutingAPIEndpoint(const std::string& endpoint) override;
  void SetSSHOAuthClient(const std::string& client) override;
  void SetSpace(const configuration::SpaceFields& space) override;
  void SetUAAEndpoint(const std::string& endpoint) override;
  void SetUAARefreshToken(const std::string& token) override;
  void SetUAAToken(const std::string& token) override;
  Error SetUAATokens(const std::string& fromToken, const std::string& fromRefreshToken, const std::string& token,
                     const std::string& refreshToken) override;
  std::string UAAEndpoint() const override;
  std::string UAARefreshToken() const override;
  std::string UAAToken() const override;
  void UnsetAPI() override;
  std::string UserEmail() const override;
  std::string UserGUID() const override;
  std::string Username() const override;

  // Not part of CFConfig; the repository calls these directly.
  std::string ColorEnabled() const;
  bool IsSSLDisabled() const;
  std::string Locale() const;
  std::string Trace() const;
  void SetColorEnabled(const std::string& enabled);
  void SetLocale(const std::string& locale);
  void SetSSLDisabled(bool disabled);
  void SetTrace(const std::string& trace);

 private:
  friend std::shared_ptr<cfConfig> createCFConfigFromPersistor(std::unique_ptr<Persistor>, ErrorHandler);
  cfConfig(std::unique_ptr<Persistor> persistor, ErrorHandler onError);

  // A full save: the change, then the whole record written and the key map
  // rebuilt from what was written.
  void write(const std::function<void(CFConfigData&)>& change);
  // A token save: the change and its key, then the key map written.
  struct TokenChange {
    const char* key;
    const std::string& token;
    std::string CFConfigData::*field;
  };
  void writeTokens(std::initializer_list<TokenChange> changes);
  // Inside modify: the changes made, and what a token save writes (the key
  // map, or the whole record when nothing was read).
  const DataInterface& tokensToSave(CFConfigData& d, std::initializer_list<TokenChange> changes);
  // Inside modify: the record made ready for a full save, and that save.
  const DataInterface& recordToSave(CFConfigData& d);
  void saveRecord(CFConfigData& d);
};

// A new store over the persistor. Asks the persistor once whether the file
// exists (a missing file is created with the community repository entry);
// reads and writes nothing.
std::shared_ptr<cfConfig> createCFConfigFromPersistor(std::unique_ptr<Persistor> persistor, ErrorHandler onError);

}  // namespace strato::sdk::configuration
