/*
 * Implements the number and key-map helpers declared in codec.h. parseFloatText checks number text
 * by hand before handing it to std::from_chars, so that an out-of-range result can be split into
 * too large (refused) and too small (zero). normalizeKeyMap walks a parsed JSON tree recursively:
 * it keeps whole 64-bit numbers as written, rewrites other numbers from their double value and
 * collapses repeated object keys to the last one. marshalKeyMap then writes that tree with sorted
 * keys. The remaining helpers name value kinds for decoding errors and compare keys without regard
 * to case for RecordCodec::find.
 */
#include "sdk/configuration/codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "base/format.h"

namespace strato::sdk::configuration {

namespace {

char lowerASCII(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal exponent of the leading significant digit of a valid number text
// (mantissa and exponent already checked), so that the value is about
// 10^result. Only called for texts that have a non-zero digit.
long long leadingMagnitude(std::string_view mantissa, long long exponent) {
  auto point = mantissa.find('.');
  std::string_view intPart = mantissa.substr(0, point);
  std::string_view fracPart = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  auto firstInt = intPart.find_first_not_of('0');
  if (firstInt != std::string_view::npos) {
    // Worked example: mantissa "0012" with exponent 3 gives firstInt 2, so 4 - 2 - 1 + 3 = 4,
    // about 10^4.
    return static_cast<long long>(intPart.size() - firstInt) - 1 + exponent;
  }
  auto firstFrac = fracPart.find_first_not_of('0');
  // Worked example: "0.005" with exponent 0 gives fracPart "005" and firstFrac 2, so the result is
  // -3, that is 5e-3.
  return -static_cast<long long>(firstFrac) - 1 + exponent;
}

// Whether an object has two members of one key (a file written by hand can).
bool repeatsAKey(const std::vector<json::Value::Member>& members) {
  std::vector<std::string_view> keys;
  keys.reserve(members.size());
  for (const auto& m : members) keys.emplace_back(m.first);
  std::sort(keys.begin(), keys.end());
  // Sorting puts equal keys side by side, so one adjacent_find pass detects any repeat.
  return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
}

}  // namespace

std::optional<double> parseFloatText(std::string_view text, bool allowWords) {
  std::string_view s = text;
  bool negative = false;
  bool hasSign = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    hasSign = true;
    s.remove_prefix(1);
  }
  if (allowWords) {
    std::string lower;
    for (char c : s) lower += lowerASCII(c);
    if (lower == "inf" || lower == "infinity") {
      double inf = std::numeric_limits<double>::infinity();
      return negative ? -inf : inf;
    }
    // A signed "nan" is refused, while signed infinities are accepted.
    if (lower == "nan" && !hasSign) return std::numeric_limits<double>::quiet_NaN();
  }
  // digits [ "." digits ] [ ("e" | "E") [sign] digits ], with at least one mantissa digit.
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  std::string_view mantissa = s.substr(0, i);
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    std::size_t expStart = i;
    while (i < s.size() && isDigit(s[i])) {
      // Accumulation stops growing at 10^8, so a very long exponent cannot overflow a long long.
      // Such a value is still far outside the double range, and only its sign matters below.
      if (exponent < 100000000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (i == expStart) return std::nullopt;
    if (expNegative) exponent = -exponent;
  }
  if (i != s.size()) return std::nullopt;

  double value = 0;
  // The sign was stripped earlier because from_chars refuses a leading '+'; the sign is applied to
  // the result instead.
  auto res = std::from_chars(s.data(), s.data() + s.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // A mantissa of only zeros is zero whatever its exponent, and leadingMagnitude needs a
    // non-zero digit.
    if (mantissa.find_first_not_of("0.") == std::string_view::npos) return negative ? -0.0 : 0.0;
    // "1e400" gives magnitude 400 and is refused; "1e-400" gives -400 and reads as zero.
    if (leadingMagnitude(mantissa, exponent) > 0) return std::nullopt;  // too large
    return negative ? -0.0 : 0.0;                                       // too small: reads as zero
  }
  if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

Error normalizeKeyMap(json::Value& v) {
  switch (v.kind()) {
    case json::Value::Kind::Number: {
      // Whole numbers that fit in 64 bits are kept digit for digit: through a
      // double, one above 2^53 would come back changed.
      auto d = parseFloatText(v.text());
      if (!d) return makeError("cannot decode number " + v.text() + ": beyond the range of a 64-bit floating-point value");
      if (*d == 0 && std::signbit(*d)) {
        // A negative zero keeps its sign, as a double-precision value prints it.
        v = json::Value::number("-0");
        return nullptr;
      }
      // Text accepted as a whole int64 or uint64 is left untouched, for example
      // "9007199254740993".
      if (v.toInt64() || v.toUint64()) return nullptr;
      // Other numbers, such as "1.50", are replaced by text formatted from the parsed double.
      v = json::Value::number(formatJSONFloat(*d));
      return nullptr;
    }
    case json::Value::Kind::Array:
      for (auto& item : v.items()) {
        if (Error err = normalizeKeyMap(item)) return err;
      }
      return nullptr;
    case json::Value::Kind::Object: {
      auto& members = v.members();
      if (!repeatsAKey(members)) {
        for (auto& member : members) {
          if (Error err = normalizeKeyMap(member.second)) return err;
        }
        return nullptr;
      }
      // One member per key: the last one read.
      std::unordered_map<std::string_view, std::size_t> last;
      // For {"a":1,"b":2,"a":3}, last maps a to 2 and b to 1, so the result is b then a with value
      // 3.
      for (std::size_t i = 0; i < members.size(); ++i) last[members[i].first] = i;
      std::vector<json::Value::Member> unique;
      unique.reserve(last.size());
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (last[members[i].first] != i) continue;
        if (Error err = normalizeKeyMap(members[i].second)) return err;
        unique.push_back(std::move(members[i]));
      }
      members = std::move(unique);
      return nullptr;
    }
    default:
      return nullptr;
  }
}

// Sorted keys make the output independent of the order in which members were read.
std::string marshalKeyMap(const json::Value& v) { return json::write(v, "  ", /*sortKeys=*/true); }

std::pair<json::Value, Error> parseJSON(std::string_view bytes) {
  std::string error;
  auto doc = json::parse(bytes, &error);
  // A parser failure with no message is reported as an unexpected end of input.
  if (!doc) return {json::Value(), makeError("invalid JSON: " + (error.empty() ? std::string("unexpected end of input") : error))};
  return {std::move(*doc), nullptr};
}

const char* jsonKindName(const json::Value& v) {
  switch (v.kind()) {
    case json::Value::Kind::Bool:
      return "bool";
    case json::Value::Kind::Number:
      return "number";
    case json::Value::Kind::String:
      return "string";
    case json::Value::Kind::Array:
      return "array";
    case json::Value::Kind::Object:
      return "object";
    case json::Value::Kind::Null:
      break;
  }
  return "null";
}

std::string describeJSONKind(const json::Value& v) {
  // Numbers carry their text so that the error shows the offending value.
  if (v.isNumber()) return "number " + v.text();
  return jsonKindName(v);
}

bool keysMatchFolded(std::string_view a, std::string_view b) {
  // Only ASCII letters are folded; any other byte must match exactly.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerASCII(a[i]) != lowerASCII(b[i])) return false;
  }
  return true;
}

}  // namespace strato::sdk::configuration
