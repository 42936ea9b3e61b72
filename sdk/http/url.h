#pragma once
// URLs as the HTTP layer sends them: split into their parts without
// rewriting anything (a path keeps its "." and ".." segments and its escapes),
// plus the query and form encoding of name/value lists.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace strato::sdk::http {

struct Url {
  std::string scheme;    // lower case, e.g. "https"; empty for a relative reference
  std::string userinfo;  // raw text before "@", without the "@"
  bool hasUserinfo = false;
  std::string host;      // host name or address; IPv6 without brackets
  std::string port;      // digits, empty when the URL names none
  bool hasAuthority = false;
  std::string path;      // raw path as written
  std::string rawQuery;  // raw text after "?", without the "?"
  bool hasQuery = false;
  std::string fragment;  // raw text after "#"
  bool hasFragment = false;

  // host[:port] as written in the URL (IPv6 in brackets).
  std::string hostPort() const;
  // The port to connect to: the given one or the scheme's default.
  std::string effectivePort() const;
  // The request target of the request line: path ("/" when empty) and query.
  std::string requestUri() const;
  // The URL text again; parts that were not changed read as they were given.
  std::string toString() const;
};

// Parses a URL or relative reference. The error reads like
// `parse "<url>": <reason>`.
std::optional<Url> parseUrl(std::string_view text, Error* error = nullptr);

// The URL as it may be shown (in failure texts and dumps): a password in
// its user information reads "***" ("https://ann:***@host/v1"), the rest
// stays as given. The text need not parse: its authority is what follows
// "://" up to the first "/", "?" or "#", its user information what comes
// before the authority's last "@", and the password what follows the first
// ":" in that.
std::string redactedUrl(std::string_view url);

// Resolves a reference (such as a redirect's Location) against a base URL.
Url resolveReference(const Url& base, const Url& ref);

// Whether a host name is a loopback name or address (localhost, 127.0.0.0/8, ::1).
bool isLoopbackHost(std::string_view host);

// Form encoding: letters, digits and "-_.~" stay, a blank becomes "+",
// every other byte %XX with upper-case hex digits.
std::string queryEscape(std::string_view s);
// Escaping of one path segment: letters, digits, "-_.~" and "$&+=:@" stay,
// every other byte (the "/" included) becomes %XX; a blank becomes %20.
std::string pathEscape(std::string_view s);
// Whether a value names nothing as one path segment: the empty text (the
// segment drops out and the request lands on the collection), "." and ".."
// (squashed by whoever normalises the path on the way, so the request would
// be on another resource). Such values are refused before a request is made.
bool namesNoSegment(std::string_view value);
// Decodes %XX and "+"; nullopt for a broken escape.
std::optional<std::string> queryUnescape(std::string_view s);

// Names mapped to lists of values, names in ascending byte order.
class Values {
 public:
  void add(const std::string& name, std::string value) { map_[name].push_back(std::move(value)); }
  void set(const std::string& name, std::string value) { map_[name] = {std::move(value)}; }
  // The first value of a name, or the empty text.
  std::string get(const std::string& name) const;
  bool has(const std::string& name) const { return map_.count(name) != 0; }
  bool empty() const { return map_.empty(); }
  const std::map<std::string, std::vector<std::string>>& entries() const { return map_; }

  // name=value pairs joined by "&", names in ascending order, values of a
  // name in the order added, both form-encoded.
  std::string encode() const;

 private:
  std::map<std::string, std::vector<std::string>> map_;
};

// Reads a raw query ("a=1&b=2"). Pairs that cannot be decoded, or whose
// name holds ";", are skipped.
Values parseQuery(std::string_view rawQuery);

}  // namespace strato::sdk::http
