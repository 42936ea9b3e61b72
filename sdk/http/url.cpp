#include "sdk/http/url.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "base/os.h"

namespace strato::sdk::http {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isUnreserved(unsigned char c) {
  return std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendEscaped(std::string& out, unsigned char c) {
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

Error parseError(std::string_view text, const std::string& reason) {
  std::string q = "\"";
  q.append(redactedUrl(text));
  q += '"';
  return makeError("parse " + q + ": " + reason);
}

bool validHostChar(unsigned char c) {
  if (std::isalnum(c) != 0) return true;
  return c != 0 && std::strchr("-._~!$&'()*+,;=%", c) != nullptr;
}

// RFC 3986 section 5.2.4.
std::string removeDotSegments(std::string_view in) {
  std::string input(in);
  std::string output;
  while (!input.empty()) {
    if (input.rfind("../", 0) == 0) {
      input.erase(0, 3);
    } else if (input.rfind("./", 0) == 0) {
      input.erase(0, 2);
    } else if (input.rfind("/./", 0) == 0) {
      input.erase(0, 2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.rfind("/../", 0) == 0 || input == "/..") {
      input = input == "/.." ? "/" : input.substr(3);
      auto slash = output.rfind('/');
      output.erase(slash == std::string::npos ? 0 : slash);
    } else if (input == "." || input == "..") {
      input.clear();
    } else {
      std::size_t start = input[0] == '/' ? 1 : 0;
      std::size_t next = input.find('/', start);
      output += input.substr(0, next);
      input.erase(0, next == std::string::npos ? input.size() : next);
    }
  }
  return output;
}

std::string mergePaths(const Url& base, const std::string& refPath) {
  if (base.hasAuthority && base.path.empty()) return "/" + refPath;
  auto slash = base.path.rfind('/');
  if (slash == std::string::npos) return refPath;
  return base.path.substr(0, slash + 1) + refPath;
}

}  // namespace

std::string Url::hostPort() const {
  std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  if (!port.empty()) h += ":" + port;
  return h;
}

std::string Url::effectivePort() const {
  if (!port.empty()) return port;
  if (scheme == "https") return "443";
  if (scheme == "http") return "80";
  return "";
}

std::string Url::requestUri() const {
  std::string out = path.empty() ? "/" : path;
  if (hasQuery) out += "?" + rawQuery;
  return out;
}

std::string Url::toString() const {
  std::string out;
  if (!scheme.empty()) out += scheme + ":";
  if (hasAuthority) {
    out += "//";
    if (hasUserinfo) out += userinfo + "@";
    out += hostPort();
  }
  out += path;
  if (hasQuery) out += "?" + rawQuery;
  if (hasFragment) out += "#" + fragment;
  return out;
}

std::optional<Url> parseUrl(std::string_view text, Error* error) {
  auto fail = [&](const std::string& reason) -> std::optional<Url> {
    if (error != nullptr) *error = parseError(text, reason);
    return std::nullopt;
  };
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return fail("net/url: invalid control character in URL");
  }
  Url u;
  std::string_view rest = text;
  if (auto hash = rest.find('#'); hash != std::string_view::npos) {
    u.fragment = std::string(rest.substr(hash + 1));
    u.hasFragment = true;
    rest = rest.substr(0, hash);
  }
  // Scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
  for (std::size_t i = 0; i < rest.size(); ++i) {
    unsigned char c = rest[i];
    if (std::isalpha(c) != 0) continue;
    if (std::isdigit(c) != 0 || c == '+' || c == '-' || c == '.') {
      if (i == 0) break;
      continue;
    }
    if (c == ':') {
      if (i == 0) return fail("missing protocol scheme");
      u.scheme = lower(rest.substr(0, i));
      rest = rest.substr(i + 1);
    }
    break;
  }
  if (auto q = rest.find('?'); q != std::string_view::npos) {
    u.rawQuery = std::string(rest.substr(q + 1));
    u.hasQuery = true;
    rest = rest.substr(0, q);
  }
  if (rest.rfind("//", 0) == 0) {
    rest = rest.substr(2);
    auto slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    u.hasAuthority = true;
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
      u.userinfo = std::string(authority.substr(0, at));
      u.hasUserinfo = true;
      authority = authority.substr(at + 1);
    }
    std::string_view portPart;
    if (!authority.empty() && authority[0] == '[') {
      auto close = authority.find(']');
      if (close == std::string_view::npos) return fail("missing ']' in host");
      u.host = std::string(authority.substr(1, close - 1));
      portPart = authority.substr(close + 1);
      if (!portPart.empty() && portPart[0] != ':') {
        return fail("invalid port \"" + std::string(portPart) + "\" after host");
      }
    } else {
      auto colon = authority.rfind(':');
      u.host = std::string(authority.substr(0, colon));
      if (colon != std::string_view::npos) portPart = authority.substr(colon);
      for (unsigned char c : u.host) {
        if (!validHostChar(c)) return fail("invalid character \"" + std::string(1, static_cast<char>(c)) + "\" in host name");
      }
    }
    if (!portPart.empty()) {
      std::string_view digits = portPart.substr(1);
      if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return fail("invalid port \"" + std::string(portPart) + "\" after host");
      }
      u.port = std::string(digits);
    }
  } else if (u.scheme.empty()) {
    auto colon = rest.find(':');
    if (colon != std::string_view::npos && colon < rest.find('/')) {
      return fail("first path segment in URL cannot contain colon");
    }
  }
  u.path = std::string(rest);
  return u;
}

