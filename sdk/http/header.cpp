/*
 * Keeps header fields in a map keyed by canonical name, so every lookup, change and deletion first
 * runs the given name through CanonicalHeaderKey and "content-type" and "CONTENT-TYPE" reach one
 * entry. Values keep the order they were added in, and wireText writes names in the map's key
 * order.
 */
#include "sdk/http/header.h"

#include <cstring>

namespace strato::sdk::http {

namespace {

// Characters allowed in a header field name (an RFC 7230 token).
bool isTokenChar(unsigned char c) {
  if (c >= 'a' && c <= 'z') return true;
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= '0' && c <= '9') return true;
  // The c != 0 test is needed because strchr also finds the string's terminating null, which would
  // otherwise let a zero byte pass as a token character.
  return c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

}  // namespace

std::string CanonicalHeaderKey(std::string_view name) {
  for (unsigned char c : name) {
    if (!isTokenChar(c)) return std::string(name);
  }
  std::string out(name);
  bool upper = true;
  for (auto& ch : out) {
    if (upper && ch >= 'a' && ch <= 'z') {
      ch = static_cast<char>(ch - 'a' + 'A');
    } else if (!upper && ch >= 'A' && ch <= 'Z') {
      ch = static_cast<char>(ch - 'A' + 'a');
    }
    // Taken from the character just written, so only the letter after a hyphen is raised:
    // "x-FOO-bar" gives "X-Foo-Bar", and "2FA" gives "2fa" because the leading digit uses up the
    // capital.
    upper = ch == '-';
  }
  return out;
}

void Header::Add(std::string_view name, std::string value) { map_[CanonicalHeaderKey(name)].push_back(std::move(value)); }

void Header::Set(std::string_view name, std::string value) { map_[CanonicalHeaderKey(name)] = {std::move(value)}; }

std::string Header::Get(std::string_view name) const {
  auto it = map_.find(CanonicalHeaderKey(name));
  if (it == map_.end() || it->second.empty()) return std::string();
  return it->second.front();
}

const std::vector<std::string>& Header::Values(std::string_view name) const {
  // A shared empty list for absent names, so a reference can be returned without inserting an
  // entry.
  static const std::vector<std::string> none;
  auto it = map_.find(CanonicalHeaderKey(name));
  return it == map_.end() ? none : it->second;
}

bool Header::Has(std::string_view name) const { return map_.count(CanonicalHeaderKey(name)) != 0; }

void Header::Del(std::string_view name) { map_.erase(CanonicalHeaderKey(name)); }

std::string Header::wireText() const {
  std::string out;
  for (const auto& [name, values] : map_) {
    for (const auto& v : values) {
      out += name;
      out += ": ";
      out += v;
      out += "\r\n";
    }
  }
  return out;
}

}  // namespace strato::sdk::http
