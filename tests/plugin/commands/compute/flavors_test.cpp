// The flavor commands: their catalogue entries are not registered, so the
// executable never reaches them; in process, the family runs through the
// action table from its own catalogue entries, against the loopback API.
#include <gtest/gtest.h>

#include <cstdlib>

#include "plugin/commands/actions.h"
#include "plugin/commands/compute/flavors.h"
#include "plugin/i18n/i18n.h"
#include "plugin/metadata/catalogue.h"
#include "sdk/configuration/repository.h"
#include "sdk/plugin/plugin_context.h"
#include "sdk/terminal/colors.h"
#include "tests/plugin/commands/in_process.h"
#include "tests/plugin/metadata/declared_commands.h"
#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::test {
namespace {

namespace commands = strato::plugin::commands;

const std::string kFlavor1 =
    R"({"name":"gx2-8x64","cpu":{"architecture":"amd64","cores":8,"frequency":2500},"memory":64,)"
    R"("gpu":{"manufacturer":"nvidia","model":"k80","cores":4992,"count":2,"memory":24576},)"
    R"("max_volumes":12,"max_iops":20000,"max_network_interfaces":4,"max_bandwidth":16000})";
// A flavor without name, processor or GPU, its figures 0.
const std::string kFlavor2 = R"({"href":"https://api/flavors/x"})";

// Runs flavor command lines in this process through the action table.
class FlavorCommands : public ::testing::Test {
 protected:
  FlavorCommands() {
    sdk::terminal::setColorsEnabled(false);
    HttpsServer::trustTestCa();
    ::setenv("SX_URL", world.server.hostPort().c_str(), 1);
    auto repo = sdk::configuration::NewCoreConfigFromPath(world.home.configDir() + "/.cf/config.json",
                                                           world.home.hostConfig(), [](const Error&) {});
    context = sdk::plugin::createPluginContext(world.home.configDir() + "/plugins/stratoline", repo);
    for (const auto* c : plugin::metadata::allDeclaredCommands()) {
      if (c->category == "Flavors") entries.push_back(c);
    }
  }
  ~FlavorCommands() override { ::unsetenv("SX_URL"); }

  void check(const std::vector<CommandCase>& cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      world.server.clearRequests();
      for (const auto& a : c.answers) world.server.on(a.method, a.path, a.reply);
      auto out = std::make_shared<sdk::terminal::StringOutput>();
      auto ui = sdk::terminal::NewUI(std::make_shared<sdk::terminal::StringInput>(c.input), out);
      std::vector<commands::Family> registered = {commands::compute::flavorsFamily()};
      plugin::cli::App app;
      app.translate = [](std::string_view id) { return plugin::i18n::T(id); };
      app.commands = commands::createActionCommands(entries);
      app.actionFor = [&](std::string_view name) { return commands::actionFor(name, *ui, *context, registered); };
      auto parserOutput = std::make_shared<sdk::terminal::StringOutput>();
      commands::failUndeclaredOptionReads(app);
      std::string parserOut;
      app.output = parserOutput;
      app.err = [&](std::string_view s) { parserOut += s; };
      std::vector<std::string> args = {"vorta"};
      args.insert(args.end(), c.args.begin(), c.args.end());
      EXPECT_EQ(app.Run(args), c.status);
      EXPECT_EQ(out->str(), c.out);
      EXPECT_EQ(parserOutput->str() + parserOut, "");
      auto got = world.server.requests();
      ASSERT_EQ(got.size(), c.requests.size());
      for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].method, c.requests[i].method);
        EXPECT_EQ(got[i].target, c.requests[i].target);
        EXPECT_EQ(got[i].header("X-Auth-Token"), CommandWorld::token());
      }
    }
  }

  CommandWorld world;
  std::shared_ptr<sdk::plugin::PluginContext> context;
  std::vector<const plugin::metadata::DeclaredCommand*> entries;
};

const std::vector<std::string> kListHeadings = {"Name",      "CPU Arch",   "CPU Cores",   "CPU Frequency", "Memory",
                                                "GPU Model", "GPU Cores",  "GPU Count",   "CPU Memory",    "Max Volumes",
                                                "Max IOPS",  "Max Interfaces", "Max Bandwidth"};

