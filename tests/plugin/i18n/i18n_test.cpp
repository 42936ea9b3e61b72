/*
 * Tests how a locale is chosen and how texts are translated. chooseLocale takes the host setting
 * first, then the detected system locale, then the bare language, and maps the detected values
 * onto catalogue locale names. Translator loads the catalogue for a locale, or falls back to en_US
 * when there is none. Catalogue reads a JSON array of id and translation pairs and fills
 * {{.Field}} placeholders. Asset serves the embedded catalogue files by path, and the tests check
 * that the built-in tables match those files entry by entry.
 */
#include "plugin/i18n/i18n.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/json.h"
#include "plugin/i18n/messages.h"

namespace strato::plugin::i18n {
namespace {

TEST(LocaleChoice, HostSettingThenSystemLocaleThenLanguage) {
  struct Case {
    const char* configured;
    const char* systemLocale;
    const char* language;
    const char* expected;
  };
  // Each row is setting, system locale, language and expected result. A non-empty setting wins
  // untouched, so fr_FR beats de-DE. Otherwise the system locale decides, case-insensitively:
  // DE-de gives de_DE, zh-CN and zh-SG give zh_Hans, zh-HK and zh-TW give zh_Hant, pt-PT gives
  // pt_BR, and the unmatched sr-Latn-RS gives en_US. Only when the system locale is empty does the
  // language count, so ko gives ko_KR.
  const Case cases[] = {
      {"fr_FR", "de-DE", "de", "fr_FR"},
      {"nl_NL", "", "", "nl_NL"},  // taken as written; loading falls back later
      {"", "en-US", "en", "en_US"},
      {"", "zh-CN", "zh", "zh_Hans"},
      {"", "zh-SG", "zh", "zh_Hans"},
      {"", "zh-HK", "zh", "zh_Hant"},
      {"", "zh-TW", "zh", "zh_Hant"},
      {"", "ja-JP", "ja", "ja_JA"},
      {"", "pt-PT", "pt", "pt_BR"},
      {"", "sr-Latn-RS", "sr", "en_US"},
      {"", "DE-de", "", "de_DE"},
      {"", "", "", "en_US"},
      {"", "", "ko", "ko_KR"},
  };
  // FixedDetector returns the given pair, so each result depends only on its row; the streamed
  // values name the failing row.
  for (const auto& c : cases) {
    EXPECT_EQ(chooseLocale(c.configured, FixedDetector(c.systemLocale, c.language)), c.expected)
        << c.configured << "|" << c.systemLocale;
  }
  // The text is lower-cased and only its first hyphen becomes an underscore: EN-us-x becomes
  // en_us-x.
  EXPECT_EQ(normailizeLocale("EN-us-x"), "en_us-x");
  // The language lookup ignores case but takes only the exact code: zho has no default, while ZH
  // gives zh_Hans.
  EXPECT_EQ(defaultLocaleForLang("zho"), "");
  EXPECT_EQ(defaultLocaleForLang("ZH"), "zh_Hans");
}

// The detector reads the process environment on each call, so changing a variable between calls on
// the same object changes the answer.
TEST(LocaleChoice, SystemDetectorReadsTheLocaleVariables) {
  ::setenv("LC_ALL", "", 1);
  ::setenv("LC_MESSAGES", "", 1);
  ::setenv("LANG", "de_DE.UTF-8", 1);
  // LC_ALL and LC_MESSAGES are set empty so that LANG decides; de_DE.UTF-8 is reported as de-DE
  // with the language de.
  SystemLocaleDetector d;
  EXPECT_EQ(d.DetectLocale(), "de-DE");
  EXPECT_EQ(d.DetectLanguage(), "de");
  ::setenv("LC_ALL", "ja", 1);
  EXPECT_EQ(d.DetectLocale(), "ja");
  EXPECT_EQ(d.DetectLanguage(), "ja");
  ::setenv("LC_ALL", "", 1);
  ::setenv("LANG", "", 1);
  EXPECT_EQ(d.DetectLocale(), "");
  // With every variable empty, nothing is detected and the choice falls back to en_US.
  EXPECT_EQ(chooseLocale("", d), "en_US");
}

TEST(Translator, EveryStoredLocaleLoadsAndOthersFallBackToEnglish) {
  for (auto locale : kSupportedLocales) {
    Translator t{std::string(locale)};
    EXPECT_EQ(t.locale(), locale);
    EXPECT_EQ(t(msg::kAborted), "Aborted.");
  }
  // Names with no stored catalogue, including the lower-cased en_us and the empty string, keep
  // their requested name but load en_US.
  for (auto locale : {"nl_NL", "ja_JP", "en_us", ""}) {
    Translator t{locale};
    EXPECT_EQ(t.requestedLocale(), locale);
    EXPECT_EQ(t.locale(), "en_US");
    EXPECT_EQ(t(msg::kPluginDescription), "Plug-in for Vorta");
  }
}

// The translator reads build-time tables; they must say what the stored
// files say, for every locale and every id.
TEST(Translator, GivesTheStoredCataloguesTexts) {
  for (auto locale : kSupportedLocales) {
    Error err;
    // Each stored file is parsed twice, as a Catalogue and as plain JSON, so the translator's
    // built-in table is compared with a separate reading of the same bytes.
    std::string bytes = Asset("plugin/i18n/resources/" + std::string(locale) + ".all.json", &err);
    ASSERT_FALSE(err) << locale;
    auto catalogue = Catalogue::parse(bytes);
    auto doc = json::parse(bytes);
    ASSERT_TRUE(catalogue && doc) << locale;
    Translator t{std::string(locale)};
    bool asIs = true;
    for (const auto& item : doc->items()) {
      const std::string& id = item.find("id")->text();
      // Passing a Name field checks placeholder filling too; asIs stays true only while every
      // translation equals its id.
      EXPECT_EQ(t(id, {{"Name", "n"}}), catalogue->translate(id, {{"Name", "n"}})) << locale << ": " << id;
      asIs = asIs && item.find("translation")->text() == id;
    }
    EXPECT_EQ(t.translatesAsIs(), asIs) << locale;
    // An id missing from the catalogue comes back unchanged, placeholders included.
    EXPECT_EQ(t("no such message {{.Name}}"), "no such message {{.Name}}");
  }
}

TEST(Translator, TextsAndFields) {
  EXPECT_EQ(T("Aborted."), "Aborted.");
  EXPECT_EQ(T(""), "");
  EXPECT_EQ(T("not in the catalogue {{.AccountName}}", {{"AccountName", "acme"}}),
            "not in the catalogue {{.AccountName}}");

  auto c = Catalogue::parse(R"([{"id":"Listing under {{.AccountName}} as {{.Username}}...",
                                 "translation":"Listing under {{.AccountName}} as {{.Username}}..."},
                                {"id":"gone","translation":""},
                                {"id":"count","translation":"{{.N}} items"}])");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->translate("Listing under {{.AccountName}} as {{.Username}}...",
                         {{"AccountName", "acme"}, {"Username", "ann"}}),
            "Listing under acme as ann...");
  // A field missing from the map is filled as <no value>.
  EXPECT_EQ(c->translate("Listing under {{.AccountName}} as {{.Username}}...", {{"AccountName", "acme"}}),
            "Listing under acme as <no value>...");
  // An empty translation falls back to the id.
  EXPECT_EQ(c->translate("gone"), "gone");
  EXPECT_EQ(c->translate("count", {{"N", 3}}), "3 items");
  // Field names match case-sensitively, and only the exact {{.Name}} form is filled; spaced or
  // bare placeholders stay as written.
  EXPECT_EQ(fillTemplate("{{.accountname}} {{ .X }} {{.}}", {{"AccountName", "a"}}),
            "<no value> {{ .X }} {{.}}");

  std::string why;
  // A refusal gives its reason through why: an object instead of an array, an entry without a
  // translation and truncated JSON are all refused.
  EXPECT_FALSE(Catalogue::parse(R"({"id":"x"})", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(Catalogue::parse(R"([{"id":"x"}])", &why));
  EXPECT_FALSE(Catalogue::parse("[", &why));
}

TEST(Assets, LookUpByStoredPath) {
  Error err;
  std::string en = Asset("plugin/i18n/resources/en_US.all.json", &err);
  EXPECT_FALSE(err);
  EXPECT_EQ(en.front(), '[');
  // Backslashes in a path are read as slashes, and the ja_JA file holds the same bytes as en_US.
  EXPECT_EQ(Asset("plugin\\i18n\\resources\\ja_JA.all.json", &err), en);
  EXPECT_FALSE(err);
  // A name that is not stored gives an empty string and an error naming the path.
  EXPECT_EQ(Asset("plugin/i18n/resources/ja_JP.all.json", &err), "");
  ASSERT_TRUE(err);
  EXPECT_EQ(err->message(), "Asset plugin/i18n/resources/ja_JP.all.json not found");
  // Every stored catalogue carries the same English texts.
  for (const auto& name : AssetNames()) EXPECT_EQ(Asset(name, &err), en) << name;
}

TEST(CatalogueFile, LayoutOfTheStoredFiles) {
  EXPECT_EQ(catalogueJson({"b", "a<", "b"}),
            "[\n  {\n    \"id\": \"a\\u003c\",\n    \"translation\": \"a\\u003c\"\n  },\n"
            "  {\n    \"id\": \"b\",\n    \"translation\": \"b\"\n  }\n]");
}

}  // namespace
}  // namespace strato::plugin::i18n
