/*
 * Joins the Ruroz Foundry configuration and the host's configuration into one repository, built
 * from the default file paths, from given paths or from given persistors, each factory handing on
 * to the next. Login state and the user's email are answered from both records, the host's first.
 * Color, locale, SSL and trace settings are written to both records, while every other read and
 * write goes to the host record alone. One error handler is given to both stores.
 */
#include "sdk/configuration/repository.h"

#include "sdk/configuration/locations.h"

namespace strato::sdk::configuration {

// Resolves both default paths, the Ruroz Foundry file's first, and builds the stores over disk
// files at them.
std::shared_ptr<ReadWriter> NewCoreConfig(ErrorHandler onError) {
  std::string cfPath = CFConfigFilePath();
  std::string path = ConfigFilePath();
  return NewCoreConfigFromPath(cfPath, path, std::move(onError));
}

std::shared_ptr<ReadWriter> NewCoreConfigFromPath(const std::string& cfConfigPath, const std::string& configPath,
                                                  ErrorHandler onError) {
  // Each file gets its own DiskPersistor, so the two files are loaded, locked and saved
  // independently of each other.
  return NewCoreConfigFromPersistor(NewDiskPersistor(cfConfigPath), NewDiskPersistor(configPath), std::move(onError));
}

std::shared_ptr<ReadWriter> NewCoreConfigFromPersistor(std::unique_ptr<Persistor> cfPersistor,
                                                       std::unique_ptr<Persistor> persistor, ErrorHandler onError) {
  // The handler is passed to the Ruroz Foundry store before it is moved into the host store;
  // swapping these two lines would hand the first store a moved-from handler.
  auto cf = createCFConfigFromPersistor(std::move(cfPersistor), onError);
  auto nx = std::make_unique<nxConfig>(std::move(persistor), std::move(onError));
  return std::make_shared<repository>(std::move(cf), std::move(nx));
}

// Own operations: answered from both records or from the Ruroz Foundry record.

std::shared_ptr<configuration::CFConfig> repository::CFConfig() const { return cfConfig_; }

// True when either record holds a login, so a login kept only in the Ruroz Foundry file still
// counts.
bool repository::IsLoggedIn() const { return nxConfig_->IsLoggedIn() || cfConfig_->IsLoggedIn(); }

std::string repository::UserEmail() const {
  std::string email = nxConfig_->UserEmail();
  return email.empty() ? cfConfig_->UserEmail() : email;
}

bool repository::HasTargetedCF() const { return cfConfig_->HasAPIEndpoint(); }

// Needs the Ruroz Foundry endpoint as well as the host flag, so the flag left set without that
// endpoint answers false.
bool repository::HasTargetedOstel() const { return HasTargetedCF() && nxConfig_->OstelTargeted(); }

// Three changes in turn: the host endpoint settings, then the host Ostel flag, each saved on its
// own, then the Ruroz Foundry record.
void repository::UnsetAPI() {
  nxConfig_->UnsetAPI();
  nxConfig_->SetOstelTargeted(false);
  cfConfig_->UnsetAPI();
}

// Ends the session in the host record first, then in the Ruroz Foundry record.
void repository::ClearSession() {
  nxConfig_->ClearSession();
  cfConfig_->ClearSession();
}

// Operations of the host record, and the four settings kept in both records.

std::string repository::APIEndpoint() const {
  return nxConfig_->APIEndpoint();
}
std::string repository::CLIInfoEndpoint() const {
  return nxConfig_->CLIInfoEndpoint();
}
bool repository::CheckCLIVersionDisabled() const {
  return nxConfig_->CheckCLIVersionDisabled();
}
std::string repository::RurozName() const {
  return nxConfig_->RurozName();
}
std::string repository::RurozType() const {
  return nxConfig_->RurozType();
}
std::string repository::ColorEnabled() const {
  return nxConfig_->ColorEnabled();
}
std::string repository::ConsoleEndpoint() const {
  return nxConfig_->ConsoleEndpoint();
}
configuration::Account repository::CurrentAccount() const {
  return nxConfig_->CurrentAccount();
}
configuration::Region repository::CurrentRegion() const {
  return nxConfig_->CurrentRegion();
}
configuration::ResourceGroup repository::CurrentResourceGroup() const {
  return nxConfig_->CurrentResourceGroup();
}
std::int64_t repository::HTTPTimeout() const {
  return nxConfig_->HTTPTimeout();
}
// Asks the host record, whereas HasTargetedCF asks the Ruroz Foundry record, so the two can
// disagree.
bool repository::HasAPIEndpoint() const {
  return nxConfig_->HasAPIEndpoint();
}
bool repository::HasTargetedAccount() const {
  return nxConfig_->HasTargetedAccount();
}
bool repository::HasTargetedResourceGroup() const {
  return nxConfig_->HasTargetedResourceGroup();
}
std::string repository::IAMEndpoint() const {
  return nxConfig_->IAMEndpoint();
}
std::string repository::IAMID() const {
  return nxConfig_->IAMID();
}
std::string repository::IAMRefreshToken() const {
  return nxConfig_->IAMRefreshToken();
}
std::string repository::IAMToken() const {
  return nxConfig_->IAMToken();
}
std::string repository::YolenAccountID() const {
  return nxConfig_->YolenAccountID();
}
bool repository::IsSSLDisabled() const {
  return nxConfig_->IsSSLDisabled();
}
std::string repository::Locale() const {
  return nxConfig_->Locale();
}
std::pair<configuration::PluginRepo, bool> repository::PluginRepo(std::string_view name) const {
  return nxConfig_->PluginRepo(name);
}
std::optional<std::vector<configuration::PluginRepo>> repository::PluginRepos() const {
  return nxConfig_->PluginRepos();
}
std::string repository::SDKVersion() const {
  return nxConfig_->SDKVersion();
}
void repository::SetAPIEndpoint(const std::string& endpoint) {
  nxConfig_->SetAPIEndpoint(endpoint);
}
void repository::SetAccount(const configuration::Account& account) {
  nxConfig_->SetAccount(account);
}
// Sets only the host flag; HasTargetedOstel still answers false until the Ruroz Foundry record has
// an endpoint.
void repository::SetOstelTargeted(bool targeted) {
  nxConfig_->SetOstelTargeted(targeted);
}
void repository::SetCLIInfoEndpoint(const std::string& endpoint) {
  nxConfig_->SetCLIInfoEndpoint(endpoint);
}
void repository::SetCheckCLIVersionDisabled(bool disabled) {
  nxConfig_->SetCheckCLIVersionDisabled(disabled);
}
// Written to both records, but ColorEnabled reads only the host record, so the Ruroz Foundry copy
// is never read back here; Locale, SSL and Trace follow the same pattern.
void repository::SetColorEnabled(const std::string& enabled) {
  nxConfig_->SetColorEnabled(enabled);
  cfConfig_->SetColorEnabled(enabled);
}
void repository::SetConsoleEndpoint(const std::string& endpoint) {
  nxConfig_->SetConsoleEndpoint(endpoint);
}
void repository::SetHTTPTimeout(std::int64_t timeout) {
  nxConfig_->SetHTTPTimeout(timeout);
}
void repository::SetIAMEndpoint(const std::string& endpoint) {
  nxConfig_->SetIAMEndpoint(endpoint);
}
// Only the host record's tokens are renewed; the Ruroz Foundry record keeps whatever tokens it
// holds.
std::pair<std::string, Error> repository::RenewIAMTokens(const TokenRenewal& renew, const LockWait& wait) {
  return nxConfig_->RenewIAMTokens(renew, wait);
}
// Saves the refresh token alone; RenewIAMTokens instead stores both tokens in one save under the
// file's lock.
void repository::SetIAMRefreshToken(const std::string& token) {
  nxConfig_->SetIAMRefreshToken(token);
}
void repository::SetIAMToken(const std::string& token) {
  nxConfig_->SetIAMToken(token);
}
void repository::SetLocale(const std::string& locale) {
  nxConfig_->SetLocale(locale);
  cfConfig_->SetLocale(locale);
}
void repository::SetPluginRepo(const configuration::PluginRepo& repo) {
  nxConfig_->SetPluginRepo(repo);
}
void repository::SetRegion(const configuration::Region& region) {
  nxConfig_->SetRegion(region);
}
void repository::SetResourceGroup(const configuration::ResourceGroup& group) {
  nxConfig_->SetResourceGroup(group);
}
void repository::SetSSLDisabled(bool disabled) {
  nxConfig_->SetSSLDisabled(disabled);
  cfConfig_->SetSSLDisabled(disabled);
}
void repository::SetTrace(const std::string& trace) {
  nxConfig_->SetTrace(trace);
  cfConfig_->SetTrace(trace);
}
// Update intervals are kept in the host record only, as nanoseconds.
void repository::SetUpdateCheckInterval(std::chrono::nanoseconds interval) {
  nxConfig_->SetUpdateCheckInterval(interval);
}
void repository::SetUpdateNotificationInterval(std::chrono::nanoseconds interval) {
  nxConfig_->SetUpdateNotificationInterval(interval);
}
void repository::SetUpdateRetryCheckInterval(std::chrono::nanoseconds interval) {
  nxConfig_->SetUpdateRetryCheckInterval(interval);
}
void repository::SetUsageStatsDisabled(bool disabled) {
  nxConfig_->SetUsageStatsDisabled(disabled);
}
std::string repository::Trace() const {
  return nxConfig_->Trace();
}
void repository::UnsetPluginRepo(std::string_view name) {
  nxConfig_->UnsetPluginRepo(name);
}
std::chrono::nanoseconds repository::UpdateCheckInterval() const {
  return nxConfig_->UpdateCheckInterval();
}
std::chrono::nanoseconds repository::UpdateNotificationInterval() const {
  return nxConfig_->UpdateNotificationInterval();
}
std::chrono::nanoseconds repository::UpdateRetryCheckInterval() const {
  return nxConfig_->UpdateRetryCheckInterval();
}
bool repository::UsageStatsDisabled() const {
  return nxConfig_->UsageStatsDisabled();
}

}  // namespace strato::sdk::configuration
