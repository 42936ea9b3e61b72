/*
 * Tests the plug-in's start-up and self-description. initTrace chooses where trace lines go, from
 * two environment variables and then the host configuration's Trace setting. The plug-in class
 * describes itself through GetMetadata and gives an encoded answer through EncodedMetadata only
 * for one SDK version. initLocale only arranges for the language to be chosen when the first text
 * is translated, from the host file as it is at that moment.
 */
#include "plugin/plugin.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/json.h"
#include "plugin/i18n/i18n.h"
#include "plugin/startup.h"
#include "sdk/configuration/repository.h"
#include "sdk/plugin/plugin_context.h"
#include "sdk/trace/printer.h"
#include "tests/support/https_server.h"
#include "tests/support/temp_home.h"

namespace strato::plugin {
namespace {

using test::ScopedEnv;
using test::TempDir;

TEST(Trace, DestinationFromEnvironmentThenContext) {
  TempDir dir;
  struct Case {
    std::string name;
    std::optional<std::string> primary;    // ZEROVARADADU_RARAZ
    std::optional<std::string> secondary;  // NIMBREL_TRACE
    std::string configured;                // the host file's Trace
    std::string expectFile;                // the file that receives the line, "" for none
  };
  // With ZEROVARADADU_RARAZ set to true, neither file gets the line. An empty value falls through
  // to NIMBREL_TRACE. With both unset, the configured file is used, and "false" writes nothing.
  const Case cases[] = {
      {"primary wins", "true", dir.file("env.log"), dir.file("conf.log"), ""},
      {"secondary when primary empty", "", dir.file("env.log"), dir.file("conf.log"), "env.log"},
      {"configuration last", std::nullopt, std::nullopt, dir.file("conf.log"), "conf.log"},
      {"false discards", std::nullopt, std::nullopt, "false", ""},
  };
  for (const auto& c : cases) {
    // Leftover files are removed so that each row checks only what it wrote itself.
    std::filesystem::remove(dir.file("env.log"));
    std::filesystem::remove(dir.file("conf.log"));
    ScopedEnv primary("ZEROVARADADU_RARAZ", c.primary);
    ScopedEnv secondary("NIMBREL_TRACE", c.secondary);
    dir.write("config.json", json::write(json::Value::object({{"Trace", json::Value::string(c.configured)}})));
    auto repo = sdk::configuration::NewCoreConfigFromPath(dir.file("cf.json"), dir.file("config.json"),
                                                           [](const Error&) {});
    auto context = sdk::plugin::createPluginContext(dir.file("plugins/stratoline"), repo);
    initTrace(*context);
    sdk::trace::Printf("traced line\n");
    // The row's printer is replaced before its files are read, so the next row starts from a fresh
    // initTrace.
    sdk::trace::SetTracePrinter(std::make_shared<sdk::trace::NullLogger>());
    for (std::string file : {"env.log", "conf.log"}) {
      bool expected = file == c.expectFile;
      EXPECT_EQ(dir.exists(file) && dir.read(file).find("traced line") != std::string::npos, expected)
          << c.name << " " << file;
    }
  }
}

TEST(Plugin, SelfDescription) {
  VortaCliPlugin plugin;
  auto m = plugin.GetMetadata();
  EXPECT_EQ(m.Name, "stratoline");
  EXPECT_EQ(plugin.Name(), m.Name);
  EXPECT_EQ(m.Version, (sdk::plugin::VersionType{0, 1, 1}));
  EXPECT_EQ(m.MinCliVersion, (sdk::plugin::VersionType{0, 6, 4}));
  // The self-description carries SDK version 0.0.0; the test below sets the version before
  // encoding.
  EXPECT_EQ(m.SDKVersion, (sdk::plugin::VersionType{0, 0, 0}));
  ASSERT_TRUE(m.Namespaces && m.Namespaces->size() == 1);
  EXPECT_EQ(m.Namespaces->front().Name, "sx");
  EXPECT_EQ(m.Namespaces->front().Description, "Plug-in for Vorta");
  ASSERT_TRUE(m.Commands);
  EXPECT_EQ(m.Commands->size(), 87u);
}

// The answer ready for the SDK is the encoding of the self-description, and
// only for the SDK version it was written with.
TEST(Plugin, EncodedMetadataIsTheEncodedSelfDescription) {
  i18n::initialize(i18n::Translator("fr_FR"));
  VortaCliPlugin plugin;
  auto m = plugin.GetMetadata();
  m.SDKVersion = {0, 2, 0};
  // The encoded answer must match marshalling under fr_FR as well, since every stored catalogue
  // holds the English texts. Any other SDK version gets no answer.
  auto answer = plugin.EncodedMetadata({0, 2, 0});
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, sdk::plugin::MarshalMetadata(m));
  EXPECT_FALSE(plugin.EncodedMetadata({0, 3, 0}));
  // The global translator is reset to en_US so that later tests see English.
  i18n::initialize(i18n::Translator("en_US"));
}

}  // namespace
}  // namespace strato::plugin

namespace strato::plugin {
namespace {

// The language is chosen when the first text is translated, from the host
// file read then.
TEST(Startup, LocaleFromTheHostFileElseTheSystem) {
  struct Case {
    std::optional<std::string> hostFile;  // nullopt: no file
    std::string lang;
    std::string expected;
  };
  // Each row is host file, LANG and the expected requested locale. nl_NL is kept as requested even
  // without a catalogue. A broken file is passed over, so pt_PT gives pt_BR. An empty Locale with
  // C.UTF-8 gives en_US.
  const Case cases[] = {
      {R"({"Locale":"fr_FR"})", "de_DE.UTF-8", "fr_FR"},
      {R"({"Locale":"nl_NL"})", "de_DE.UTF-8", "nl_NL"},
      {std::nullopt, "ja_JP.UTF-8", "ja_JA"},
      {"{broken", "pt_PT", "pt_BR"},
      {R"({"Locale":""})", "C.UTF-8", "en_US"},
  };
  for (const auto& c : cases) {
    test::TempHome home;
    if (c.hostFile) home.write(".vorezizedeva/config.json", *c.hostFile);
    ScopedEnv h("VOREZIZEDEVA_HOME", home.path());
    ScopedEnv all("LC_ALL", std::nullopt);
    ScopedEnv messages("LC_MESSAGES", std::nullopt);
    ScopedEnv lang("LANG", c.lang);
    // Nothing is read yet; the host file is read at the first T call below.
    initLocale();
    if (!c.hostFile) {
      EXPECT_FALSE(home.exists(".nimbrel/config.json")) << "read before a text was translated";
    }
    EXPECT_EQ(i18n::T("Aborted."), "Aborted.");
    // requestedLocale is checked rather than locale, because nl_NL loads en_US but stays the
    // requested name.
    EXPECT_EQ(i18n::current().requestedLocale(), c.expected) << c.lang;
    // A missing host file is created; an existing one is left as it was.
    if (c.hostFile) {
      EXPECT_EQ(home.read(".vorezizedeva/config.json"), *c.hostFile);
    } else {
      EXPECT_TRUE(home.exists(".nimbrel/config.json"));
    }
  }
}

}  // namespace
}  // namespace strato::plugin
