/*
 * Keeps the client configuration record in a JSON file. Codecs map each field to its file key,
 * Marshal and Unmarshal convert the whole record, and cfConfig reads and changes it through
 * RecordStore's read and modify. Ordinary setters save the whole record through write. The token
 * setters go through writeTokens, which, when the file was read, patches only the token members of
 * the key map kept from that read, so the file's other members are written back as they were.
 * SetUAATokens saves renewed tokens only when the file still holds the tokens the renewal started
 * from.
 */
#include "sdk/configuration/cf_config.h"

#include "sdk/configuration/token_claims.h"

namespace strato::sdk::configuration {

namespace {

// Built once, on first use, as a function-local static. The quota record uses snake_case keys and
// leaves out "guid" when it is empty.
const RecordCodec<QuotaFields>& quotaCodec() {
  using Q = QuotaFields;
  static const auto codec = std::move(RecordCodec<Q>("QuotaFields")
                                .text("guid", &Q::GUID, /*omitEmpty=*/true)
                                .text("name", &Q::Name)
                                .int64("memory_limit", &Q::MemoryLimitInMB)
                                .int64("instance_memory_limit", &Q::InstanceMemoryLimitInMB)
                                .int64("total_routes", &Q::RoutesLimit)
                                .int64("total_services", &Q::ServicesLimit)
                                .boolean("non_basic_services_allowed", &Q::NonBasicServicesAllowed)
                                .int64("app_instance_limit", &Q::AppInstanceLimit));
  return codec;
}

// Organization and space keys are spelled like the field names, and the quota sits nested under
// "QuotaDefinition".
const RecordCodec<OrganizationFields>& organizationCodec() {
  using O = OrganizationFields;
  static const auto codec = std::move(RecordCodec<O>("OrganizationFields")
                                .text("GUID", &O::GUID)
                                .text("Name", &O::Name)
                                .nested("QuotaDefinition", &O::QuotaDefinition, quotaCodec()));
  return codec;
}

const RecordCodec<SpaceFields>& spaceCodec() {
  using S = SpaceFields;
  static const auto codec =
      std::move(RecordCodec<S>("SpaceFields").text("GUID", &S::GUID).text("Name", &S::Name).boolean("AllowSSH", &S::AllowSSH));
  return codec;
}

}  // namespace

// ---------------------------------------------------------------------------
// Record
// ---------------------------------------------------------------------------

const RecordCodec<CFConfigData>& cfConfigCodec() {
  using D = CFConfigData;
  // The keys of the saved file; a field with no entry here is neither read nor written by Marshal
  // and Unmarshal.
  static const auto codec = std::move(RecordCodec<D>("CFConfigData")
                                .int64("ConfigVersion", &D::ConfigVersion)
                                .text("Target", &D::Target)
                                .text("APIVersion", &D::APIVersion)
                                .text("AuthorizationEndpoint", &D::AuthorizationEndpoint)
                                .text("LoggregatorEndpoint", &D::LoggregatorEndpoint)
                                .text("DopplerEndpoint", &D::DopplerEndpoint)
                                .text("UaaEndpoint", &D::UaaEndpoint)
                                .text("RoutingAPIEndpoint", &D::RoutingAPIEndpoint)
                                .text("AccessToken", &D::AccessToken)
                                .text("RefreshToken", &D::RefreshToken)
                                .text("UAAOAuthClient", &D::UAAOAuthClient)
                                .text("UAAOAuthClientSecret", &D::UAAOAuthClientSecret)
                                .text("SSHOAuthClient", &D::SSHOAuthClient)
                                .nested("OrganizationFields", &D::OrganizationFields, organizationCodec())
                                .nested("SpaceFields", &D::SpaceFields, spaceCodec())
                                .boolean("SSLDisabled", &D::SSLDisabled)
                                .uint64("AsyncTimeout", &D::AsyncTimeout)
                                .text("Trace", &D::Trace)
                                .text("ColorEnabled", &D::ColorEnabled)
                                .text("Locale", &D::Locale)
                                .list("PluginRepos", &D::PluginRepos, pluginRepoCodec())
                                .text("MinCLIVersion", &D::MinCLIVersion)
                                .text("MinRecommendedCLIVersion", &D::MinRecommendedCLIVersion));
  return codec;
}

std::pair<std::string, Error> CFConfigData::Marshal() const {
  // A copy is stamped, so the saved version is always kCFConfigVersion while this record keeps its
  // own value. The error is always nullptr.
  CFConfigData written = *this;
  written.ConfigVersion = kCFConfigVersion;
  return {cfConfigCodec().marshal(written, "  "), nullptr};
}

// Decoding starts from a copy of this record, so fields missing from the file keep their current
// values, and this record changes only when the whole read succeeds.
Error CFConfigData::Unmarshal(std::string_view bytes) {
  auto [doc, err] = parseJSON(bytes);
  if (err) return err;
  CFConfigData decoded = *this;
  // Parse and decode errors leave this record untouched.
  if (Error decodeErr = cfConfigCodec().read(doc, decoded)) return decodeErr;
  if (decoded.ConfigVersion != kCFConfigVersion) {
    // A layout this store does not know: start from an empty record.
    *this = CFConfigData{};
    return nullptr;
  }
  // The document as read, once normalised, becomes the key map that later token writes patch. A
  // document that is not an object leaves an empty map, which makes the next token write save the
  // whole record.
  json::Value fresh = doc.isObject() ? std::move(doc) : json::Value::object();
  if (Error normErr = normalizeKeyMap(fresh)) return normErr;
  decoded.raw.map = std::move(fresh);
  *this = std::move(decoded);
  return nullptr;
}

// ---------------------------------------------------------------------------
// Store
// ---------------------------------------------------------------------------

std::shared_ptr<cfConfig> createCFConfigFromPersistor(std::unique_ptr<Persistor> persistor, ErrorHandler onError) {
  // Whether the file exists is checked before the persistor moves into the store; the answer
  // decides the default plug-in repositories.
  const bool exists = persistor->Exists();
  std::shared_ptr<cfConfig> store(new cfConfig(std::move(persistor), std::move(onError)));
  CFConfigData& record = store->record();
  // Set on every creation, over whatever value the record holds at this point.
  record.UAAOAuthClient = "cf";
  if (!exists) {
    // The repository list is seeded with the community entry only when no file exists.
    record.PluginRepos = std::vector<PluginRepo>{{std::string(kCommunityRepoName), std::string(kCommunityRepoURL)}};
  }
  return store;
}

cfConfig::cfConfig(std::unique_ptr<Persistor> persistor, ErrorHandler onError)
    : RecordStore(std::move(persistor), std::move(onError)) {}

// Stamps the version, then parses the marshalled text back into the key map, so the map mirrors
// what is saved. If marshalling, parsing or normalising fails, the map is left empty, and the next
// token write falls back to saving the whole record.
const DataInterface& cfConfig::recordToSave(CFConfigData& d) {
  d.ConfigVersion = kCFConfigVersion;
  auto [bytes, err] = d.Marshal();
  json::Value written = json::Value::object();
  if (!err) {
    auto [doc, parseErr] = parseJSON(bytes);
    if (!parseErr && !normalizeKeyMap(doc)) written = std::move(doc);
  }
  d.raw.map = std::move(written);
  // The record itself is persisted here, not the key map.
  return d;
}

// persistOrReport's outcome is not passed back, so the setters that go through write return
// nothing.
void cfConfig::saveRecord(CFConfigData& d) { persistOrReport(recordToSave(d)); }

void cfConfig::write(const std::function<void(CFConfigData&)>& change) {
  // The change and the save run inside one modify call, so the record that is saved is the one
  // just changed.
  modify([&](CFConfigData& d) {
    change(d);
    saveRecord(d);
  });
}

void cfConfig::writeTokens(std::initializer_list<TokenChange> changes) {
  modify([&](CFConfigData& d) { persistOrReport(tokensToSave(d, changes)); });
}

const DataInterface& cfConfig::tokensToSave(CFConfigData& d, std::initializer_list<TokenChange> changes) {
  // The fields change first in every case, so reads see the new tokens whichever data is saved.
  for (const auto& c : changes) d.*c.field = c.token;
  if (d.raw.map.members().empty()) {
    // Nothing was read from the file (it was just created, or its layout
    // was unknown): a key map of the token alone would lose the rest of
    // the record, so the whole record is saved.
    return recordToSave(d);
  }
  // Example: SetUAAToken("abc") after a read sets the map's "AccessToken" to "abc" and writes the
  // map, leaving every other member as the file had it, including members the codec does not know.
  for (const auto& c : changes) d.raw.map.set(c.key, json::Value::string(c.token));
  return d.raw;
}

std::string cfConfig::APIEndpoint() const {
  return read([](const CFConfigData& d) { return d.Target; });
}
std::string cfConfig::APIVersion() const {
  return read([](const CFConfigData& d) { return d.APIVersion; });
}
std::string cfConfig::AuthenticationEndpoint() const {
  return read([](const CFConfigData& d) { return d.AuthorizationEndpoint; });
}
void cfConfig::ClearSession() {
  // Drops the tokens and the targeted organization and space, but keeps the endpoints, unlike
  // UnsetAPI.
  write([](CFConfigData& d) {
    d.AccessToken.clear();
    d.RefreshToken.clear();
    d.OrganizationFields = configuration::OrganizationFields{};
    d.SpaceFields = configuration::SpaceFields{};
  });
}
OrganizationFields cfConfig::CurrentOrganization() const {
  return read([](const CFConfigData& d) { return d.OrganizationFields; });
}
SpaceFields cfConfig::CurrentSpace() const {
  return read([](const CFConfigData& d) { return d.SpaceFields; });
}
std::string cfConfig::DopplerEndpoint() const {
  return read([](const CFConfigData& d) { return d.DopplerEndpoint; });
}
bool cfConfig::HasAPIEndpoint() const {
  // An endpoint counts as set only when both the API version and the target are non-empty.
  return read([](const CFConfigData& d) { return !d.APIVersion.empty() && !d.Target.empty(); });
}
bool cfConfig::HasTargetedOrganization() const {
  // An organization is targeted only when both its GUID and its name are set; HasTargetedSpace
  // applies the same rule.
  return read(
      [](const CFConfigData& d) { return !d.OrganizationFields.GUID.empty() && !d.OrganizationFields.Name.empty(); });
}
bool cfConfig::HasTargetedSpace() const {
  return read([](const CFConfigData& d) { return !d.SpaceFields.GUID.empty() && !d.SpaceFields.Name.empty(); });
}
bool cfConfig::IsLoggedIn() const {
  // Being logged in means only that an access token is stored; its expiry is not checked here.
  return read([](const CFConfigData& d) { return !d.AccessToken.empty(); });
}
std::string cfConfig::LoggregatorEndpoint() const {
  return read([](const CFConfigData& d) { return d.LoggregatorEndpoint; });
}
std::string cfConfig::MinCFCLIVersion() const {
  return read([](const CFConfigData& d) { return d.MinCLIVersion; });
}
std::string cfConfig::MinRecommendedCFCLIVersion() const {
  return read([](const CFConfigData& d) { return d.MinRecommendedCLIVersion; });
}
std::string cfConfig::RoutingAPIEndpoint() const {
  return read([](const CFConfigData& d) { return d.RoutingAPIEndpoint; });
}
std::string cfConfig::SSHOAuthClient() const {
  return read([](const CFConfigData& d) { return d.SSHOAuthClient; });
}
void cfConfig::SetAPIEndpoint(const std::string& endpoint) {
  write([&](CFConfigData& d) { d.Target = endpoint; });
}
void cfConfig::SetAPIVersion(const std::string& version) {
  write([&](CFConfigData& d) { d.APIVersion = version; });
}
void cfConfig::SetAuthenticationEndpoint(const std::string& endpoint) {
  write([&](CFConfigData& d) { d.AuthorizationEndpoint = endpoint; });
}
void cfConfig::SetDopplerEndpoint(const std::string& endpoint) {
  write([&](CFConfigData& d) { d.DopplerEndpoint = endpoint; });
}
void cfConfig::SetLoggregatorEndpoint(const std::string& endpoint) {
  write([&](CFConfigData& d) { d.LoggregatorEndpoint = endpoint; });
}
void cfConfig::SetMinCFCLIVersion(const std::string& version) {
  write([&](CFConfigData& d) { d.MinCLIVersion = version; });
}
void cfConfig::SetMinRecommendedCFCLIVersion(const std::string& version) {
  write([&](CFConfigData& d) { d.MinRecommendedCLIVersion = version; });
}
void cfConfig::SetOrganization(const configuration::OrganizationFields& org) {
  write([&](CFConfigData& d) { d.OrganizationFields = org; });
}
void cfConfig::SetRoutingAPIEndpoint(const std::string& endpoint) {
  write([&](CFConfigData& d) { d.RoutingAPIEndpoint = endpoint; });
}
void cfConfig::SetSSHOAuthClient(const std::string& client) {
  write([&](CFConfigData& d) { d.SSHOAuthClient = client; });
}
void cfConfig::SetSpace(const configuration::SpaceFields& space) {
  write([&](CFConfigData& d) { d.SpaceFields = space; });
}
void cfConfig::SetUAAEndpoint(const std::string& endpoint) {
  write([&](CFConfigData& d) { d.UaaEndpoint = endpoint; });
}
void cfConfig::SetUAARefreshToken(const std::string& token) {
  // The two token setters patch only their own key through writeTokens, while the other setters
  // save the whole record through write.
  writeTokens({{"RefreshToken", token, &CFConfigData::RefreshToken}});
}
void cfConfig::SetUAAToken(const std::string& token) {
  writeTokens({{"AccessToken", token, &CFConfigData::AccessToken}});
}
Error cfConfig::SetUAATokens(const std::string& fromToken, const std::string& fromRefreshToken,
                             const std::string& token, const std::string& refreshToken) {
  return modify([&](CFConfigData& d) -> Error {
    // The file may have changed while the token service answered.
    bool changed = false;
    // The callback compares the record it is given with the pair the renewal started from. When
    // either token differs, it returns no data to save.
    Error err = decideOnFile(d, [&](CFConfigData& now) -> const DataInterface* {
      changed = now.AccessToken != fromToken || now.RefreshToken != fromRefreshToken;
      if (changed) return nullptr;
      return &tokensToSave(now, {{"AccessToken", token, &CFConfigData::AccessToken},
                                 {"RefreshToken", refreshToken, &CFConfigData::RefreshToken}});
    });
    if (err) return err;
    // Example: another command logged in meanwhile, so now.AccessToken no longer equals fromToken;
    // the tokens are not saved and the caller gets LoginChangedError. An error from decideOnFile
    // itself is returned first.
    return changed ? makeErrorOf<LoginChangedError>() : nullptr;
  });
}
std::string cfConfig::UAAEndpoint() const {
  return read([](const CFConfigData& d) { return d.UaaEndpoint; });
}
std::string cfConfig::UAARefreshToken() const {
  return read([](const CFConfigData& d) { return d.RefreshToken; });
}
std::string cfConfig::UAAToken() const {
  return read([](const CFConfigData& d) { return d.AccessToken; });
}
void cfConfig::UnsetAPI() {
  // Clears the version and every endpoint, keeping the tokens, organization and space.
  write([](CFConfigData& d) {
    d.APIVersion.clear();
    d.Target.clear();
    d.AuthorizationEndpoint.clear();
    d.UaaEndpoint.clear();
    d.RoutingAPIEndpoint.clear();
    d.LoggregatorEndpoint.clear();
    d.DopplerEndpoint.clear();
  });
}
// Each of these three decodes the access token stored at call time, on every call.
std::string cfConfig::UserEmail() const { return NewUAATokenInfo(UAAToken()).Email; }
std::string cfConfig::UserGUID() const { return NewUAATokenInfo(UAAToken()).UserGUID; }
std::string cfConfig::Username() const { return NewUAATokenInfo(UAAToken()).Username; }

std::string cfConfig::ColorEnabled() const {
  return read([](const CFConfigData& d) { return d.ColorEnabled; });
}
bool cfConfig::IsSSLDisabled() const {
  return read([](const CFConfigData& d) { return d.SSLDisabled; });
}
std::string cfConfig::Locale() const {
  return read([](const CFConfigData& d) { return d.Locale; });
}
std::string cfConfig::Trace() const {
  return read([](const CFConfigData& d) { return d.Trace; });
}
// Color and trace settings are stored as text, exactly as given, with no check of their values.
void cfConfig::SetColorEnabled(const std::string& enabled) {
  write([&](CFConfigData& d) { d.ColorEnabled = enabled; });
}
void cfConfig::SetLocale(const std::string& locale) {
  write([&](CFConfigData& d) { d.Locale = locale; });
}
void cfConfig::SetSSLDisabled(bool disabled) {
  write([&](CFConfigData& d) { d.SSLDisabled = disabled; });
}
void cfConfig::SetTrace(const std::string& trace) {
  write([&](CFConfigData& d) { d.Trace = trace; });
}

}  // namespace strato::sdk::configuration
