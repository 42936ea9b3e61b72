/*
 * Decides per request URL whether to go through the proxy named in the environment or to connect
 * directly. FromEnvironment only captures the variables. proxyFor picks the proxy by scheme, skips
 * empty and loopback hosts, and then hands the host and port to excluded, which walks the NO_PROXY
 * list. Addresses are compared as 16 bytes, so IPv4 and IPv6 forms of one address match each
 * other.
 */
#include "sdk/http/proxy.h"


#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "base/os.h"

namespace strato::sdk::http {

namespace {

std::string envAny(const char* upper, const char* lower) {
  // The upper-case name wins, and a variable set to the empty text counts as unset, so the
  // lower-case one is tried next.
  for (const char* name : {upper, lower}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return v;
  }
  return std::string();
}

std::string lowerTrim(std::string_view s) {
  auto b = s.find_first_not_of(" \t");
  auto e = s.find_last_not_of(" \t");
  if (b == std::string_view::npos) return std::string();
  std::string out(s.substr(b, e - b + 1));
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// An address as 16 bytes (IPv4 mapped into IPv6), or nullopt.
std::optional<std::vector<unsigned char>> parseIp(const std::string& text) {
  std::array<std::uint8_t, 4> v4{};
  if (os::parseIPv4(text, v4)) {
    std::vector<unsigned char> b(16, 0);
    b[10] = b[11] = 0xff;
    std::memcpy(b.data() + 12, v4.data(), 4);
    return b;
  }
  std::array<std::uint8_t, 16> v6{};
  if (os::parseIPv6(text, v6)) return std::vector<unsigned char>(v6.begin(), v6.end());
  return std::nullopt;
}

bool inCidr(const std::vector<unsigned char>& ip, const std::string& cidr) {
  auto slash = cidr.find('/');
  std::string base = cidr.substr(0, slash);
  auto net = parseIp(base);
  if (!net) return false;
  const std::string bitsText = cidr.substr(slash + 1);
  if (bitsText.empty() || bitsText.size() > 3 ||
      !std::all_of(bitsText.begin(), bitsText.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
    return false;
  }
  int bits = std::atoi(bitsText.c_str());
  bool v4 = base.find(':') == std::string::npos;
  if (v4) bits += 96;
  if (bits > 128) return false;
  for (int i = 0; i < bits; ++i) {
    // Walks the bits most significant first within each byte; a prefix of 0 compares nothing and
    // matches every address.
    unsigned mask = 0x80u >> (i % 8);
    if ((ip[i / 8] & mask) != ((*net)[i / 8] & mask)) return false;
  }
  return true;
}

// Splits "host:port" (IPv6 in brackets) of a NO_PROXY entry.
void splitEntry(const std::string& entry, std::string& host, std::string& port) {
  if (!entry.empty() && entry[0] == '[') {
    auto close = entry.find(']');
    host = entry.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    if (close != std::string::npos && close + 1 < entry.size() && entry[close + 1] == ':') port = entry.substr(close + 2);
    return;
  }
  auto colon = entry.rfind(':');
  // Splits only when there is exactly one colon; a bare IPv6 address with several colons stays
  // whole as the host.
  if (colon != std::string::npos && entry.find(':') == colon) {
    host = entry.substr(0, colon);
    port = entry.substr(colon + 1);
  } else {
    host = entry;
  }
}

bool excluded(const std::string& noProxy, const std::string& host, const std::string& port) {
  auto ip = parseIp(host);
  std::string_view rest = noProxy;
  while (!rest.empty()) {
    auto comma = rest.find(',');
    std::string entry = lowerTrim(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    // Empty items, as in "a,,b" or a trailing comma, are skipped.
    if (entry.empty()) continue;
    if (entry == "*") return true;
    if (entry.find('/') != std::string::npos) {
      // CIDR entries can only match a host that is itself an address.
      if (ip && inCidr(*ip, entry)) return true;
      continue;
    }
    std::string entryHost;
    std::string entryPort;
    // A bare address is kept whole so that the colons in IPv6 are not read as a port.
    if (parseIp(entry)) {
      entryHost = entry;
    } else {
      splitEntry(entry, entryHost, entryPort);
    }
    if (!entryPort.empty() && entryPort != port) continue;
    if (auto entryIp = parseIp(entryHost)) {
      if (ip && *ip == *entryIp) return true;
      continue;
    }
    // Name entries never match a host given as an address.
    if (ip) continue;
    bool subdomainsOnly = false;
    if (entryHost.rfind("*.", 0) == 0) {
      // Only the "*" is dropped, so "*.foo.com" becomes ".foo.com" and is treated as subdomains
      // only.
      entryHost.erase(0, 1);
    }
    if (!entryHost.empty() && entryHost[0] == '.') {
      subdomainsOnly = true;
    } else {
      entryHost = "." + entryHost;
    }
    bool suffix = host.size() > entryHost.size() &&
                  host.compare(host.size() - entryHost.size(), entryHost.size(), entryHost) == 0;
    if (suffix || (!subdomainsOnly && host == entryHost.substr(1))) return true;
  }
  return false;
}

}  // namespace

ProxyConfig ProxyConfig::FromEnvironment() {
  ProxyConfig c;
  c.httpProxy = envAny("HTTP_PROXY", "http_proxy");
  c.httpsProxy = envAny("HTTPS_PROXY", "https_proxy");
  c.noProxy = envAny("NO_PROXY", "no_proxy");
  return c;
}

std::string ProxyConfig::proxyFor(const Url& url) const {
  std::string proxy;
  if (url.scheme == "https") {
    proxy = httpsProxy;
  } else if (url.scheme == "http") {
    proxy = httpProxy;
  }
  if (proxy.empty()) return std::string();
  std::string host = lowerTrim(url.host);
  // Hosts for which isLoopbackHost holds, and empty hosts, always go direct, whatever NO_PROXY
  // says.
  if (host.empty() || isLoopbackHost(host)) return std::string();
  if (excluded(noProxy, host, url.effectivePort())) return std::string();
  if (proxy.find("://") == std::string::npos) proxy = "http://" + proxy;
  return proxy;
}

}  // namespace strato::sdk::http
