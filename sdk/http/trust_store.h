#pragma once
// The certificate authorities a transfer trusts, as libcurl's CA options
// (CURLOPT_CAINFO and CURLOPT_CAPATH, the same for an HTTPS proxy):
//
//   SSL_CERT_FILE set    that bundle; SSL_CERT_DIR as well when set, else
//                        libcurl's built-in directory
//   SSL_CERT_DIR alone   that directory, and no bundle
//   neither              the system's store: the directory of certificates
//                        named by subject hash where the TLS library looks by
//                        default, and no bundle; where that directory holds
//                        no hash links, libcurl's built-in bundle and
//                        directory, as they come
//
// From a hashed directory OpenSSL reads the certificates a chain needs, one
// at a time; a system's bundle holds some 150 authorities, and reading them
// all costs many times what the rest of a command does.

#include <curl/curl.h>

#include <optional>
#include <string>

#include "sdk/http/curl_api.h"
#include "sdk/http/transport.h"

namespace strato::sdk::http {

// Values of libcurl's CA options: nullopt leaves libcurl's built-in value,
// "" sets none, anything else is the path.
struct CaSettings {
  std::optional<std::string> bundle;
  std::optional<std::string> directory;
};

// Whether a directory holds at least one hash link: an entry named by eight
// lower-case hexadecimal digits, a dot and a decimal number ("9d04f354.0"),
// the names OpenSSL looks certificates up by. A directory that cannot be read
// holds none.
bool holdsHashLinks(const std::string& directory);

// The settings of SSL_CERT_FILE and SSL_CERT_DIR, read now; nullopt when
// neither is set (an empty value counts as unset).
std::optional<CaSettings> environmentCaSettings();

// The settings of a system's store (its directory looked at now).
CaSettings systemCaSettings(const TrustStore& system);

// Sets the options of one transfer, the proxy's alike.
void applyCaSettings(const CurlApi& api, CURL* handle, const CaSettings& settings);

}  // namespace strato::sdk::http
