/*
 * Keeps the host's configuration file as an NXConfigData record inside a RecordStore. Getters take
 * a field through read(), and setters change one through write() or writeRaw(), each saving at
 * once through persistOrReport. write() rebuilds the whole JSON map from the record and stamps the
 * SDK version. writeRaw() sets only named keys of the raw map, so the file's other members stay as
 * they were read. RenewIAMTokens takes the file lock and reloads, then trades the refresh token
 * for new tokens only while the file still holds the login it started from.
 */
#include "sdk/configuration/nx_config.h"

#include <utf8proc.h>

#include "base/text.h"
#include "sdk/configuration/env.h"
#include "sdk/configuration/token_claims.h"

namespace strato::sdk::configuration {

namespace {

// Code points of UTF-8 text; a byte that starts no valid sequence reads as U+FFFD.
std::vector<utf8proc_int32_t> codePoints(std::string_view s) {
  std::vector<utf8proc_int32_t> out;
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(s.data());
  auto left = static_cast<utf8proc_ssize_t>(s.size());
  while (left > 0) {
    utf8proc_int32_t c = 0;
    utf8proc_ssize_t n = utf8proc_iterate(p, left, &c);
    // A malformed sequence makes utf8proc_iterate return a negative code; stepping one byte
    // resyncs, so a stray continuation byte yields one U+FFFD and decoding goes on at the next
    // byte.
    if (n <= 0) {
      c = 0xFFFD;
      n = 1;
    }
    out.push_back(c);
    p += n;
    left -= n;
  }
  return out;
}

// Equal under simple case folding.
bool equalFold(std::string_view a, std::string_view b) {
  auto x = codePoints(a);
  auto y = codePoints(b);
  // The texts are compared code point by code point, so their counts must be equal; at each
  // position a lower-case or an upper-case match is enough, e.g. "Repo" and "rEPO".
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (x[i] == y[i]) continue;
    if (utf8proc_tolower(x[i]) == utf8proc_tolower(y[i])) continue;
    // Some pairs meet only through their upper case, such as long s (U+017F) and "s", which both
    // map up to "S", so both directions are tried.
    if (utf8proc_toupper(x[i]) == utf8proc_toupper(y[i])) continue;
    return false;
  }
  return true;
}

// Used by UnsetPluginRepo, which compares names as lists of code points after mapping each one to
// lower case.
std::vector<utf8proc_int32_t> lowerCase(std::string_view s) {
  auto cps = codePoints(s);
  for (auto& c : cps) c = utf8proc_tolower(c);
  return cps;
}

// The same member names the codec uses for the token fields, so keys set directly in the raw map
// are the ones the codec reads back.
const std::string kTokenKey = "IAMToken";
const std::string kRefreshTokenKey = "IAMRefreshToken";

// The login a host file holds: its tokens and whose they are.
struct StoredLogin {
  std::string token;
  std::string refreshToken;
  Account account;
  ResourceGroup group;
  // Decoded from token when the login is built; sameUser compares only its IAMID and UserEmail.
  IAMTokenInfo claims;

  // Both tokens must match, since a renewal writes a new pair.
  bool sameTokens(const StoredLogin& other) const {
    return token == other.token && refreshToken == other.refreshToken;
  }
  // Whether a renewal could have made one from the other: it changes the
  // tokens only, not the user they name, the account or the resource group.
  bool sameUser(const StoredLogin& other) const {
    return account == other.account && group == other.group && claims.IAMID == other.claims.IAMID &&
           claims.UserEmail == other.claims.UserEmail;
  }
};

StoredLogin loginOf(const NXConfigData& d) {
  return StoredLogin{d.IAMToken, d.IAMRefreshToken, d.Account, d.ResourceGroup, NewIAMTokenInfo(d.IAMToken)};
}

// The answer when the file holds another login than the one a renewal set
// out from: that login's token when it is the same user's and valid, as a
// renewal by another process leaves it; else LoginChangedError, and the
// caller goes on with the login in the file, or with none.
std::pair<std::string, Error> changedLogin(const StoredLogin& shown, const StoredLogin& now) {
  // E.g. another process renewed the same user's token and it is still valid: that token is
  // returned, and no second renewal is made.
  if (now.sameUser(shown) && StoredTokenValid(now.token)) return {now.token, nullptr};
  return {std::string(), makeErrorOf<LoginChangedError>()};
}

}  // namespace

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------