Url resolveReference(const Url& base, const Url& ref) {
  Url t;
  if (!ref.scheme.empty()) {
    t = ref;
    t.path = removeDotSegments(ref.path);
  } else {
    if (ref.hasAuthority) {
      t = ref;
      t.path = removeDotSegments(ref.path);
    } else {
      if (ref.path.empty()) {
        t.path = base.path;
        t.hasQuery = ref.hasQuery ? true : base.hasQuery;
        t.rawQuery = ref.hasQuery ? ref.rawQuery : base.rawQuery;
      } else {
        t.path = removeDotSegments(ref.path[0] == '/' ? ref.path : mergePaths(base, ref.path));
        t.hasQuery = ref.hasQuery;
        t.rawQuery = ref.rawQuery;
      }
      t.hasAuthority = base.hasAuthority;
      t.userinfo = base.userinfo;
      t.hasUserinfo = base.hasUserinfo;
      t.host = base.host;
      t.port = base.port;
    }
    t.scheme = base.scheme;
  }
  t.fragment = ref.fragment;
  t.hasFragment = ref.hasFragment;
  return t;
}

std::string redactedUrl(std::string_view url) {
  std::string out(url);
  auto start = url.find("://");
  if (start == std::string_view::npos) return out;
  start += 3;
  std::string_view authority = url.substr(start, url.find_first_of("/?#", start) - start);
  auto at = authority.rfind('@');
  if (at == std::string_view::npos) return out;
  auto colon = authority.substr(0, at).find(':');
  if (colon == std::string_view::npos) return out;
  return out.replace(start + colon + 1, at - colon - 1, "***");
}

bool isLoopbackHost(std::string_view host) {
  std::string h = lower(host);
  if (h == "localhost") return true;
  std::array<std::uint8_t, 4> v4{};
  if (os::parseIPv4(h, v4)) return v4[0] == 127;
  std::array<std::uint8_t, 16> v6{};
  if (os::parseIPv6(h, v6)) {
    static const unsigned char loop[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    if (std::memcmp(v6.data(), loop, 16) == 0) return true;
    static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return std::memcmp(v6.data(), mapped, 12) == 0 && v6[12] == 127;
  }
  return false;
}

std::string queryEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    if (isUnreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      appendEscaped(out, c);
    }
  }
  return out;
}

std::string pathEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    if (isUnreserved(c) || (c != 0 && std::strchr("$&+=:@", c) != nullptr)) {
      out += static_cast<char>(c);
    } else {
      appendEscaped(out, c);
    }
  }
  return out;
}

bool namesNoSegment(std::string_view value) { return value.empty() || value == "." || value == ".."; }

std::optional<std::string> queryUnescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      if (i + 2 >= s.size()) return std::nullopt;
      int hi = hexValue(s[i + 1]);
      int lo = hexValue(s[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Values::get(const std::string& name) const {
  auto it = map_.find(name);
  if (it == map_.end() || it->second.empty()) return std::string();
  return it->second.front();
}

std::string Values::encode() const {
  std::string out;
  for (const auto& [name, values] : map_) {
    std::string key = queryEscape(name);
    for (const auto& v : values) {
      if (!out.empty()) out += '&';
      out += key;
      out += '=';
      out += queryEscape(v);
    }
  }
  return out;
}

Values parseQuery(std::string_view rawQuery) {
  Values values;
  while (!rawQuery.empty()) {
    auto amp = rawQuery.find('&');
    std::string_view pair = rawQuery.substr(0, amp);
    rawQuery = amp == std::string_view::npos ? std::string_view() : rawQuery.substr(amp + 1);
    if (pair.empty() || pair.find(';') != std::string_view::npos) continue;
    auto eq = pair.find('=');
    auto name = queryUnescape(pair.substr(0, eq));
    auto value = queryUnescape(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
    if (!name || !value) continue;
    values.add(*name, std::move(*value));
  }
  return values;
}

}  // namespace strato::sdk::http
