/*
 * Implements the plugin's configuration store: a JSON object held by RecordStore, read and changed
 * by key, with every change saved inside the same modify call. Each typed getter reads the raw
 * value with Get and hands it to one conversion function. A missing or null value gives the
 * default. A value that does not convert gives the default together with a
 * PluginConfigInvalidTypeError that names the key, the expected type and the stored kind. The
 * conversions accept loose forms, such as numbers and booleans written as text.
 */
#include "sdk/plugin/plugin_config.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/format.h"
#include "sdk/configuration/codec.h"
#include "sdk/i18n/i18n.h"

namespace strato::sdk::plugin {

namespace cfg = configuration;

namespace {

// The shortest decimal text of a number, never in exponent form.
std::string plainDecimal(double d) {
  // 400 bytes hold any double in fixed form; the longest, a negative value near the smallest
  // subnormal, takes 327 characters.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
  return std::string(buf, res.ptr);
}

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Integer text with an optional sign and a base taken from its prefix:
// "0x"/"0X" hexadecimal, a leading "0" octal, otherwise decimal.
std::optional<std::int64_t> parseIntText(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  // A lone "0" stays decimal because prefixes need two characters; "0x" or "-" with nothing after
  // leaves s empty and fails.
  unsigned base = 10;
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  } else if (s.size() >= 2 && s[0] == '0') {
    base = 8;
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  constexpr std::uint64_t kLimit = 9223372036854775808ULL;  // 2^63
  std::uint64_t magnitude = 0;
  for (char c : s) {
    auto d = static_cast<unsigned>(digitValue(c));
    if (d >= base) return std::nullopt;
    // Checks that magnitude * base + d stays within 2^63 without overflowing: in base 10,
    // magnitude 922337203685477580 with d = 9 fails, because (2^63 - 9) / 10 is
    // 922337203685477579.
    if (magnitude > (kLimit - d) / base) return std::nullopt;
    magnitude = magnitude * base + d;
  }
  if (negative) {
    if (magnitude == kLimit) return INT64_MIN;
    return -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude >= kLimit) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

template <class T>
using Convert = std::optional<T> (*)(const json::Value&);

template <class T>
std::optional<std::vector<T>> toSliceOf(const json::Value& v, Convert<T> convert) {
  if (!v.isArray()) return std::nullopt;
  std::vector<T> out;
  out.reserve(v.items().size());
  for (const auto& item : v.items()) {
    auto converted = convert(item);
    if (!converted) return std::nullopt;
    out.push_back(std::move(*converted));
  }
  return out;
}

std::optional<std::vector<std::string>> toStringSlice(const json::Value& v) { return toSliceOf<std::string>(v, toString); }
std::optional<std::vector<std::int64_t>> toIntSlice(const json::Value& v) { return toSliceOf<std::int64_t>(v, toInt); }
std::optional<std::vector<double>> toFloatSlice(const json::Value& v) { return toSliceOf<double>(v, toFloat); }

std::optional<std::vector<json::Value>> toSlice(const json::Value& v) {
  if (!v.isArray()) return std::nullopt;
  return v.items();
}

std::optional<std::map<std::string, json::Value>> toStringMap(const json::Value& v) {
  if (!v.isObject()) return std::nullopt;
  std::map<std::string, json::Value> out;
  for (const auto& [key, value] : v.members()) out[key] = value;
  return out;
}

std::optional<std::map<std::string, std::string>> toMapStringMapString(const json::Value& v) {
  if (!v.isObject()) return std::nullopt;
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : v.members()) {
    auto text = toString(value);
    if (!text) return std::nullopt;
    out[key] = std::move(*text);
  }
  return out;
}

// A typed getter: the default for an absent value, else the conversion, or
// the default with an invalid-type error.
template <class T, class F>
std::pair<T, Error> typed(const PluginConfig& store, const std::string& key, T def, const char* expectedType,
                          F convert) {
  json::Value v = store.Get(key);
  // Get turns a missing key into null, so a key stored as null also gives the default, with no
  // error.
  if (v.isNull()) return {std::move(def), nullptr};
  auto converted = convert(v);
  if (!converted) {
    // The error keeps the stored value so that its message can name the stored kind.
    return {std::move(def), makeErrorOf<PluginConfigInvalidTypeError>(key, expectedType, std::move(v))};
  }
  return {std::move(*converted), nullptr};
}

}  // namespace

// ---------------------------------------------------------------------------
// Errors and conversions
// ---------------------------------------------------------------------------

std::string storedTypeName(const json::Value& v) {
  // Every number is reported as "float64", whatever its text.
  switch (v.kind()) {
    case json::Value::Kind::Bool:
      return "bool";
    case json::Value::Kind::Number:
      return "float64";
    case json::Value::Kind::String:
      return "string";
    case json::Value::Kind::Array:
      return "[]interface {}";
    case json::Value::Kind::Object:
      return "map[string]interface {}";
    case json::Value::Kind::Null:
      break;
  }
  return "null";
}

std::string PluginConfigInvalidTypeError::message() const {
  return format("plugin config: invalid type of value for key '%s', expected type %s, but got %s",
                {Key, ExpectedType, storedTypeName(Value)});
}

std::optional<std::string> toString(const json::Value& v) {
  switch (v.kind()) {
    case json::Value::Kind::Null:
      // Null converts to "" rather than failing, while arrays and objects fail.
      return std::string();
    case json::Value::Kind::Bool:
      return std::string(v.asBool() ? "true" : "false");
    case json::Value::Kind::Number: {
      auto d = cfg::parseFloatText(v.text());
      if (!d) return std::nullopt;
      // Always in plain decimals: 1e21 becomes "1000000000000000000000".
      return plainDecimal(*d);
    }
    case json::Value::Kind::String:
      return v.text();
    default:
      return std::nullopt;
  }
}

std::optional<bool> toBool(const json::Value& v) {
  if (v.isBool()) return v.asBool();
  if (!v.isString()) return std::nullopt;
  const std::string& s = v.text();
  // Only these spellings count; "yes" or "on" fails the conversion.
  if (s == "1" || s == "t" || s == "T" || s == "TRUE" || s == "true" || s == "True") return true;
  if (s == "0" || s == "f" || s == "F" || s == "FALSE" || s == "false" || s == "False") return false;
  return std::nullopt;
}

std::optional<std::int64_t> toInt(const json::Value& v) {
  // Integer text follows parseIntText, so "0x10" gives 16 and "010" gives 8.
  if (v.isString()) return parseIntText(v.text());
  if (!v.isNumber()) return std::nullopt;
  // An exact integer is taken as is; otherwise the value is truncated toward zero, so 2.9 gives 2
  // and -2.9 gives -2.
  if (auto exact = v.toInt64()) return exact;
  auto d = cfg::parseFloatText(v.text());
  // Cut toward zero; a number beyond the signed 64-bit range does not convert.
  if (!d || !std::isfinite(*d)) return std::nullopt;
  double t = std::trunc(*d);
  // 2^63 itself is out of range, while -2^63 converts.
  if (t >= 9223372036854775808.0 || t < -9223372036854775808.0) return std::nullopt;
  return static_cast<std::int64_t>(t);
}

std::optional<double> toFloat(const json::Value& v) {
  if (v.isNumber()) return cfg::parseFloatText(v.text());
  if (v.isString()) return cfg::parseFloatText(v.text(), /*allowWords=*/true);
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// File form
// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Store
// ---------------------------------------------------------------------------

void stopOnLoadFailure(const Error& err) {
  // Prints the error text with a line end on standard error and exits with status 2.
  std::string text = errorText(err) + "\n";
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
  std::exit(2);
}

pluginConfig::pluginConfig(std::unique_ptr<configuration::Persistor> persistor, LoadFailureHandler onLoadFailure)
    : RecordStore(std::move(persistor), std::move(onLoadFailure)) {}

Error pluginConfig::write(const std::function<void(json::Value&)>& change) {
  // The change and its save happen in one modify call; a failed save returns an error with a
  // translated prefix.
  return modify([&](pd& data) -> Error {
    change(data.map);
    if (Error err = persist(data)) return makeError(i18n::T("Unable to save plugin config: ") + err->message());
    return nullptr;
  });
}

json::Value pluginConfig::Get(const std::string& key) const {
  return read([&](const pd& data) {
    // A missing key reads as null.
    const json::Value* v = data.map.find(key);
    return v != nullptr ? *v : json::Value::null();
  });
}

json::Value pluginConfig::GetWithDefault(const std::string& key, const json::Value& def) const {
  json::Value v = Get(key);
  return v.isNull() ? def : v;
}

// A key whose stored value is null counts as absent.
bool pluginConfig::Exists(const std::string& key) const { return !Get(key).isNull(); }

Error pluginConfig::Set(const std::string& key, const json::Value& value) {
  json::Value stored = value;
  if (cfg::normalizeKeyMap(stored)) stored = value;  // kept as given; the save reports it
  return write([&](json::Value& map) { map.set(key, std::move(stored)); });
}

Error pluginConfig::Erase(const std::string& key) {
  // Saves even when the key was not there, because write always persists.
  return write([&](json::Value& map) { map.erase(key); });
}

std::pair<std::string, Error> pluginConfig::GetString(const std::string& key) const {
  return typed<std::string>(*this, key, std::string(), "string", toString);
}
std::pair<std::string, Error> pluginConfig::GetStringWithDefault(const std::string& key, const std::string& def) const {
  return typed<std::string>(*this, key, def, "string", toString);
}
std::pair<bool, Error> pluginConfig::GetBool(const std::string& key) const {
  return typed<bool>(*this, key, false, "bool", toBool);
}
std::pair<bool, Error> pluginConfig::GetBoolWithDefault(const std::string& key, bool def) const {
  return typed<bool>(*this, key, def, "bool", toBool);
}
std::pair<std::int64_t, Error> pluginConfig::GetInt(const std::string& key) const {
  // Example: a stored 2.7 gives 2, and a stored "abc" gives 0 with an invalid-type error.
  return typed<std::int64_t>(*this, key, 0, "int", toInt);
}
std::pair<std::int64_t, Error> pluginConfig::GetIntWithDefault(const std::string& key, std::int64_t def) const {
  return typed<std::int64_t>(*this, key, def, "int", toInt);
}
std::pair<double, Error> pluginConfig::GetFloat(const std::string& key) const {
  return typed<double>(*this, key, 0.0, "float", toFloat);
}
std::pair<double, Error> pluginConfig::GetFloatWithDefault(const std::string& key, double def) const {
  return typed<double>(*this, key, def, "float", toFloat);
}
std::pair<std::vector<std::string>, Error> pluginConfig::GetStringSlice(const std::string& key) const {
  // A stored list with any element that fails to convert gives an empty list and the error.
  return typed<std::vector<std::string>>(*this, key, {}, "[]string", toStringSlice);
}
std::pair<std::vector<std::int64_t>, Error> pluginConfig::GetIntSlice(const std::string& key) const {
  return typed<std::vector<std::int64_t>>(*this, key, {}, "[]int", toIntSlice);
}
std::pair<std::vector<double>, Error> pluginConfig::GetFloatSlice(const std::string& key) const {
  return typed<std::vector<double>>(*this, key, {}, "[]float64", toFloatSlice);
}
std::pair<std::vector<json::Value>, Error> pluginConfig::GetSlice(const std::string& key) const {
  return typed<std::vector<json::Value>>(*this, key, {}, "[]interface{}", toSlice);
}
std::pair<std::map<std::string, json::Value>, Error> pluginConfig::GetStringMap(const std::string& key) const {
  return typed<std::map<std::string, json::Value>>(*this, key, {}, "map[string]interface{}", toStringMap);
}
std::pair<std::map<std::string, std::string>, Error> pluginConfig::GetStringMapString(const std::string& key) const {
  return typed<std::map<std::string, std::string>>(*this, key, {}, "map[string]string", toMapStringMapString);
}

std::shared_ptr<PluginConfig> NewPluginConfig(const std::string& path, LoadFailureHandler onLoadFailure) {
  return std::make_shared<pluginConfig>(configuration::NewDiskPersistor(path), std::move(onLoadFailure));
}

}  // namespace strato::sdk::plugin
