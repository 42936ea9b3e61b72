// The launch protocol with a test plug-in object, in this process and in
// death-test children for the stops.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <tuple>

#include "base/json.h"
#include "sdk/http/transport.h"
#include "sdk/i18n/i18n.h"
#include "sdk/plugin/plugin.h"
#include "tests/support/https_server.h"
#include "tests/support/temp_home.h"

namespace strato::sdk::plugin {
namespace {

using strato::test::ScopedEnv;
using strato::test::TempHome;

class TestPlugin : public Plugin {
 public:
  PluginMetadata GetMetadata() override {
    ++metadataCalls;
    PluginMetadata m;
    m.Name = "launch-test";
    m.Version = VersionType{0, 1, 1};
    m.MinCliVersion = VersionType{0, 6, 4};
    m.Namespaces = std::vector<Namespace>{{"sx", "zones <region> & more"}};
    m.Commands = std::vector<Command>{{"sx", "zones", "", "List zones", "zones <region>", std::vector<Flag>{}, false}};
    m.SDKVersion = VersionType{9, 9, 9};
    return m;
  }
  void Run(std::shared_ptr<PluginContext> ctx, const std::vector<std::string>& args) override {
    ++runs;
    received = args;
    context = std::move(ctx);
  }

  int metadataCalls = 0;
  int runs = 0;
  std::vector<std::string> received;
  std::shared_ptr<PluginContext> context;
};

// A plug-in that gives its name without assembling its metadata.
class NamedPlugin : public TestPlugin {
 public:
  std::string Name() override { return "named-test"; }
};

// A plug-in that has its answer encoded already.
class EncodedPlugin : public TestPlugin {
 public:
  std::optional<std::string_view> EncodedMetadata(const VersionType& sdkVersion) override {
    askedFor = sdkVersion;
    return R"({"Name":"encoded"})";
  }
  std::optional<VersionType> askedFor;
};

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& [name, value] : home_.env()) env_.push_back(std::make_unique<ScopedEnv>(name, value));
  }
  void TearDown() override { i18n::setT(i18n::Tfunc({"en_US"})); }

  TempHome home_;
  std::vector<std::unique_ptr<ScopedEnv>> env_;
  TestPlugin plugin_;
};

TEST_F(LaunchTest, MetadataRequestWritesOneObjectAndNothingElse) {
  ::testing::internal::CaptureStdout();
  StartWithArgs(plugin_, {"SendMetadata"});
  const std::string out = ::testing::internal::GetCapturedStdout();

  EXPECT_EQ(plugin_.runs, 0);
  EXPECT_EQ(plugin_.metadataCalls, 1);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back(), '}');  // no line end after the object
  auto doc = json::parse(out);
  ASSERT_TRUE(doc) << out;
  EXPECT_EQ(json::write(*doc->find("SDKVersion")), R"({"Major":0,"Minor":2,"Build":0})");
  EXPECT_EQ(doc->find("Name")->text(), "launch-test");
  EXPECT_THAT(out, ::testing::HasSubstr(R"("zones \u003cregion\u003e \u0026 more")"));
  // No context was built: the configuration was not even looked at.
  EXPECT_FALSE(std::filesystem::exists(home_.configDir()));
}

TEST_F(LaunchTest, MetadataAnswerEncodedByThePluginIsSentAsItIs) {
  EncodedPlugin plugin;
  ::testing::internal::CaptureStdout();
  StartWithArgs(plugin, {"SendMetadata"});
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), R"({"Name":"encoded"})");
  EXPECT_EQ(plugin.askedFor, (VersionType{0, 2, 0}));
  EXPECT_EQ(plugin.metadataCalls, 0);
  EXPECT_EQ(plugin.runs, 0);
}

TEST_F(LaunchTest, MetadataRequestLeavesTheNetworkStackAlone) {
  // A fresh process (the death-test child) that serves the metadata request.
  EXPECT_EXIT(
      {
        StartWithArgs(plugin_, {"SendMetadata"});
        std::exit(http::networkStackInitialised() ? 3 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(LaunchTest, EveryOtherArgumentListReachesRun) {
  const std::vector<std::vector<std::string>> cases = {
      {"SendMetadata", "extra"}, {"sendmetadata"}, {}, {"zones", "r1", "--json"}, {"SENDMETADATA"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    TestPlugin p;
    NamedPlugin named;
    // The plug-in directory comes from the name: from the metadata by
    // default, and without the metadata when the plug-in gives its name.
    for (auto [plugin, metadataCalls, name] : {std::tuple<TestPlugin*, int, const char*>{&p, 1, "launch-test"},
                                               {&named, 0, "named-test"}}) {
      ::testing::internal::CaptureStdout();
      StartWithArgs(*plugin, args);
      EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
      EXPECT_EQ(plugin->runs, 1);
      EXPECT_EQ(plugin->metadataCalls, metadataCalls);
      EXPECT_EQ(plugin->received, args);
      ASSERT_TRUE(plugin->context);
      EXPECT_EQ(plugin->context->PluginDirectory(), home_.configDir() + "/plugins/" + name);
    }
  }
}

TEST_F(LaunchTest, StartDropsTheProgramName) {
  char prog[] = "stratoline";
  char a[] = "zones";
  char b[] = "r1";
  char* argv[] = {prog, a, b, nullptr};
  Start(plugin_, 3, argv);
  EXPECT_EQ(plugin_.received, (std::vector<std::string>{"zones", "r1"}));
}

TEST_F(LaunchTest, CommandRequestReadsTheHostConfigurationBeforeRun) {
  // Choosing the message language reads the host's locale, which loads the
  // host file and creates it when missing.
  ASSERT_FALSE(std::filesystem::exists(home_.configDir() + "/config.json"));
  StartWithArgs(plugin_, {"zones"});
  ASSERT_EQ(plugin_.runs, 1);
  EXPECT_TRUE(std::filesystem::exists(home_.configDir() + "/config.json"));
}

TEST_F(LaunchTest, UnreadableHostConfigurationStopsTheCommand) {
  // A directory where the host file should be: it cannot be read.
  std::filesystem::create_directories(home_.path() + "/.vorezizedeva/config.json");
  EXPECT_EXIT(
      {
        StartWithArgs(plugin_, {"zones"});
        std::fprintf(stderr, "Run was reached\n");
        std::exit(0);
      },
      ::testing::ExitedWithCode(2), "^configuration error: [^\n]+\n$");
}

TEST_F(LaunchTest, FailedMetadataWriteEndsWithStatusTwo) {
  EXPECT_EXIT(
      {
        int full = open("/dev/full", O_WRONLY);
        dup2(full, STDOUT_FILENO);
        StartWithArgs(plugin_, {"SendMetadata"});
        std::exit(0);
      },
      ::testing::ExitedWithCode(2), "could not write the metadata: ");
}

}  // namespace
}  // namespace strato::sdk::plugin
