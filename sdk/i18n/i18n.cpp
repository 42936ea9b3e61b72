/*
 * Keeps a registry of the catalogues compressed into the program, keyed by normalised locale, and
 * builds translate functions over them. A translate function reads the build-time message table
 * for its catalogue's file when there is one. Otherwise it decompresses and parses the stored JSON
 * once per catalogue, and a failure there ends the process. chooseLocale maps locale texts to a
 * registry key by tag prefix, and Tfunc puts that choice off until the first translation. T calls
 * the function that setT installed, read under a mutex, and falls back to English when none is
 * set.
 */
#include "sdk/i18n/i18n.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "base/embedded.h"
#include "base/format.h"
#include "base/json.h"
#include "base/message_table.h"

namespace strato::sdk::i18n {

// Generated from the files of resources/ at build time: the files as stored,
// and the same catalogues as lookup tables for translating.
std::span<const EmbeddedFile> embeddedCatalogues();
std::span<const MessageTable> catalogueTables();

namespace {

// Prefix that the registry, Asset and AssetNames put before each stored file name, and that
// translatorFor strips off again to look up the message table.
constexpr std::string_view kAssetDir = "i18n/resources/";
// Removed from a file name to form its key: "fr_FR.all.json" becomes "fr_FR", then "fr-fr" after
// normalizeLocale.
constexpr std::string_view kSuffix = ".all.json";
// The fallback when a requested key has no catalogue, and the language T speaks before setT is
// called.
constexpr std::string_view kEnglishKey = "en-us";

// One stored catalogue, parsed on its first use.
struct LazyCatalogue {
  std::string key;
  std::string path;
  // Guards catalogue and error: both are written only inside call_once, so a reader that has
  // passed ensureLoaded can use them without a lock.
  std::once_flag once;
  Catalogue catalogue;
  // Null after a successful load.
  Error error;  // why the catalogue could not be loaded
};

// Writes the message and a line end to standard error, then exits with status 2.
[[noreturn]] void stop(const std::string& message) {
  std::fputs(message.c_str(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::exit(2);
}

std::vector<std::unique_ptr<LazyCatalogue>>& registry() {
  // Built on the first call as a function-local static and never changed afterwards. Each entry
  // sits behind a unique_ptr because std::once_flag can be neither moved nor copied, and pointers
  // handed out by findByKey stay valid for the whole run.
  static std::vector<std::unique_ptr<LazyCatalogue>> entries = [] {
    std::vector<std::unique_ptr<LazyCatalogue>> out;
    for (const auto& file : embeddedCatalogues()) {
      auto entry = std::make_unique<LazyCatalogue>();
      entry->path = std::string(kAssetDir) + std::string(file.name);
      std::string_view base = file.name;
      // A name without the suffix keeps its whole text as the key.
      if (base.ends_with(kSuffix)) base.remove_suffix(kSuffix.size());
      entry->key = normalizeLocale(base);
      out.push_back(std::move(entry));
    }
    // Sorted by key; the lookups below scan linearly and return the first match.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->key < b->key; });
    return out;
  }();
  return entries;
}

// The text for id given its catalogue translation (nullopt when there is
// none): the id itself when the translation is missing or empty.
std::string render(std::string_view id, std::optional<std::string_view> translation, const TemplateData& data) {
  // Because an empty translation falls back to the id, its "{{.Name}}" placeholders come back
  // unfilled.
  if (!translation || translation->empty()) return std::string(id);
  return fillTemplate(*translation, data);
}

LazyCatalogue* findByKey(std::string_view key) {
  for (auto& e : registry()) {
    if (e->key == key) return e.get();
  }
  return nullptr;
}

// Compares paths exactly, so callers turn backslashes into slashes first.
LazyCatalogue* findByPath(std::string_view path) {
  for (auto& e : registry()) {
    if (e->path == path) return e.get();
  }
  return nullptr;
}

// Reads and parses a stored catalogue; a stored catalogue that cannot be read
// or parsed means a broken build, after which the SDK cannot go on.
Error loadEntry(LazyCatalogue& entry) {
  // The registry built the path as kAssetDir plus the embedded name, so Asset finds that same
  // file.
  auto [bytes, readErr] = Asset(entry.path);
  if (readErr) {
    return makeError(format("Could not load asset '%s': %s", {entry.path, errorText(readErr)}));
  }
  auto [catalogue, parseErr] = Catalogue::parse(bytes);
  if (parseErr) {
    return makeError(format("Could not load translations '%s': %s", {entry.path, errorText(parseErr)}));
  }
  // On either error the catalogue is left empty.
  entry.catalogue = std::move(catalogue);
  return nullptr;
}

Error ensureLoaded(LazyCatalogue& entry) {
  // Concurrent first callers wait until one load finishes, and a failure is remembered and never
  // retried.
  std::call_once(entry.once, [&] { entry.error = loadEntry(entry); });
  return entry.error;
}

const Catalogue& loaded(LazyCatalogue& entry) {
  if (Error err = ensureLoaded(entry)) stop(err->message());
  return entry.catalogue;
}

// Falls back from key to "en-us", and from there to the identity function.
TranslateFunc translatorFor(std::string_view key) {
  LazyCatalogue* entry = findByKey(key);
  if (entry == nullptr) entry = findByKey(kEnglishKey);
  if (entry == nullptr) {
    // No catalogue at all: ids are the English texts.
    return [](std::string_view id, const TemplateData&) { return std::string(id); };
  }
  // The table was made from the stored file at build time: translating reads
  // it directly, without decompressing or parsing the file.
  const MessageTable* table =
      findMessageTable(catalogueTables(), std::string_view(entry->path).substr(kAssetDir.size()));
  if (table == nullptr) {
    // Captures the entry pointer, which the static registry keeps valid; the first translation
    // loads the catalogue, or stops the process if it cannot.
    return [entry](std::string_view id, const TemplateData& data) { return loaded(*entry).translate(id, data); };
  }
  // For an unknown id the table gives nullopt, which render turns into the id itself.
  return [table](std::string_view id, const TemplateData& data) { return render(id, table->find(id), data); };
}

// The language tags of a locale text: parts separated by ",", ";" or ".",
// trimmed and normalised; parts that do not begin with a language code of two
// or three letters are not tags.
std::vector<std::string> parseTags(std::string_view text) {
  std::vector<std::string> tags;
  std::size_t start = 0;
  // Runs to text.size() inclusive so the part after the last separator is handled too. Example:
  // "de_DE, en;q=0.8" splits into "de_DE", " en", "q=0" and "8", which give the tags "de-de" and
  // "en".
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ',' && text[i] != ';' && text[i] != '.') continue;
    std::string_view part = text.substr(start, i - start);
    start = i + 1;
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
    std::string tag = normalizeLocale(part);
    // The language code reaches up to the first "-", or covers the whole tag when there is none.
    std::size_t langLen = std::min(tag.find('-'), tag.size());
    bool isLanguage = langLen >= 2 && langLen <= 3 &&
                      std::all_of(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(langLen),
                                  [](char c) { return c >= 'a' && c <= 'z'; });
    // Duplicates are dropped, and tags keep the order in which they first appear.
    if (isLanguage && std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(std::move(tag));
  }
  return tags;
}

std::mutex& tMutex() {
  static std::mutex m;
  return m;
}

TranslateFunc& currentT() {
  static TranslateFunc t;
  return t;
}

}  // namespace

// Example: "Hi {{.Name}}" with Name=Ann gives "Hi Ann". An unclosed "{{." ends the scan, and the
// rest is copied verbatim.
std::string fillTemplate(std::string_view text, const TemplateData& data) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t open = text.find("{{.", pos);
    if (open == std::string_view::npos) break;
    std::size_t close = text.find("}}", open + 3);
    if (close == std::string_view::npos) break;
    // For "{{.Name}}" at 0, close is 7, so the name is substr(3, 4), "Name", and pos moves on to
    // 9.
    std::string_view name = text.substr(open + 3, close - open - 3);
    const std::string* value = nullptr;
    for (const auto& [key, v] : data) {
      // No break here, so a later pair with the same name overrides an earlier one.
      if (key == name) value = &v;
    }
    out.append(text.substr(pos, open - pos));
    if (value != nullptr) {
      out += *value;
    } else {
      // An unknown placeholder is copied with its braces.
      out.append(text.substr(open, close + 2 - open));
    }
    pos = close + 2;
  }
  out.append(text.substr(pos));
  return out;
}

