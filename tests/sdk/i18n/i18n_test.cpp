#include "sdk/i18n/i18n.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/json.h"

namespace strato::sdk::i18n {
namespace {

TEST(LanguageChoiceTest, Cases) {
  struct Case {
    std::vector<std::string> sources;
    std::string want;
  } cases[] = {
      {{}, "en-us"},
      {{""}, "en-us"},
      {{"en_US"}, "en-us"},
      {{"en_GB"}, "en-us"},
      {{"en-us"}, "en-us"},
      {{"fr_FR"}, "fr-fr"},
      {{"fr-CA"}, "fr-fr"},
      {{"fr"}, "fr-fr"},
      {{"pt"}, "pt-br"},
      {{"de_AT"}, "de-de"},
      {{"ja_JP"}, "ja-jp"},
      {{"ko"}, "ko-kr"},
      {{"zh_CN"}, "zh-hans"},
      {{"zh-SG"}, "zh-hans"},
      {{"zh_Hans"}, "zh-hans"},
      {{"zh-Hans-CN"}, "zh-hans"},
      {{"zh_TW"}, "zh-hant"},
      {{"zh-HK"}, "zh-hant"},
      {{"zh_Hant"}, "zh-hant"},
      {{"xx_YY"}, "en-us"},
      {{"e"}, "en-us"},  // no language code
      {{"", "it_IT"}, "it-it"},
      {{"xx", "es"}, "es-es"},
      {{"en_US", "fr_FR"}, "en-us"},
      {{"de_DE.UTF-8"}, "de-de"},
      {{"xx, ko_KR"}, "ko-kr"},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& s : c.sources) joined += "[" + s + "]";
    EXPECT_EQ(chooseLocale(c.sources), c.want) << joined;
  }
  // A bare "zh" finds one of the two Chinese catalogues.
  std::string zh = chooseLocale({"zh"});
  EXPECT_TRUE(zh == "zh-hans" || zh == "zh-hant") << zh;
}

TEST(CatalogueTest, StoredFiles) {
  auto names = AssetNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{
                       "i18n/resources/de_DE.all.json", "i18n/resources/en_US.all.json",
                       "i18n/resources/es_ES.all.json", "i18n/resources/fr_FR.all.json",
                       "i18n/resources/it_IT.all.json", "i18n/resources/ja_JP.all.json",
                       "i18n/resources/ko_KR.all.json", "i18n/resources/pt_BR.all.json",
                       "i18n/resources/zh_Hans.all.json", "i18n/resources/zh_Hant.all.json"}));
  auto table = supportedLocales();
  EXPECT_EQ(table.size(), 10u);
  EXPECT_EQ(table["zh-hans"], "i18n/resources/zh_Hans.all.json");

  for (const auto& name : names) {
    auto [bytes, err] = Asset(name);
    ASSERT_EQ(err, nullptr) << name;
    auto doc = json::parse(bytes);
    ASSERT_TRUE(doc && doc->isArray()) << name;
    ASSERT_EQ(doc->items().size(), 18u) << name;
    std::vector<std::string> ids;
    for (const auto& entry : doc->items()) ids.push_back(entry.find("id")->text());
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << name;
    EXPECT_EQ(loadAsset(name), nullptr) << name;
  }
}

// Translating reads tables made at build time; they must give what the
// stored files give, for every locale and every id.
TEST(CatalogueTest, TranslationsAreTheStoredFilesTexts) {
  for (const auto& [key, path] : supportedLocales()) {
    auto [bytes, err] = Asset(path);
    ASSERT_EQ(err, nullptr) << path;
    auto [catalogue, parseErr] = Catalogue::parse(bytes);
    ASSERT_EQ(parseErr, nullptr) << path;
    auto doc = json::parse(bytes);
    ASSERT_TRUE(doc) << path;
    TranslateFunc t = Tfunc({key});
    const TemplateData data = {{"Name", "n"}, {"Error", "e"}};
    for (const auto& entry : doc->items()) {
      const std::string& id = entry.find("id")->text();
      EXPECT_EQ(t(id, data), catalogue.translate(id, data)) << path << ": " << id;
    }
    EXPECT_EQ(t("not a stored id {{.Name}}", data), "not a stored id {{.Name}}");
  }
}

TEST(CatalogueTest, AssetNames) {
  EXPECT_EQ(Asset("i18n\\resources\\en_US.all.json").second, nullptr);
  auto [bytes, err] = Asset("i18n/resources/EN_US.all.json");
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(err->message(), "Asset i18n/resources/EN_US.all.json not found");
  EXPECT_NE(loadAsset("i18n/resources/xx.all.json"), nullptr);
}

TEST(TranslateTest, EnglishAndPlaceholders) {
  EXPECT_EQ(T("OK"), "OK");
  EXPECT_EQ(T("Please enter a number between 1 to {{.Count}}.", {{"Count", "5"}}),
            "Please enter a number between 1 to 5.");
  // Ids that no catalogue holds come back unchanged, placeholders unfilled.
  EXPECT_EQ(T("Invalid grant type: "), "Invalid grant type: ");
  EXPECT_EQ(T("Unknown {{.X}}", {{"X", "1"}}), "Unknown {{.X}}");

  auto french = Tfunc({"fr_FR"});
  EXPECT_EQ(french("FAILED", {}), "FAILED");
  EXPECT_EQ(french("Remote server error. Status code: {{.StatusCode}}, error code: {{.ErrorCode}}, message: {{.Message}}",
                   {{"StatusCode", "500"}, {"ErrorCode", "E1"}, {"Message", "boom"}}),
            "Remote server error. Status code: 500, error code: E1, message: boom");

  setT(Tfunc({"de"}));
  EXPECT_EQ(T("OK"), "OK");
  setT(Tfunc({"en_US"}));
}

TEST(TranslateTest, FillTemplate) {
  EXPECT_EQ(fillTemplate("a {{.A}} b {{.B}} {{.A}}", {{"A", "1"}, {"B", "{{.A}}"}}), "a 1 b {{.A}} 1");
  EXPECT_EQ(fillTemplate("{{.A}", {{"A", "1"}}), "{{.A}");
  EXPECT_EQ(fillTemplate("{{.A}}", {{"A", "1"}, {"A", "2"}}), "2");
  EXPECT_EQ(fillTemplate("", {}), "");
}

TEST(CatalogueTest, ParseRejectsOtherShapes) {
  EXPECT_NE(Catalogue::parse("{}").second, nullptr);
  EXPECT_NE(Catalogue::parse("[{\"translation\": \"x\"}]").second, nullptr);
  EXPECT_NE(Catalogue::parse("[1]").second, nullptr);
  auto [c, err] = Catalogue::parse(R"([{"id": "a", "translation": ""}, {"id": "b", "translation": "B {{.N}}"}])");
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(c.translate("a"), "a");  // an empty translation gives the id
  EXPECT_EQ(c.translate("b", {{"N", "2"}}), "B 2");
}

}  // namespace
}  // namespace strato::sdk::i18n
