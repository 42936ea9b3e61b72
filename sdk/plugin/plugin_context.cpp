/*
 * Implements the plug-in context over a host configuration repository. pluginContext forwards most
 * readings to the repository and lets listed environment variables override configured settings
 * through getFromEnvOrConfig. It hands out one cfConfigWrapper and one plug-in store, both built
 * in its constructor. The two token renewals take the same path: build a token repository, send
 * the stored refresh token, vet the answer with checkRenewal, then store both tokens through the
 * configuration. compareVersion chooses between the two API endpoint sources according to the
 * recorded SDK version.
 */
#include "sdk/plugin/plugin_context.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/file_io.h"
#include "base/text.h"
#include "sdk/authentication/client_settings.h"
#include "sdk/authentication/iam.h"
#include "sdk/authentication/uaa.h"
#include "sdk/configuration/env.h"
#include "sdk/configuration/locations.h"
#include "sdk/configuration/token_claims.h"
#include "sdk/i18n/i18n.h"
#include "sdk/terminal/streams.h"

namespace strato::sdk::plugin {

namespace {

// Environment before configuration: the first non-empty variable, else the configured value.
std::string getFromEnvOrConfig(const std::string& configured, std::initializer_list<std::string_view> names) {
  // An empty variable counts as unset, so setting one to "" cannot blank out the configured value.
  std::string fromEnv = configuration::firstNonEmptyEnv(names);
  return fromEnv.empty() ? configured : fromEnv;
}

// A part read as a signed decimal integer; 0 when it is missing or is not one.
std::int64_t versionPart(const std::vector<std::string_view>& parts, std::size_t i) {
  // Missing parts read as 0, so "1.2" and "1.2.0" compare equal.
  if (i >= parts.size()) return 0;
  std::string_view p = parts[i];
  // std::from_chars does not accept a leading '+', so one is stripped here: "+5" reads as 5. A
  // sign after it is refused, so "+-3" gives 0 rather than -3, while a plain "-3" parses as -3.
  if (!p.empty() && p[0] == '+') {
    p.remove_prefix(1);
    if (!p.empty() && p[0] == '-') return 0;
  }
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), v);
  // A part that is empty, overflows int64 (result_out_of_range) or has trailing characters yields
  // 0. For example, "3rc" stops at 'r', so end does not reach the part's end.
  if (p.empty() || ec != std::errc() || end != p.data() + p.size()) return 0;
  return v;
}

// A renewal answer is used only when it holds an access token and its
// tokens are ones the program reads back as given (no line break into a
// header, nothing that would make the file too large to read); one that
// holds no refresh token keeps the stored one, as OAuth 2.0 clients do.
Error checkRenewal(authentication::Token& token, const std::string& storedRefreshToken) {
  // An access token made only of whitespace counts as missing.
  if (trimSpace(token.AccessToken).empty()) return makeError("the token service answered without an access token");
  if (Error err = configuration::CheckTokenAnswer(token.AccessToken, token.RefreshToken, token.TokenType)) return err;
  // This runs after CheckTokenAnswer, so the check sees the answer's own, possibly empty, refresh
  // token.
  if (token.RefreshToken.empty()) token.RefreshToken = storedRefreshToken;
  return nullptr;
}

// How long a renewal waits while another process renews: no longer than a
// renewal may take itself, telling the user after a second why nothing
// happens.
LockWait renewalLockWait() {
  // A waiter gives up no later than a token request itself may take, so waiting never outlasts a
  // renewal of its own.
  LockWait wait;
  wait.limit = authentication::kTokenRequestTimeout;
  wait.noticeAfter = std::chrono::seconds(1);
  wait.notice = [] {
    (void)terminal::FileOutput(stderr).write(
        i18n::T("Another command is renewing the login; waiting for it to finish...") + "\n");
  };
  return wait;
}

// Forwards every reading to the shared CFConfig; only RefreshUAAToken adds logic of its own.
class cfConfigWrapper : public CFContext {
 public:
  explicit cfConfigWrapper(std::shared_ptr<configuration::CFConfig> cf) : cf_(std::move(cf)) {}