std::pair<Catalogue, Error> Catalogue::parse(std::string_view bytes) {
  std::string parseError;
  auto doc = json::parse(bytes, &parseError);
  if (!doc) return {Catalogue(), makeError(parseError)};
  if (!doc->isArray()) return {Catalogue(), makeError("a catalogue must be a JSON array of {\"id\", \"translation\"}")};
  Catalogue c;
  for (const auto& item : doc->items()) {
    const json::Value* id = item.isObject() ? item.find("id") : nullptr;
    const json::Value* translation = item.isObject() ? item.find("translation") : nullptr;
    // The translation may be absent or null, and then it is stored as "", which translate treats
    // as missing.
    if (id == nullptr || !id->isString() || (translation != nullptr && !translation->isString() && !translation->isNull())) {
      return {Catalogue(), makeError("a catalogue entry must hold a text \"id\" and a text \"translation\"")};
    }
    // A repeated id overwrites the earlier entry.
    c.entries_[id->text()] = translation != nullptr && translation->isString() ? translation->text() : std::string();
  }
  return {std::move(c), nullptr};
}

std::string Catalogue::translate(std::string_view id, const TemplateData& data) const {
  // The std::less<> comparator lets a string_view key be found without building a std::string.
  auto it = entries_.find(id);
  return render(id, it == entries_.end() ? std::nullopt : std::optional<std::string_view>(it->second), data);
}

