#pragma once
// The SDK's message catalogue: ten locale files compressed into the program,
// the choice of language from a list of locale texts, and the SDK's own
// translate function. Message ids are the English texts themselves; "{{.Name}}"
// placeholders are filled from named values.
//
// Nothing is decompressed or parsed until a text is actually translated.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"

namespace strato::sdk::i18n {

// Named values for the placeholders of a message, each already in its text form.
using TemplateData = std::vector<std::pair<std::string, std::string>>;

// A translate function bound to one language.
using TranslateFunc = std::function<std::string(std::string_view id, const TemplateData& data)>;

// Fills every "{{.Name}}" of text whose name has a value (the last value given
// under a name wins); other text, unknown placeholders included, stays as it is.
std::string fillTemplate(std::string_view text, const TemplateData& data);

// One catalogue file: a JSON array of {"id", "translation"} objects.
class Catalogue {
 public:
  // Parses a catalogue file. Gives an error when the bytes are not such an array.
  static std::pair<Catalogue, Error> parse(std::string_view bytes);

  // The translation of id with its placeholders filled; an id that the
  // catalogue does not hold, or whose translation is empty, comes back
  // unchanged with its placeholders unfilled.
  std::string translate(std::string_view id, const TemplateData& data = {}) const;

  std::size_t size() const { return entries_.size(); }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

// The SDK's translate function for its own texts. Speaks English until setT
// installs another language.
std::string T(std::string_view id, const TemplateData& data = {});
void setT(TranslateFunc f);

// The translate function for the first usable locale of sources (see
// chooseLocale); English when none matches. The locale is chosen when the
// function first translates.
TranslateFunc Tfunc(const std::vector<std::string>& sources);

// The locale key (such as "fr-fr") that Tfunc picks for sources.
std::string chooseLocale(const std::vector<std::string>& sources);

// The decompressed bytes of a stored catalogue by its path, such as
// "i18n/resources/en_US.all.json" (backslashes count as slashes).
std::pair<std::string, Error> Asset(std::string_view name);

// The paths of the ten stored catalogues.
std::vector<std::string> AssetNames();

// "_" replaced by "-", all letters lowered: "zh_Hans" gives "zh-hans".
std::string normalizeLocale(std::string_view locale);

// Locale key -> stored path, built from the stored file names.
std::map<std::string, std::string> supportedLocales();

// Reads and parses the stored catalogue at path, so that a later translation
// in its language finds it loaded. Gives the reading or parsing error.
Error loadAsset(std::string_view path);

}  // namespace strato::sdk::i18n
