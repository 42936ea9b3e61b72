#pragma once
// HTTP header fields: names in canonical MIME form ("content-type" becomes
// "Content-Type"), each with its list of values in the order added. Names
// iterate in ascending byte order, which is also the order they are sent and
// dumped in.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace strato::sdk::http {

// Upper case at the start and after each hyphen, lower case elsewhere. A name
// holding a blank or a character that no header name may hold is returned
// unchanged.
std::string CanonicalHeaderKey(std::string_view name);

class Header {
 public:
  using Map = std::map<std::string, std::vector<std::string>>;

  // Appends a value; earlier values of the name stay.
  void Add(std::string_view name, std::string value);
  // Replaces all values of the name with this one.
  void Set(std::string_view name, std::string value);
  // The first value, or the empty text.
  std::string Get(std::string_view name) const;
  const std::vector<std::string>& Values(std::string_view name) const;
  bool Has(std::string_view name) const;
  void Del(std::string_view name);
  bool empty() const { return map_.empty(); }

  const Map& entries() const { return map_; }

  // "Name: value\r\n" lines, one per value, names in order.
  std::string wireText() const;

  friend bool operator==(const Header&, const Header&) = default;

 private:
  Map map_;
};

}  // namespace strato::sdk::http