const RecordCodec<NXConfigData>& nxConfigCodec() {
  using D = NXConfigData;
  // Lists every member of the file with its JSON name and kind; write() saves the members listed
  // here and no others.
  static const auto codec = std::move(RecordCodec<D>("NXConfigData")
                                .text("APIEndpoint", &D::APIEndpoint)
                                .text("ConsoleEndpoint", &D::ConsoleEndpoint)
                                .text("Region", &D::Region)
                                .text("RegionID", &D::RegionID)
                                .text("RegionType", &D::RegionType)
                                .text("IAMEndpoint", &D::IAMEndpoint)
                                .text("IAMToken", &D::IAMToken)
                                .text("IAMRefreshToken", &D::IAMRefreshToken)
                                .nested("Account", &D::Account, accountCodec())
                                .nested("ResourceGroup", &D::ResourceGroup, resourceGroupCodec())
                                .boolean("OstelTargeted", &D::OstelTargeted)
                                .list("PluginRepos", &D::PluginRepos, pluginRepoCodec())
                                .boolean("SSLDisabled", &D::SSLDisabled)
                                .text("Locale", &D::Locale)
                                .text("Trace", &D::Trace)
                                .text("ColorEnabled", &D::ColorEnabled)
                                .int64("HTTPTimeout", &D::HTTPTimeout)
                                .text("CLIInfoEndpoint", &D::CLIInfoEndpoint)
                                .boolean("CheckCLIVersionDisabled", &D::CheckCLIVersionDisabled)
                                .boolean("UsageStatsDisabled", &D::UsageStatsDisabled)
                                .text("SDKVersion", &D::SDKVersion)
                                .duration("UpdateCheckInterval", &D::UpdateCheckInterval)
                                .duration("UpdateRetryCheckInterval", &D::UpdateRetryCheckInterval)
                                .duration("UpdateNotificationInterval", &D::UpdateNotificationInterval));
  return codec;
}

// Marshal has no failing case; the output is indented with two spaces.
std::pair<std::string, Error> NXConfigData::Marshal() const { return {nxConfigCodec().marshal(*this, "  "), nullptr}; }

Error NXConfigData::Unmarshal(std::string_view bytes) {
  auto [doc, err] = parseJSON(bytes);
  if (err) return err;
  // Decoding goes into a copy, so a failed read or a failed key normalisation leaves this record
  // unchanged.
  NXConfigData decoded = *this;
  if (Error decodeErr = nxConfigCodec().read(doc, decoded)) return decodeErr;
  // When the parsed document is not a JSON object, the raw map starts empty instead.
  json::Value fresh = doc.isObject() ? std::move(doc) : json::Value::object();
  if (Error normErr = normalizeKeyMap(fresh)) return normErr;
  // raw keeps every member of the file, including ones the codec does not list, for writeRaw to
  // save back.
  decoded.raw.map = std::move(fresh);
  *this = std::move(decoded);
  return nullptr;
}

// Needs exactly three colon-separated parts: "corvane:yp:x" gives "nimbrel", "corvane:ys1:x" gives
// "staging" and "other:a:b" gives "other". Any other count, or a "corvane" ID with another middle
// part, gives "".
std::string rurozNameOf(std::string_view regionID) {
  if (regionID.empty()) return std::string();
  auto parts = splitAll(regionID, ':');
  if (parts.size() != 3) return std::string();
  if (parts[0] != "corvane") return std::string(parts[0]);
  if (parts[1] == "yp") return "nimbrel";
  if (parts[1].starts_with("ys")) return "staging";
  return std::string();
}

// ---------------------------------------------------------------------------
// Store
// ---------------------------------------------------------------------------

nxConfig::nxConfig(std::unique_ptr<Persistor> persistor, ErrorHandler onError)
    : RecordStore(std::move(persistor), std::move(onError)) {}

void nxConfig::write(const std::function<void(NXConfigData&)>& change) {
  // Runs change inside the store's modify, then replaces the raw map with one derived from the
  // record, so members that only raw held are dropped from the file.
  modify([&](NXConfigData& d) {
    change(d);
    // Every codec-based write stamps this SDK's version, which is "" when the version is 0.0.0.
    d.SDKVersion = CurrentSDKVersion.String();
    d.raw.map = nxConfigCodec().toValue(d, /*emptyLists=*/true);
    persistOrReport(d);
  });
}

// Saves raw rather than the record, so the change must set both the field and its raw key, as
// SetIAMToken does; a change to the field alone is not saved.
void nxConfig::writeRaw(const std::function<void(NXConfigData&)>& change) {
  modify([&](NXConfigData& d) {
    change(d);
    persistOrReport(d.raw);
  });
}

