/*
 * Chooses a locale for the plugin's messages and turns message ids into text. The locale comes
 * from a configured value, or else from LC_ALL, LC_MESSAGES or LANG matched against
 * kSupportedLocales, or else kDefaultLocale. Translator picks a build-time MessageTable for that
 * locale, falls back to the default locale's table, and fills "{{.Name}}" fields from
 * TemplateData. Catalogue and Asset expose the same catalogues as JSON parsed from gzip-compressed
 * embedded files. A process-wide translator backs T; it is guarded by a mutex, published through
 * an atomic pointer, and either set by initialize or chosen on first use after chooseOnFirstUse.
 */
#include "plugin/i18n/i18n.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <cctype>
#include <cstdlib>

#include "base/embedded.h"
#include "base/json.h"
#include "base/message_table.h"

namespace strato::plugin::i18n {

// The compressed catalogue files, generated at build time.
std::span<const EmbeddedFile> catalogueFiles();
// The same catalogues as lookup tables, generated at build time.
std::span<const MessageTable> catalogueTables();

namespace {

// Asset paths are this directory, "/", the locale and the suffix. MessageTable names are the
// locale and the suffix without the directory.
constexpr std::string_view kResourceDir = "plugin/i18n/resources";
constexpr std::string_view kFileSuffix = ".all.json";

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The comparison is case-insensitive, lowercasing byte by byte.
bool equalFold(std::string_view a, std::string_view b) { return lower(a) == lower(b); }

std::string envValue(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// The system's locale setting, split into language and territory.
std::pair<std::string, std::string> systemLocale() {
  std::string value;
  // The first non-empty variable in this order wins.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    value = envValue(name);
    if (!value.empty()) break;
  }
  if (value.empty()) return {};
  // The encoding after '.' is cut first, then any modifier after '@', and hyphens become
  // underscores. For example, "pt-BR.UTF-8" gives ("pt", "BR"), "C" gives ("C", ""), and a third
  // segment after a second underscore is dropped.
  value = value.substr(0, value.find('.'));
  value = value.substr(0, value.find('@'));
  std::replace(value.begin(), value.end(), '-', '_');
  auto sep = value.find('_');
  if (sep == std::string::npos) return {value, ""};
  auto rest = value.substr(sep + 1);
  return {value.substr(0, sep), rest.substr(0, rest.find('_'))};
}

bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text shown for id given the catalogue's translation of it (nullopt when
// the catalogue has none): the translation with its fields filled, or the id
// itself when there is no translation or it comes out empty.
std::string render(std::string_view id, std::optional<std::string_view> translation, const TemplateData& data) {
  // With no translation the id itself is returned. A translation without "{{" is used verbatim,
  // and an empty result falls back to the id.
  if (!translation) return std::string(id);
  if (translation->find("{{") == std::string_view::npos) {
    return translation->empty() ? std::string(id) : std::string(*translation);
  }
  std::string filled = fillTemplate(*translation, data);
  return filled.empty() ? std::string(id) : filled;
}

}  // namespace

std::string SystemLocaleDetector::DetectLocale() const {
  auto [language, territory] = systemLocale();
  // ("pt", "BR") gives "pt-BR". A missing territory gives the language alone, and empty input
  // gives "".
  if (language.empty() || territory.empty()) return language;
  return language + "-" + territory;
}

std::string SystemLocaleDetector::DetectLanguage() const { return systemLocale().first; }

std::string normailizeLocale(std::string_view text) {
  std::string out(text);
  // Only the first hyphen is replaced before the whole text is lowercased, so "zh-Hans" becomes
  // "zh_hans".
  if (auto pos = out.find('-'); pos != std::string::npos) out[pos] = '_';
  return lower(out);
}

std::string supportedLocale(std::string_view tag) {
  std::string normalized = normailizeLocale(tag);
  for (auto locale : kSupportedLocales) {
    // The match ignores case and returns the list's own spelling. Chinese region tags are then
    // mapped to script locales, and an empty string means no match.
    if (equalFold(normalized, locale)) return std::string(locale);
  }
  if (normalized == "zh_cn" || normalized == "zh_sg") return "zh_Hans";
  if (normalized == "zh_hk" || normalized == "zh_tw") return "zh_Hant";
  return {};
}

std::string defaultLocaleForLang(std::string_view language) {
  if (language.empty()) return {};
  std::string lang = lower(language);
  // Only two-letter codes are tried. The first supported locale with that prefix wins, so the list
  // order decides the territory.
  if (lang.size() != 2) return {};
  for (auto locale : kSupportedLocales) {
    if (locale.substr(0, 2) == lang) return std::string(locale);
  }
  return {};
}

std::string chooseLocale(std::string_view configuredLocale, const Detector& detector) {
  // A configured locale is returned without any support check. Translator falls back to the
  // default table when no table has that name.
  if (!configuredLocale.empty()) return std::string(configuredLocale);
  if (auto locale = supportedLocale(detector.DetectLocale()); !locale.empty()) return locale;
  if (auto locale = defaultLocaleForLang(detector.DetectLanguage()); !locale.empty()) return locale;
  return std::string(kDefaultLocale);
}

// --- Catalogue -------------------------------------------------------------

std::optional<Catalogue> Catalogue::parse(std::string_view text, std::string* error) {
  auto doc = json::parse(text, error);
  if (!doc) return std::nullopt;
  auto fail = [&](const char* why) -> std::optional<Catalogue> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Any parse failure returns nullopt and, when error is non-null, leaves a reason in it.
  if (!doc->isArray()) return fail("a message catalogue is a JSON array");
  Catalogue c;
  c.messages_.reserve(doc->items().size());
  for (const auto& item : doc->items()) {
    const json::Value* id = item.isObject() ? item.find("id") : nullptr;
    const json::Value* translation = item.isObject() ? item.find("translation") : nullptr;
    if (!id || !id->isString() || !translation || !translation->isString()) {
      return fail("every catalogue entry has the texts \"id\" and \"translation\"");
    }
    // For a duplicated id, the later entry replaces the earlier one.
    c.messages_.insert_or_assign(id->text(), translation->text());
  }
  return c;
}

const std::string* Catalogue::find(std::string_view id) const {
  auto it = messages_.find(id);
  return it == messages_.end() ? nullptr : &it->second;
}

std::string fillTemplate(std::string_view text, const TemplateData& data) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // Only "{{.Name}}" with letters, digits or '_' counts as a field. "Hi {{.Name}}!" with
    // Name=Ann gives "Hi Ann!", and an unknown name gives "<no value>".
    auto open = text.find("{{.", i);
    if (open == std::string_view::npos) break;
    std::size_t nameStart = open + 3;
    std::size_t nameEnd = nameStart;
    while (nameEnd < text.size() && isIdentChar(text[nameEnd])) ++nameEnd;
    if (nameEnd == nameStart || text.substr(nameEnd, 2) != "}}") {
      // A malformed field such as "{{.}}" is copied through its "{{." and scanning resumes right
      // after it, so its text stays in the output.
      out.append(text.substr(i, nameStart - i));
      i = nameStart;
      continue;
    }
    out.append(text.substr(i, open - i));
    std::string_view name = text.substr(nameStart, nameEnd - nameStart);
    auto it = std::find_if(data.begin(), data.end(), [&](const auto& kv) { return kv.first == name; });
    out += it == data.end() ? std::string("<no value>") : formatValue(it->second);
    i = nameEnd + 2;
  }
  // Copies whatever follows the last field, or the whole text when there were no fields.
  out.append(text.substr(std::min(i, text.size())));
  return out;
}