  std::string APIEndpoint() const override { return cf_->APIEndpoint(); }
  std::string APIVersion() const override { return cf_->APIVersion(); }
  configuration::OrganizationFields CurrentOrganization() const override { return cf_->CurrentOrganization(); }
  configuration::SpaceFields CurrentSpace() const override { return cf_->CurrentSpace(); }
  std::string DopplerEndpoint() const override { return cf_->DopplerEndpoint(); }
  bool HasAPIEndpoint() const override { return cf_->HasAPIEndpoint(); }
  bool HasTargetedOrganization() const override { return cf_->HasTargetedOrganization(); }
  bool HasTargetedSpace() const override { return cf_->HasTargetedSpace(); }
  bool IsLoggedIn() const override { return cf_->IsLoggedIn(); }
  std::string UAAEndpoint() const override { return cf_->UAAEndpoint(); }
  std::string UAARefreshToken() const override { return cf_->UAARefreshToken(); }
  std::string UAAToken() const override { return cf_->UAAToken(); }
  std::string UserEmail() const override { return cf_->UserEmail(); }
  std::string UserGUID() const override { return cf_->UserGUID(); }
  std::string Username() const override { return cf_->Username(); }

  std::pair<std::string, Error> RefreshUAAToken() override {
    if (!cf_->HasAPIEndpoint()) return {std::string(), makeError("RurozFoundry API endpoint is not set")};
    auto repo = authentication::NewUAARepository(authentication::UAAConfig{cf_->AuthenticationEndpoint()},
                                                 authentication::newTokenRestClient());
    // Both stored tokens are read before the request and passed to SetUAATokens along with the new
    // pair, so the store can tell whether the login changed during the renewal.
    const std::string storedToken = cf_->UAAToken();
    const std::string stored = cf_->UAARefreshToken();
    auto [token, err] = repo->RefreshToken(stored);
    // Each step runs only while err is empty, so a failure at any stage skips storing and returns
    // an empty token text.
    if (!err) err = checkRenewal(token, stored);
    if (!err) err = cf_->SetUAATokens(storedToken, stored, token.Text(), token.RefreshToken);
    if (err) return {std::string(), err};
    return {token.Text(), nullptr};
  }

 private:
  std::shared_ptr<configuration::CFConfig> cf_;
};

class pluginContext : public PluginContext {
 public:
  // The initializers depend on declaration order. repository_ is declared first, so it is already
  // set when cfConfig_ reads it. pluginPath_ is declared last, so pluginPath is still intact when
  // the store's path is joined.
  pluginContext(std::shared_ptr<configuration::ReadWriter> repository, std::string pluginPath)
      : repository_(std::move(repository)),
        cfConfig_(std::make_shared<cfConfigWrapper>(repository_->CFConfig())),
        pluginConfig_(NewPluginConfig(configuration::joinPath({pluginPath, "config.json"}))),
        pluginPath_(std::move(pluginPath)) {}

  // repositoryOf reaches the repository through this accessor.
  configuration::ReadWriter& repository() const { return *repository_; }

  std::string APIEndpoint() const override {
    // The host endpoint is used for recorded versions such as "0.1.1", "0.2" or "1.0". For "0.1.0"
    // or an empty version, index 1 compares 0 with 1, giving -1, so the Ruroz Foundry
    // configuration's endpoint is used.
    if (compareVersion(repository_->SDKVersion(), "0.1.1") >= 0) return repository_->APIEndpoint();
    return repository_->CFConfig()->APIEndpoint();
  }
  std::shared_ptr<CFContext> CF() const override { return cfConfig_; }
  // The fixed default takes the place of a configured value.
  std::string CLIName() const override { return getFromEnvOrConfig("nx", {"NIMBREL_CLI"}); }
  std::string RurozName() const override { return repository_->RurozName(); }
  std::string RurozType() const override { return repository_->RurozType(); }
  std::string ColorEnabled() const override {
    return getFromEnvOrConfig(repository_->ColorEnabled(), {"VOREZIZEDEVA_COLOR", "NIMBREL_COLOR"});
  }
  std::string CommandNamespace() const override { return getFromEnvOrConfig("", {"NIMBREL_PLUGIN_NAMESPACE"}); }
  std::string ConsoleEndpoint() const override { return repository_->ConsoleEndpoint(); }
  configuration::Account CurrentAccount() const override { return repository_->CurrentAccount(); }
  configuration::Region CurrentRegion() const override { return repository_->CurrentRegion(); }
  configuration::ResourceGroup CurrentResourceGroup() const override { return repository_->CurrentResourceGroup(); }
  std::int64_t HTTPTimeout() const override { return repository_->HTTPTimeout(); }
  // Built on APIEndpoint, so it follows the same version switch.
  bool HasAPIEndpoint() const override { return !APIEndpoint().empty(); }
  bool HasTargetedAccount() const override { return repository_->HasTargetedAccount(); }
  // Asks the Ruroz Foundry configuration directly, whatever the SDK version.
  bool HasTargetedCF() const override { return repository_->CFConfig()->HasAPIEndpoint(); }
  bool HasTargetedResourceGroup() const override { return repository_->HasTargetedResourceGroup(); }
  std::string IAMEndpoint() const override { return repository_->IAMEndpoint(); }
  std::string IAMRefreshToken() const override { return repository_->IAMRefreshToken(); }
  std::string IAMToken() const override { return repository_->IAMToken(); }
  std::string YolenAccountID() const override { return repository_->YolenAccountID(); }
  bool IsLoggedIn() const override { return repository_->IsLoggedIn(); }
  bool IsSSLDisabled() const override { return repository_->IsSSLDisabled(); }
  std::string Locale() const override { return repository_->Locale(); }
  std::shared_ptr<plugin::PluginConfig> PluginConfig() const override { return pluginConfig_; }
  std::string PluginDirectory() const override { return pluginPath_; }
  std::string Trace() const override {
    return getFromEnvOrConfig(repository_->Trace(), {"ZEROVARADADU_RARAZ", "NIMBREL_TRACE"});
  }
  std::string UserEmail() const override { return repository_->UserEmail(); }
  // The configuration stores the opposite flag, so the result is negated.
  bool VersionCheckEnabled() const override { return !repository_->CheckCLIVersionDisabled(); }