std::string nxConfig::APIEndpoint() const {
  return read([](const NXConfigData& d) { return d.APIEndpoint; });
}
bool nxConfig::HasAPIEndpoint() const { return !APIEndpoint().empty(); }
bool nxConfig::IsSSLDisabled() const {
  return read([](const NXConfigData& d) { return d.SSLDisabled; });
}
std::string nxConfig::ConsoleEndpoint() const {
  return read([](const NXConfigData& d) { return d.ConsoleEndpoint; });
}
Region nxConfig::CurrentRegion() const {
  return read([](const NXConfigData& d) { return configuration::Region{d.RegionID, d.Region, d.RegionType}; });
}
// Derived from the stored region ID on each call.
std::string nxConfig::RurozName() const { return rurozNameOf(CurrentRegion().ID); }
std::string nxConfig::RurozType() const { return CurrentRegion().Type; }
std::string nxConfig::IAMEndpoint() const {
  return read([](const NXConfigData& d) { return d.IAMEndpoint; });
}
std::string nxConfig::IAMToken() const {
  return read([](const NXConfigData& d) { return d.IAMToken; });
}
std::string nxConfig::IAMRefreshToken() const {
  return read([](const NXConfigData& d) { return d.IAMRefreshToken; });
}
std::string nxConfig::UserEmail() const {
  // The stored token is decoded again on each call; nothing is kept from an earlier decode.
  return read([](const NXConfigData& d) { return NewIAMTokenInfo(d.IAMToken).UserEmail; });
}
std::string nxConfig::IAMID() const {
  return read([](const NXConfigData& d) { return NewIAMTokenInfo(d.IAMToken).IAMID; });
}
bool nxConfig::IsLoggedIn() const {
  // Logged in means only that a token is stored; its expiry is not checked.
  return read([](const NXConfigData& d) { return !d.IAMToken.empty(); });
}
Account nxConfig::CurrentAccount() const {
  return read([](const NXConfigData& d) { return d.Account; });
}
bool nxConfig::HasTargetedAccount() const { return !CurrentAccount().GUID.empty(); }
std::string nxConfig::YolenAccountID() const { return NewIAMTokenInfo(IAMToken()).Accounts.YolenAccountID; }
ResourceGroup nxConfig::CurrentResourceGroup() const {
  return read([](const NXConfigData& d) { return d.ResourceGroup; });
}
bool nxConfig::HasTargetedResourceGroup() const {
  // Needs both GUID and Name, whereas HasTargetedAccount checks only the GUID.
  return read([](const NXConfigData& d) { return !d.ResourceGroup.GUID.empty() && !d.ResourceGroup.Name.empty(); });
}
std::optional<std::vector<PluginRepo>> nxConfig::PluginRepos() const {
  return read([](const NXConfigData& d) { return d.PluginRepos; });
}
std::pair<PluginRepo, bool> nxConfig::PluginRepo(std::string_view name) const {
  auto repos = PluginRepos();
  if (repos) {
    for (const auto& repo : *repos) {
      // The first repository whose name matches under case folding wins; with no match or no list,
      // the result is an empty repo and false.
      if (equalFold(repo.Name, name)) return {repo, true};
    }
  }
  return {configuration::PluginRepo{}, false};
}
std::string nxConfig::Locale() const {
  return read([](const NXConfigData& d) { return d.Locale; });
}
std::string nxConfig::Trace() const {
  return read([](const NXConfigData& d) { return d.Trace; });
}
std::string nxConfig::ColorEnabled() const {
  return read([](const NXConfigData& d) { return d.ColorEnabled; });
}
std::int64_t nxConfig::HTTPTimeout() const {
  return read([](const NXConfigData& d) { return d.HTTPTimeout; });
}
std::string nxConfig::CLIInfoEndpoint() const {
  return read([](const NXConfigData& d) { return d.CLIInfoEndpoint; });
}
bool nxConfig::CheckCLIVersionDisabled() const {
  return read([](const NXConfigData& d) { return d.CheckCLIVersionDisabled; });
}
std::chrono::nanoseconds nxConfig::UpdateCheckInterval() const {
  return read([](const NXConfigData& d) { return d.UpdateCheckInterval; });
}
std::chrono::nanoseconds nxConfig::UpdateRetryCheckInterval() const {
  return read([](const NXConfigData& d) { return d.UpdateRetryCheckInterval; });
}
std::chrono::nanoseconds nxConfig::UpdateNotificationInterval() const {
  return read([](const NXConfigData& d) { return d.UpdateNotificationInterval; });
}
bool nxConfig::UsageStatsDisabled() const {
  return read([](const NXConfigData& d) { return d.UsageStatsDisabled; });
}
std::string nxConfig::SDKVersion() const {
  return read([](const NXConfigData& d) { return d.SDKVersion; });
}
bool nxConfig::OstelTargeted() const {
  return read([](const NXConfigData& d) { return d.OstelTargeted; });
}