std::string Catalogue::translate(std::string_view id, const TemplateData& data) const {
  const std::string* translation = find(id);
  return render(id, translation ? std::optional<std::string_view>(*translation) : std::nullopt, data);
}

std::string catalogueJson(std::vector<std::string> ids) {
  // Ids are sorted and deduplicated, and each entry's translation equals its id.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  std::string out;
  json::Writer w(out, "  ");
  w.beginArray();
  for (const auto& id : ids) {
    w.beginObject();
    w.key("id");
    w.string(id);
    w.key("translation");
    w.string(id);
    w.endObject();
  }
  w.endArray();
  return out;
}

// --- Stored files ----------------------------------------------------------

std::vector<std::string> AssetNames() {
  std::vector<std::string> names;
  for (auto locale : kSupportedLocales) {
    names.push_back(std::string(kResourceDir) + "/" + std::string(locale) + std::string(kFileSuffix));
  }
  return names;
}

std::string Asset(std::string_view path, Error* error) {
  std::string key(path);
  // Backslashes become slashes. Only paths under the resource directory are looked up, by base
  // name, and since the loop does not stop, the last matching file wins.
  std::replace(key.begin(), key.end(), '\\', '/');
  std::string prefix = std::string(kResourceDir) + "/";
  const EmbeddedFile* file = nullptr;
  if (key.starts_with(prefix)) {
    std::string_view base = std::string_view(key).substr(prefix.size());
    for (const auto& f : catalogueFiles()) {
      if (f.name == base) file = &f;
    }
  }
  if (!file) {
    if (error) *error = makeError(format("Asset %s not found", {path}));
    return {};
  }
  // The stored bytes are gzip data. A decompression failure returns an empty string with a wrapped
  // error.
  auto data = gunzip(file->data, file->size);
  if (!data) {
    if (error) {
      std::string reason = format("Read %q: %v", {path, "gzip: invalid data"});
      *error = makeError(format("Asset %s can't read by error: %v", {path, reason}));
    }
    return {};
  }
  // The error is cleared on success, so a reused Error never keeps an earlier failure.
  if (error) *error = nullptr;
  return std::move(*data);
}

