#pragma once
// Go-style printf formatting: the message formats of the system are written
// with %s, %v, %d, %q, %T, %x and %%, with optional flags ("-", "+", " ",
// "0", "#"), width and precision (e.g. "%-20s", "%.8s", "%5d").
//
//   strato::format("%s(%.8s-.)", {name, id})
//
// An argument is a text, a whole number, a float, a boolean or a list of
// arguments (written by %v as "[a b c]"). %T writes the argument's type name
// (string, int, int64, float64, bool, []interface {}) unless a type name was
// given explicitly with FormatArg::typed. A missing argument is written as
// "%!v(MISSING)", an extra one appended as "%!(EXTRA type=value)", as Go does.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace strato {

class FormatArg {
 public:
  using List = std::vector<FormatArg>;
  FormatArg(const char* s) : v_(std::string(s)) {}
  FormatArg(std::string s) : v_(std::move(s)) {}
  FormatArg(std::string_view s) : v_(std::string(s)) {}
  FormatArg(int i) : v_(static_cast<std::int64_t>(i)), typeName_("int") {}
  FormatArg(long i) : v_(static_cast<std::int64_t>(i)), typeName_("int64") {}
  FormatArg(long long i) : v_(static_cast<std::int64_t>(i)), typeName_("int64") {}
  FormatArg(unsigned i) : v_(static_cast<std::uint64_t>(i)), typeName_("uint") {}
  FormatArg(unsigned long i) : v_(static_cast<std::uint64_t>(i)), typeName_("uint64") {}
  FormatArg(unsigned long long i) : v_(static_cast<std::uint64_t>(i)), typeName_("uint64") {}
  FormatArg(double d) : v_(d) {}
  FormatArg(bool b) : v_(b) {}
  FormatArg(List l) : v_(std::move(l)) {}

  // An argument whose %T shows the given type name.
  static FormatArg typed(FormatArg a, std::string typeName) {
    a.typeName_ = std::move(typeName);
    return a;
  }

  const auto& value() const { return v_; }
  std::string typeName() const;

 private:
  std::variant<std::string, std::int64_t, std::uint64_t, double, bool, List> v_;
  std::string typeName_;
};

std::string format(std::string_view fmt, const std::vector<FormatArg>& args = {});

// The first n runes of s, as "%.<n>s" keeps them (a byte that is not part
// of UTF-8 counts as one).
std::string_view runePrefix(std::string_view s, std::size_t n);

// The natural text of a value, as %v writes it.
std::string formatValue(const FormatArg& a);

// The natural text of a float as %v writes it: the shortest digits that read
// back as the same value, with an exponent ("1e+06", "1e-05") below 1e-4 and
// from 1e6 on.
std::string formatFloat(double d);

// A float as a JSON number, as Go's encoder writes one: the shortest digits
// that read back as the same value, plain decimal (padded with zeros, never
// the float's exact digits) when the magnitude is at least 1e-6 and below
// 1e21, else exponent form ("1e+21", "1e-7"); "null" for NaN and infinities.
std::string formatJSONFloat(double d);

}  // namespace strato
