#include "sdk/http/trust_store.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace strato::sdk::http {

namespace {

std::string envValue(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr ? std::string() : std::string(v);
}

// (Characters of the file system's own width: wide ones on Windows.)
template <class Char>
bool isHashLinkName(std::basic_string_view<Char> name) {
  auto hex = [](Char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  auto digit = [](Char c) { return c >= '0' && c <= '9'; };
  if (name.size() < 10 || name[8] != '.') return false;
  for (std::size_t i = 0; i < 8; ++i) {
    if (!hex(name[i])) return false;
  }
  for (std::size_t i = 9; i < name.size(); ++i) {
    if (!digit(name[i])) return false;
  }
  return true;
}

}  // namespace

bool holdsHashLinks(const std::string& directory) {
  if (directory.empty()) return false;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path name = it->path().filename();
    if (isHashLinkName(std::basic_string_view<std::filesystem::path::value_type>(name.native()))) return true;
  }
  return false;
}

std::optional<CaSettings> environmentCaSettings() {
  const std::string file = envValue("SSL_CERT_FILE");
  const std::string dir = envValue("SSL_CERT_DIR");
  if (file.empty() && dir.empty()) return std::nullopt;
  CaSettings settings;
  settings.bundle = file;  // "" clears the built-in bundle: the directory alone
  if (!dir.empty()) settings.directory = dir;
  return settings;
}

CaSettings systemCaSettings(const TrustStore& system) {
  if (holdsHashLinks(system.directory)) return CaSettings{std::string(), system.directory};
  CaSettings settings;
  if (!system.bundle.empty()) settings.bundle = system.bundle;
  return settings;
}

void applyCaSettings(const CurlApi& api, CURL* handle, const CaSettings& settings) {
  auto apply = [&](const std::optional<std::string>& value, CURLoption option, CURLoption proxyOption) {
    if (!value) return;
    const char* path = value->empty() ? nullptr : value->c_str();
    api.set(handle, option, path);
    api.set(handle, proxyOption, path);
  };
  apply(settings.bundle, CURLOPT_CAINFO, CURLOPT_PROXY_CAINFO);
  apply(settings.directory, CURLOPT_CAPATH, CURLOPT_PROXY_CAPATH);
}

}  // namespace strato::sdk::http
