#pragma once
// The plug-in's message catalogue and language choice. Texts are looked up
// by their English wording (the message id) in the catalogue of the locale
// chosen at start-up; "{{.Name}}" fields of a translation are filled from the
// data the caller gives. The ten catalogues are made into lookup tables at
// build time, so a text costs a binary search in constant data and nothing is
// parsed at start-up.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/format.h"
#include "base/message_table.h"

namespace strato::plugin::i18n {

// Values for the named fields of a message, e.g. {{"AccountName", name}}.
using TemplateData = std::vector<std::pair<std::string, FormatArg>>;

// Translates a message id with the process's catalogue (see initialize).
std::string T(std::string_view id);
std::string T(std::string_view id, const TemplateData& data);

// The locales that have a catalogue, in this order.
inline constexpr std::string_view kSupportedLocales[] = {"de_DE", "en_US", "es_ES", "fr_FR", "it_IT",
                                                         "ja_JA", "ko_KR", "pt_BR", "zh_Hans", "zh_Hant"};
inline constexpr std::string_view kDefaultLocale = "en_US";

// Where the system's user language comes from.
class Detector {
 public:
  virtual ~Detector() = default;
  // The user's locale as language-region ("en-US"), empty when unknown.
  virtual std::string DetectLocale() const = 0;
  // The language part of the same setting ("en"), empty when unknown.
  virtual std::string DetectLanguage() const = 0;
};

// The operating system's setting: LC_ALL, else LC_MESSAGES, else LANG.
class SystemLocaleDetector : public Detector {
 public:
  std::string DetectLocale() const override;
  std::string DetectLanguage() const override;
};

// A fixed answer (tests and embedders).
class FixedDetector : public Detector {
 public:
  FixedDetector(std::string locale, std::string language)
      : locale_(std::move(locale)), language_(std::move(language)) {}
  std::string DetectLocale() const override { return locale_; }
  std::string DetectLanguage() const override { return language_; }

 private:
  std::string locale_;
  std::string language_;
};

// The first "-" becomes "_", then everything is lower-cased.
std::string normailizeLocale(std::string_view text);
// The supported locale a tag names (case-insensitive; zh_cn/zh_sg give
// zh_Hans, zh_hk/zh_tw zh_Hant), or the empty text.
std::string supportedLocale(std::string_view tag);
// The first supported locale of a two-letter language, or the empty text.
std::string defaultLocaleForLang(std::string_view language);

// The locale used for a run: the host's configured locale exactly as written
// when there is one, else the system's locale when supported, else the first
// locale of the system's language, else en_US.
std::string chooseLocale(std::string_view configuredLocale, const Detector& detector);

// One locale's messages.
class Catalogue {
 public:
  // Reads the JSON array of {"id", "translation"} objects.
  static std::optional<Catalogue> parse(std::string_view json, std::string* error = nullptr);

  std::size_t size() const { return messages_.size(); }
  const std::string* find(std::string_view id) const;
  // The translation of id with its fields filled; the id itself when the
  // catalogue has no entry or the result is empty.
  std::string translate(std::string_view id, const TemplateData& data = {}) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> messages_;
};

// The catalogue file for ids: a JSON array of {"id", "translation"} objects
// sorted by id, each translation equal to its id, indented by two blanks,
// without a line end at the end.
std::string catalogueJson(std::vector<std::string> ids);

// Fills every "{{.Name}}" of a template from data; a name without a value
// gives "<no value>".
std::string fillTemplate(std::string_view text, const TemplateData& data);

// The stored catalogue files, by path ("plugin/i18n/resources/en_US.all.json";
// "\" separators are accepted). Fails with "Asset <path> not found" or
// "Asset <path> can't read by error: <reason>".
std::string Asset(std::string_view path, Error* error);
// Every stored path, in locale order.
std::vector<std::string> AssetNames();

// The catalogue of a locale, or an error when it has no stored catalogue or
// the stored one does not read.
Error loadFromAsset(std::string_view locale, Catalogue& out);

// A translate function for one locale; a locale without a stored catalogue
// falls back to en_US.
class Translator {
 public:
  explicit Translator(std::string locale);
  // The locale in effect (en_US after a fallback).
  const std::string& locale() const { return locale_; }
  // The locale that was asked for.
  const std::string& requestedLocale() const { return requested_; }
  // Whether every text without named fields comes back as it stands (the
  // catalogue's translations are its ids).
  bool translatesAsIs() const { return table_ == nullptr || table_->asIs; }
  std::string operator()(std::string_view id, const TemplateData& data = {}) const;

 private:
  std::string requested_;
  std::string locale_;
  const MessageTable* table_ = nullptr;
};

Translator initWithLocale(std::string_view locale);
Translator Init(std::string_view configuredLocale, const Detector& detector);

// Sets the process's translate function. Until it is set or chosen, T uses
// en_US.
void initialize(Translator translator);
// Has the process's translate function chosen when T is next used, not
// before: configuredLocale then gives the host's configured locale and the
// choice goes on as Init says, with the system's setting. A run that
// translates nothing (the version) reads nothing for its language.
void chooseOnFirstUse(std::function<std::string()> configuredLocale);
const Translator& current();

}  // namespace strato::plugin::i18n