std::string T(std::string_view id, const TemplateData& data) {
  TranslateFunc t;
  {
    std::lock_guard<std::mutex> lock(tMutex());
    if (!currentT()) currentT() = translatorFor(kEnglishKey);
    // Copies the function under the lock and calls it after releasing the lock, so translating
    // never holds the mutex that setT needs.
    t = currentT();
  }
  return t(id, data);
}

void setT(TranslateFunc f) {
  std::lock_guard<std::mutex> lock(tMutex());
  currentT() = std::move(f);
}

std::string chooseLocale(const std::vector<std::string>& sources) {
  const auto table = supportedLocales();
  for (const auto& source : sources) {
    if (source.empty()) continue;
    // This exact text is matched before any tag parsing.
    if (source == "en_US") return std::string(kEnglishKey);
    for (std::string tag : parseTags(source)) {
      // Regional Chinese tags are mapped to the script-based keys.
      if (tag == "zh-cn" || tag == "zh-sg") tag = "zh-hans";
      if (tag == "zh-hk" || tag == "zh-tw") tag = "zh-hant";
      // The tag's prefixes at its "-" boundaries, the longest first.
      std::vector<std::string> prefixes;
      for (std::size_t i = 0; i <= tag.size(); ++i) {
        if (i == tag.size() || tag[i] == '-') prefixes.push_back(tag.substr(0, i));
      }
      // All of these are prefixes of one tag, so sorting them by text sorts them by length.
      // Example: "pt-br" gives "pt" and "pt-br", and "pt-br" is tried first.
      std::sort(prefixes.begin(), prefixes.end());
      for (auto p = prefixes.rbegin(); p != prefixes.rend(); ++p) {
        for (const auto& [key, path] : table) {
          // The table is a std::map, so the smallest key that starts with the prefix wins.
          if (key.starts_with(*p)) return key;
        }
      }
    }
  }
  return std::string(kEnglishKey);
}

TranslateFunc Tfunc(const std::vector<std::string>& sources) {
  // The language is chosen when the function first translates: a run that
  // prints none of the SDK's texts chooses none.
  struct Choice {
    std::vector<std::string> sources;
    std::once_flag once;
    TranslateFunc chosen;
  };
  // Shared so that every copy of the returned function sees one choice and one once_flag.
  auto choice = std::make_shared<Choice>();
  choice->sources = sources;
  return [choice](std::string_view id, const TemplateData& data) {
    std::call_once(choice->once, [&] { choice->chosen = translatorFor(chooseLocale(choice->sources)); });
    return choice->chosen(id, data);
  };
}

std::pair<std::string, Error> Asset(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  // A path outside kAssetDir goes straight to "not found".
  if (path.starts_with(kAssetDir)) {
    std::string_view base = std::string_view(path).substr(kAssetDir.size());
    for (const auto& file : embeddedCatalogues()) {
      if (file.name != base) continue;
      auto bytes = gunzip(file.data, file.size);
      if (!bytes) {
        std::string cause = format("Read %q: %v", {path, "the stored data is not valid gzip"});
        return {std::string(), makeError(format("Asset %s can't read by error: %v", {std::string(name), cause}))};
      }
      return {std::move(*bytes), nullptr};
    }
  }
  return {std::string(), makeError(format("Asset %s not found", {std::string(name)}))};
}

std::vector<std::string> AssetNames() {
  std::vector<std::string> names;
  // Listed in embedding order, not sorted.
  for (const auto& file : embeddedCatalogues()) names.push_back(std::string(kAssetDir) + std::string(file.name));
  return names;
}

// Changes only ASCII letters and "_".
std::string normalizeLocale(std::string_view locale) {
  std::string out(locale);
  for (char& c : out) {
    if (c == '_') c = '-';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::map<std::string, std::string> supportedLocales() {
  std::map<std::string, std::string> table;
  // emplace keeps the first path when two files normalise to the same key.
  for (const auto& e : registry()) table.emplace(e->key, e->path);
  return table;
}

Error loadAsset(std::string_view path) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  LazyCatalogue* entry = findByPath(p);
  if (entry == nullptr) {
    // An unknown path takes the not-found or read error from Asset and wraps it like a load
    // failure.
    auto [bytes, err] = Asset(path);
    return makeError(format("Could not load asset '%s': %s", {std::string(path), errorText(err)}));
  }
  // Shares the entry's once_flag with translation, so the catalogue is parsed at most once. Unlike
  // loaded, this returns the error instead of stopping the process.
  return ensureLoaded(*entry);
}

}  // namespace strato::sdk::i18n