Error loadFromAsset(std::string_view locale, Catalogue& out) {
  Error err;
  std::string path = std::string(kResourceDir) + "/" + std::string(locale) + std::string(kFileSuffix);
  std::string bytes = Asset(path, &err);
  if (err) return err;
  std::string why;
  auto catalogue = Catalogue::parse(bytes, &why);
  // Parse errors are prefixed with the file name only, not the directory.
  if (!catalogue) return makeError(std::string(locale) + std::string(kFileSuffix) + ": " + why);
  out = std::move(*catalogue);
  return nullptr;
}

// --- Translator ------------------------------------------------------------

Translator::Translator(std::string locale) : requested_(std::move(locale)) {
  // Choosing the table costs a few comparisons of names: the catalogue's
  // texts stay untouched until one is asked for.
  const auto tables = catalogueTables();
  // locale_ records the table actually used, while requested_ keeps the name that was asked for.
  // If the default table is also missing, table_ stays null.
  table_ = findMessageTable(tables, requested_ + std::string(kFileSuffix));
  locale_ = requested_;
  if (!table_) {
    table_ = findMessageTable(tables, std::string(kDefaultLocale) + std::string(kFileSuffix));
    locale_ = std::string(kDefaultLocale);
  }
}

std::string Translator::operator()(std::string_view id, const TemplateData& data) const {
  // With a null table every lookup is nullopt, so each id comes back as the text itself.
  return render(id, table_ ? table_->find(id) : std::nullopt, data);
}

Translator initWithLocale(std::string_view locale) { return Translator(std::string(locale)); }

Translator Init(std::string_view configuredLocale, const Detector& detector) {
  return initWithLocale(chooseLocale(configuredLocale, detector));
}

namespace {

// The process's translate function, and where it is to be chosen from while
// it is not chosen yet.
struct ProcessTranslator {
  std::mutex lock;
  std::function<std::string()> configuredLocale;
  std::optional<Translator> chosen;
  // ready is the lock-free fast path: a non-null value points into chosen, the translator in use.
  std::atomic<const Translator*> ready{nullptr};
};

ProcessTranslator& processTranslator() {
  static ProcessTranslator p;
  return p;
}

}  // namespace

void initialize(Translator translator) {
  auto& p = processTranslator();
  std::lock_guard guard(p.lock);
  p.configuredLocale = nullptr;
  p.chosen = std::move(translator);
  // Clearing configuredLocale cancels any pending lazy choice, so initialize always wins over an
  // earlier chooseOnFirstUse.
  p.ready = &*p.chosen;
}

void chooseOnFirstUse(std::function<std::string()> configuredLocale) {
  auto& p = processTranslator();
  std::lock_guard guard(p.lock);
  p.configuredLocale = std::move(configuredLocale);
  // Resetting ready makes the next current() take the lock and choose again from the new callback.
  p.ready = nullptr;
}

const Translator& current() {
  auto& p = processTranslator();
  // This acquire load pairs with the release store below, so a non-null pointer refers to a fully
  // built Translator.
  if (const Translator* t = p.ready.load(std::memory_order_acquire)) return *t;
  std::lock_guard guard(p.lock);
  // The check is repeated under the lock because another thread may have chosen a translator in
  // the meantime.
  if (!p.ready) {
    if (p.configuredLocale) {
      // The callback runs once and is cleared, so later resets without a new callback keep the
      // translator already chosen.
      p.chosen = Init(p.configuredLocale(), SystemLocaleDetector());
      p.configuredLocale = nullptr;
    } else if (!p.chosen) {
      // Without a callback or an earlier choice, the default locale is used.
      p.chosen.emplace(std::string(kDefaultLocale));
    }
    p.ready.store(&*p.chosen, std::memory_order_release);
  }
  return *p.ready;
}

std::string T(std::string_view id) { return current()(id); }

std::string T(std::string_view id, const TemplateData& data) { return current()(id, data); }

}  // namespace strato::plugin::i18n
