#pragma once
// Proxy choice from the environment, per request URL.

#include <string>

#include "sdk/http/url.h"

namespace strato::sdk::http {

struct ProxyConfig {
  std::string httpProxy;   // for http:// requests
  std::string httpsProxy;  // for https:// requests
  std::string noProxy;     // comma-separated exceptions

  // HTTP_PROXY/http_proxy, HTTPS_PROXY/https_proxy, NO_PROXY/no_proxy: the
  // first non-empty variable of each pair, read now.
  static ProxyConfig FromEnvironment();

  // The proxy URL to use for a request URL, or the empty text for a direct
  // connection. Loopback hosts are never proxied. A proxy given without a
  // scheme is taken as http://. NO_PROXY holds "*" (nothing is proxied), or
  // entries that are IP addresses, CIDR ranges, or domain names ("foo.com"
  // matches foo.com and its subdomains, ".foo.com" and "*.foo.com" only the
  // subdomains), each optionally with ":port".
  std::string proxyFor(const Url& url) const;
};

}  // namespace strato::sdk::http