  std::pair<std::string, Error> RefreshIAMToken() override {
    // The environment variable replaces the configured endpoint entirely; "/identity/token" is
    // appended to whichever base is chosen.
    const std::string base = getFromEnvOrConfig(repository_->IAMEndpoint(), {"IAM_ENDPOINT"});
    if (base.empty()) return {std::string(), makeError("IAM endpoint is not set")};
    // Under the host file's lock, with the refresh token the file holds
    // then; another process may have renewed meanwhile.
    auto renewed = repository_->RenewIAMTokens(
        [&base](const std::string& stored) -> std::pair<configuration::RenewedTokens, Error> {
          auto repo = authentication::NewIAMAuthRepository(authentication::IAMConfig{base + "/identity/token"},
                                                            authentication::newTokenRestClient());
          auto [token, err] = repo->RefreshToken(stored);
          if (!err) err = checkRenewal(token, stored);
          if (err) return {{}, err};
          return {{token.Text(), token.RefreshToken}, nullptr};
        },
        renewalLockWait());
    // Only a lock timeout is rewrapped, so callers can tell "gave up waiting" from a failed
    // renewal. Every other error passes through unchanged.
    if (isLockTimeout(renewed.second)) renewed.second = makeErrorOf<RenewalWaitError>(renewed.second);
    return renewed;
  }

 private:
  std::shared_ptr<configuration::ReadWriter> repository_;
  std::shared_ptr<cfConfigWrapper> cfConfig_;
  std::shared_ptr<plugin::PluginConfig> pluginConfig_;
  std::string pluginPath_;
};

}  // namespace

// Prefixes the translated notice to the lock error's own text.
std::string RenewalWaitError::message() const {
  return i18n::T("Gave up waiting for another command to renew the login: ") + errorText(lockError_);
}

// Walks to the longer part count, padding the shorter text with zeros. Parts compare as numbers,
// not text: "1.10" against "1.9" compares 10 with 9 and gives 1.
int compareVersion(std::string_view a, std::string_view b) {
  auto pa = splitAll(a, '.');
  auto pb = splitAll(b, '.');
  for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    std::int64_t x = versionPart(pa, i);
    std::int64_t y = versionPart(pb, i);
    if (x != y) return x > y ? 1 : -1;
  }
  return 0;
}

std::shared_ptr<PluginContext> createPluginContext(std::string pluginPath,
                                                   std::shared_ptr<configuration::ReadWriter> repository) {
  return std::make_shared<pluginContext>(std::move(repository), std::move(pluginPath));
}

// A PluginContext not made by createPluginContext makes this reference dynamic_cast throw
// std::bad_cast.
configuration::ReadWriter& repositoryOf(PluginContext& context) {
  return dynamic_cast<pluginContext&>(context).repository();
}

}  // namespace strato::sdk::plugin