TEST_F(FlavorCommands, ThroughTheActionTable) {
  ASSERT_EQ(entries.size(), 2u);
  check({
      {.name = "flavors lists the first page",
       .args = {"flavors"},
       .answers = {{"GET", "/v1/flavors", Reply{200, R"({"flavors":[)" + kFlavor1 + "," + kFlavor2 + "]}"}}},
       .requests = {{"GET", "/v1/flavors?limit=50"}},
       .out = "Listing flavors" + kUnderAccount +
              table({kListHeadings,
                     {"gx2-8x64", "amd64", "8", "2500", "64", "nvidia k80", "4992", "2", "24576", "12", "20000", "4",
                      "16000"},
                     {"-", "-", "-", "-", "0", "-", "-", "-", "-", "0", "0", "0", "0"}})},
      {.name = "flavors with json",
       .args = {"flavors", "--json"},
       .answers = {{"GET", "/v1/flavors", Reply{200, R"({"flavors":[)" + kFlavor2 + "]}"}}},
       .requests = {{"GET", "/v1/flavors?limit=50"}},
       .out = "[\n    {\n        \"href\": \"https://api/flavors/x\"\n    }\n]"},
      {.name = "flavors reports an API error document with status 2",
       .args = {"flavors"},
       .answers = {{"GET", "/v1/flavors", Reply{503, R"({"errors":[{"code":"down","message":"Try later"}]})"}}},
       .requests = {{"GET", "/v1/flavors?limit=50"}},
       .status = 2,
       .out = "Listing flavors" + kUnderAccount + apiError({{"Try later", "down", "", "", ""}}, "")},
      {.name = "flavor-get shows the first argument",
       .args = {"flavor-get", "gx2-8x64", "ignored"},
       .answers = {{"GET", "/v1/flavors/gx2-8x64", Reply{200, kFlavor1}}},
       .requests = {{"GET", "/v1/flavors/gx2-8x64"}},
       .out = "Getting flavor gx2-8x64" + kUnderAccount +
              detail({{"Name", "gx2-8x64"},
                      {"CPU Arch", "amd64"},
                      {"CPU Cores", "8"},
                      {"CPU Frequency", "2500"},
                      {"Memory", "64"},
                      {"GPU Manufacturer", "nvidia"},
                      {"GPU Model", "k80"},
                      {"GPU Count", "2"},
                      {"GPU Cores", "4992"},
                      {"CPU Memory", "24576"},
                      {"Max Volumes", "12"},
                      {"Max IOPS", "20000"},
                      {"Max Interfaces", "4"},
                      {"Max Bandwidth", "16000"}})},
      {.name = "flavor-get of a flavor without processor or GPU",
       .args = {"flavor-get", "x"},
       .answers = {{"GET", "/v1/flavors/x", Reply{200, kFlavor2}}},
       .requests = {{"GET", "/v1/flavors/x"}},
       .out = "Getting flavor x" + kUnderAccount +
              detail({{"Name", "-"},
                      {"CPU Arch", "-"},
                      {"CPU Cores", "-"},
                      {"CPU Frequency", "-"},
                      {"Memory", "0"},
                      {"GPU Manufacturer", "-"},
                      {"GPU Model", "-"},
                      {"GPU Count", "-"},
                      {"GPU Cores", "-"},
                      {"CPU Memory", "-"},
                      {"Max Volumes", "0"},
                      {"Max IOPS", "0"},
                      {"Max Interfaces", "0"},
                      {"Max Bandwidth", "0"}})},
      {.name = "flavor-get with json",
       .args = {"flavor-get", "--json", "x"},
       .answers = {{"GET", "/v1/flavors/x", Reply{200, kFlavor2}}},
       .requests = {{"GET", "/v1/flavors/x"}},
       .out = "{\n    \"href\": \"https://api/flavors/x\"\n}"},
      {.name = "flavor-get without a name", .args = {"flavor-get"}, .status = 1, .out = failed("flavor name is required")},
      {.name = "flavor-get refuses a dot segment",
       .args = {"flavor-get", ".."},
       .status = 1,
       .out = "Getting flavor .." + kUnderAccount +
              failed(R"(invalid value for path parameter "id": ".." cannot name a resource)")},
  });
}

// The executable keeps the flavor commands off its command line.
TEST(FlavorCommandLine, IsNoHelpTopic) {
  CommandWorld world;
  world.check({
      {.name = "flavors", .args = {"flavors"}, .status = 3, .out = "", .err = "No help topic for 'flavors'\n"},
      {.name = "flavor-get",
       .args = {"flavor-get", "x"},
       .status = 3,
       .out = "",
       .err = "No help topic for 'flavor-get'\n"},
  });
}

}  // namespace
}  // namespace strato::test
