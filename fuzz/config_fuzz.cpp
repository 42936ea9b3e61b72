// Feeds arbitrary bytes to the readers of the configuration files as the
// text of a file: the host's config.json, the Ruroz Foundry one and a
// plug-in's own. A read either fails, leaving the record as it was, or
// gives a record whose file form (and, for the two host records, whose key
// map, which the token saves write) reads back and is written again byte
// for byte. The plug-in store converts every stored value with each typed
// getter or reports it, and what it saves it loads again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz/check.h"
#include "fuzz/memory_file.h"
#include "sdk/configuration/cf_config.h"
#include "sdk/configuration/nx_config.h"
#include "sdk/configuration/persistor.h"
#include "sdk/configuration/record_store.h"
#include "sdk/plugin/plugin_config.h"

namespace cfg = strato::sdk::configuration;
namespace plugin = strato::sdk::plugin;
namespace json = strato::json;
using strato::Error;
using strato::fuzz::expect;
using strato::fuzz::MemoryFile;

namespace {

// The file form of a record, which must always be written.
std::string fileForm(const cfg::DataInterface& d) {
  auto [bytes, err] = d.Marshal();
  expect(err == nullptr, "a record that was read could not be written", strato::errorText(err));
  return bytes;
}

// Written, read back and written again: the same bytes.
template <class D>
void readsBack(const std::string& written) {
  D again{};
  Error err = again.Unmarshal(written);
  expect(err == nullptr, "a written file does not read back", strato::errorText(err), written);
  expect(fileForm(again) == written, "a file read back is written differently", fileForm(again), written);
}

template <class D>
void hostRecord(std::string_view bytes) {
  D record{};
  const std::string before = fileForm(record);
  if (record.Unmarshal(bytes)) {
    expect(fileForm(record) == before && record.raw.map == json::Value::object(),
           "a file that failed to read changed the record");
    return;
  }
  readsBack<D>(fileForm(record));
  readsBack<cfg::RawKeyMap>(fileForm(record.raw));
}

void pluginStore(std::string_view bytes) {
  cfg::RawKeyMap content;
  if (content.Unmarshal(bytes)) return;
  bool loadFailed = false;
  auto* file = new MemoryFile(std::string(bytes));
  plugin::pluginConfig store(std::unique_ptr<cfg::Persistor>(file), [&](const Error&) { loadFailed = true; });
  for (const auto& [key, value] : content.map.members()) {
    (void)store.GetString(key);
    (void)store.GetBool(key);
    (void)store.GetInt(key);
    (void)store.GetFloat(key);
    (void)store.GetStringSlice(key);
    (void)store.GetIntSlice(key);
    (void)store.GetFloatSlice(key);
    (void)store.GetSlice(key);
    (void)store.GetStringMap(key);
    (void)store.GetStringMapString(key);
  }
  expect(!loadFailed, "the store failed to load a file its own reader read");
  if (content.map.members().empty()) return;

  // A stored value set again under a new key is saved, and the saved file
  // loads into a store that gives every value back.
  const json::Value copied = store.Get(content.map.members().front().first);
  Error err = store.Set("fuzz-copy", copied);
  expect(err == nullptr, "a value read from the file could not be saved", strato::errorText(err));
  const std::string saved = file->bytes();
  plugin::pluginConfig reloaded(std::make_unique<MemoryFile>(saved), [&](const Error&) { loadFailed = true; });
  // Members of objects are kept in the byte order of their keys in the file.
  auto sameValue = [](const json::Value& a, const json::Value& b) {
    return json::write(a, "", /*sortKeys=*/true) == json::write(b, "", /*sortKeys=*/true);
  };
  for (const auto& [key, value] : content.map.members()) {
    expect(sameValue(reloaded.Get(key), store.Get(key)), "a saved value came back changed", key, saved);
  }
  expect(sameValue(reloaded.Get("fuzz-copy"), copied), "a saved copy came back changed", saved);
  expect(!loadFailed, "the store failed to load the file it saved", saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  hostRecord<cfg::NXConfigData>(bytes);
  hostRecord<cfg::CFConfigData>(bytes);
  pluginStore(bytes);
  return 0;
}