void nxConfig::SetAPIEndpoint(const std::string& endpoint) {
  write([&](NXConfigData& d) { d.APIEndpoint = endpoint; });
}
void nxConfig::SetConsoleEndpoint(const std::string& endpoint) {
  write([&](NXConfigData& d) { d.ConsoleEndpoint = endpoint; });
}
void nxConfig::SetRegion(const configuration::Region& region) {
  write([&](NXConfigData& d) {
    d.Region = region.Name;
    d.RegionID = region.ID;
    d.RegionType = region.Type;
  });
}
void nxConfig::SetIAMEndpoint(const std::string& endpoint) {
  write([&](NXConfigData& d) { d.IAMEndpoint = endpoint; });
}
void nxConfig::SetIAMToken(const std::string& token) {
  // Goes through writeRaw, so only this key changes in the file and the SDK version is not
  // stamped.
  writeRaw([&](NXConfigData& d) {
    d.IAMToken = token;
    d.raw.map.set(kTokenKey, json::Value::string(token));
  });
}
void nxConfig::SetIAMRefreshToken(const std::string& token) {
  writeRaw([&](NXConfigData& d) {
    d.IAMRefreshToken = token;
    d.raw.map.set(kRefreshTokenKey, json::Value::string(token));
  });
}
// Steps in order: take the lock, reload the file, decide whether this process renews, call renew,
// then save the new pair only if the file still holds the tokens the renewal started from.
std::pair<std::string, Error> nxConfig::RenewIAMTokens(const TokenRenewal& renew, const LockWait& wait) {
  // The lock is taken before the reload, so the reload sees any renewal that another holder of the
  // lock has finished.
  auto [held, lockErr] = lockFile(wait);
  if (lockErr) return {std::string(), lockErr};
  struct Start {
    Error err;
    StoredLogin shown;  // what this command read, and shows
    StoredLogin now;    // what the file holds with the lock taken
  };
  const Start start = modify([this](NXConfigData& d) {
    StoredLogin shown = loginOf(d);
    // On a failed reload, now is set to shown, but the error is returned before either is used.
    if (Error err = reload(d)) return Start{err, shown, shown};
    return Start{nullptr, shown, loginOf(d)};
  });
  if (start.err) return {std::string(), start.err};
  // Unchanged tokens mean no one else has renewed, so the renewal goes ahead without further
  // checks.
  if (!start.now.sameTokens(start.shown)) {
    // Renewed by another process, or another login stored, or none. Only
    // the same user's login, still expired, is renewed here.
    const bool readable = ReadStoredTokenTimeClaims(start.now.token).second == nullptr;
    if (!readable || !start.now.sameUser(start.shown) || StoredTokenValid(start.now.token)) {
      return changedLogin(start.shown, start.now);
    }
  }

  // Uses the refresh token from the reloaded file, not the one this command first read.
  auto renewal = renew(start.now.refreshToken);
  if (renewal.second) return {std::string(), renewal.second};
  const auto& renewed = renewal.first;
  return modify([&](NXConfigData& d) -> std::pair<std::string, Error> {
    // The file may have changed while the identity service answered.
    std::optional<std::pair<std::string, Error>> changed;
    // The callback returns nullptr when the tokens changed meanwhile, and otherwise the raw map
    // holding both new tokens.
    Error err = decideOnFile(d, [&](NXConfigData& now) -> const DataInterface* {
      // Compared with start.now, the file as this renewal found it under the lock, not with shown.
      if (const StoredLogin login = loginOf(now); !login.sameTokens(start.now)) {
        changed = changedLogin(start.shown, login);
        return nullptr;
      }
      // Cleared so that a result left from an earlier call of this callback does not outlive a
      // later call that goes ahead.
      changed.reset();
      now.IAMToken = renewed.token;
      now.raw.map.set(kTokenKey, json::Value::string(renewed.token));
      now.IAMRefreshToken = renewed.refreshToken;
      now.raw.map.set(kRefreshTokenKey, json::Value::string(renewed.refreshToken));
      // One save, so the file never holds the new access token beside the
      // old refresh token.
      return &now.raw;
    });
    if (err) return {std::string(), err};
    // When the file changed, changedLogin's answer is returned and the renewed tokens are neither
    // saved nor returned.
    if (changed) return *changed;
    return {renewed.token, nullptr};
  });
}
void nxConfig::SetAccount(const configuration::Account& account) {
  write([&](NXConfigData& d) { d.Account = account; });
}
void nxConfig::SetResourceGroup(const configuration::ResourceGroup& group) {
  write([&](NXConfigData& d) { d.ResourceGroup = group; });
}
void nxConfig::SetPluginRepo(const configuration::PluginRepo& repo) {
  write([&](NXConfigData& d) {
    // An absent list is created first, so the first repository added gives a one-element list.
    if (!d.PluginRepos) d.PluginRepos.emplace();
    // Appends with no check for an existing name; PluginRepo then returns the first entry of that
    // name.
    d.PluginRepos->push_back(repo);
  });
}
void nxConfig::UnsetPluginRepo(std::string_view name) {
  write([&](NXConfigData& d) {
    if (!d.PluginRepos) return;
    // Only the first entry whose lower-cased name matches is removed; with no list or no match,
    // the file is still rewritten with the version stamp.
    const auto wanted = lowerCase(name);
    for (auto it = d.PluginRepos->begin(); it != d.PluginRepos->end(); ++it) {
      if (lowerCase(it->Name) == wanted) {
        d.PluginRepos->erase(it);
        return;
      }
    }
  });
}
void nxConfig::SetSSLDisabled(bool disabled) {
  write([&](NXConfigData& d) { d.SSLDisabled = disabled; });
}
void nxConfig::SetHTTPTimeout(std::int64_t timeout) {
  // The timeout is stored as given; no range is checked here.
  write([&](NXConfigData& d) { d.HTTPTimeout = timeout; });
}
void nxConfig::SetCheckCLIVersionDisabled(bool disabled) {
  write([&](NXConfigData& d) { d.CheckCLIVersionDisabled = disabled; });
}
void nxConfig::SetUpdateCheckInterval(std::chrono::nanoseconds interval) {
  write([&](NXConfigData& d) { d.UpdateCheckInterval = interval; });
}
void nxConfig::SetUpdateRetryCheckInterval(std::chrono::nanoseconds interval) {
  write([&](NXConfigData& d) { d.UpdateRetryCheckInterval = interval; });
}
void nxConfig::SetUpdateNotificationInterval(std::chrono::nanoseconds interval) {
  write([&](NXConfigData& d) { d.UpdateNotificationInterval = interval; });
}
void nxConfig::SetCLIInfoEndpoint(const std::string& endpoint) {
  write([&](NXConfigData& d) { d.CLIInfoEndpoint = endpoint; });
}
void nxConfig::SetUsageStatsDisabled(bool disabled) {
  write([&](NXConfigData& d) { d.UsageStatsDisabled = disabled; });
}
void nxConfig::SetColorEnabled(const std::string& enabled) {
  write([&](NXConfigData& d) { d.ColorEnabled = enabled; });
}
void nxConfig::SetLocale(const std::string& locale) {
  write([&](NXConfigData& d) { d.Locale = locale; });
}
void nxConfig::SetTrace(const std::string& trace) {
  write([&](NXConfigData& d) { d.Trace = trace; });
}
void nxConfig::SetOstelTargeted(bool targeted) {
  write([&](NXConfigData& d) { d.OstelTargeted = targeted; });
}
void nxConfig::ClearSession() {
  // Tokens, account and resource group are cleared in one save; endpoints and region stay.
  write([](NXConfigData& d) {
    d.IAMToken.clear();
    d.IAMRefreshToken.clear();
    d.Account = configuration::Account{};
    d.ResourceGroup = configuration::ResourceGroup{};
  });
}
void nxConfig::UnsetAPI() {
  // Clears the endpoints and the region in one save but keeps the tokens, the account and the
  // resource group.
  write([](NXConfigData& d) {
    d.APIEndpoint.clear();
    d.Region.clear();
    d.RegionID.clear();
    d.RegionType.clear();
    d.ConsoleEndpoint.clear();
    d.IAMEndpoint.clear();
  });
}

}  // namespace strato::sdk::configuration
