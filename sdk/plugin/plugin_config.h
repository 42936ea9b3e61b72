#pragma once
// Every plug-in's private key/value store, kept as "config.json" in the
// plug-in's directory. It loads the file once, on first use, keeps every
// value in memory and rewrites the whole file after each change. Typed
// getters convert the stored values and report a value of the wrong kind
// with PluginConfigInvalidTypeError.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/json.h"
#include "sdk/configuration/persistor.h"
#include "sdk/configuration/record_store.h"

namespace strato::sdk::plugin {

// A stored value that a typed getter could not convert.
class PluginConfigInvalidTypeError : public ErrorBase {
 public:
  PluginConfigInvalidTypeError(std::string key, std::string expectedType, json::Value value)
      : Key(std::move(key)), ExpectedType(std::move(expectedType)), Value(std::move(value)) {}
  std::string message() const override;

  std::string Key;
  std::string ExpectedType;
  json::Value Value;
};

// The type name of a stored value as the store's errors print it:
// bool, float64, string, []interface {}, map[string]interface {}.
std::string storedTypeName(const json::Value& v);

class PluginConfig {
 public:
  virtual ~PluginConfig() = default;
  virtual Error Erase(const std::string& key) = 0;
  virtual bool Exists(const std::string& key) const = 0;
  virtual json::Value Get(const std::string& key) const = 0;
  virtual std::pair<bool, Error> GetBool(const std::string& key) const = 0;
  virtual std::pair<bool, Error> GetBoolWithDefault(const std::string& key, bool def) const = 0;
  virtual std::pair<double, Error> GetFloat(const std::string& key) const = 0;
  virtual std::pair<std::vector<double>, Error> GetFloatSlice(const std::string& key) const = 0;
  virtual std::pair<double, Error> GetFloatWithDefault(const std::string& key, double def) const = 0;
  virtual std::pair<std::int64_t, Error> GetInt(const std::string& key) const = 0;
  virtual std::pair<std::vector<std::int64_t>, Error> GetIntSlice(const std::string& key) const = 0;
  virtual std::pair<std::int64_t, Error> GetIntWithDefault(const std::string& key, std::int64_t def) const = 0;
  virtual std::pair<std::string, Error> GetString(const std::string& key) const = 0;
  virtual std::pair<std::map<std::string, json::Value>, Error> GetStringMap(const std::string& key) const = 0;
  virtual std::pair<std::map<std::string, std::string>, Error> GetStringMapString(const std::string& key) const = 0;
  virtual std::pair<std::vector<std::string>, Error> GetStringSlice(const std::string& key) const = 0;
  virtual std::pair<std::string, Error> GetStringWithDefault(const std::string& key, const std::string& def) const = 0;
  virtual json::Value GetWithDefault(const std::string& key, const json::Value& def) const = 0;
  virtual Error Set(const std::string& key, const json::Value& value) = 0;
};

// The store's content as its file holds it: one JSON object.
// Keys in ascending order at every level, two spaces of indentation,
// numbers in their shortest form; decoding adds every member of the text's
// top-level object, replacing members of the same key, and a top-level null
// changes nothing.
class pd : public configuration::RawKeyMap {};

// Called when the store's file cannot be loaded. The default writes the
// error's text to standard error and ends the process with status 2.
using LoadFailureHandler = std::function<void(const Error&)>;
void stopOnLoadFailure(const Error& err);

class pluginConfig : public PluginConfig, private configuration::RecordStore<pd> {
 public:
  explicit pluginConfig(std::unique_ptr<configuration::Persistor> persistor,
                        LoadFailureHandler onLoadFailure = stopOnLoadFailure);

  Error Erase(const std::string& key) override;
  bool Exists(const std::string& key) const override;
  json::Value Get(const std::string& key) const override;
  std::pair<bool, Error> GetBool(const std::string& key) const override;
  std::pair<bool, Error> GetBoolWithDefault(const std::string& key, bool def) const override;
  std::pair<double, Error> GetFloat(const std::string& key) const override;
  std::pair<std::vector<double>, Error> GetFloatSlice(const std::string& key) const override;
  std::pair<double, Error> GetFloatWithDefault(const std::string& key, double def) const override;
  std::pair<std::int64_t, Error> GetInt(const std::string& key) const override;
  std::pair<std::vector<std::int64_t>, Error> GetIntSlice(const std::string& key) const override;
  std::pair<std::int64_t, Error> GetIntWithDefault(const std::string& key, std::int64_t def) const override;
  std::pair<std::string, Error> GetString(const std::string& key) const override;
  std::pair<std::map<std::string, json::Value>, Error> GetStringMap(const std::string& key) const override;
  std::pair<std::map<std::string, std::string>, Error> GetStringMapString(const std::string& key) const override;
  std::pair<std::vector<std::string>, Error> GetStringSlice(const std::string& key) const override;
  std::pair<std::string, Error> GetStringWithDefault(const std::string& key, const std::string& def) const override;
  json::Value GetWithDefault(const std::string& key, const json::Value& def) const override;
  Error Set(const std::string& key, const json::Value& value) override;

  // A list, unchanged.
  std::pair<std::vector<json::Value>, Error> GetSlice(const std::string& key) const;

 private:
  Error write(const std::function<void(json::Value&)>& change);
};

// A store over the file at path (a DiskPersistor); nothing is read yet.
std::shared_ptr<PluginConfig> NewPluginConfig(const std::string& path,
                                              LoadFailureHandler onLoadFailure = stopOnLoadFailure);

// Conversions of one stored value; nullopt when the value does not convert.
std::optional<std::string> toString(const json::Value& v);
std::optional<bool> toBool(const json::Value& v);
std::optional<std::int64_t> toInt(const json::Value& v);
std::optional<double> toFloat(const json::Value& v);

}  // namespace strato::sdk::plugin
