#include "plugin/commands/actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "plugin/metadata/catalogue.h"
#include "tests/plugin/commands/in_process.h"

namespace strato::plugin::commands {
namespace {

// The commands of the action table's rows that no catalogue entry declares,
// registered or not: the command line never reaches them.
std::vector<std::string_view> undeclaredRows() {
  std::set<std::string_view> declared;
  for (const auto* c : metadata::allDeclaredCommands()) declared.insert(c->name);
  std::vector<std::string_view> rows;
  for (const auto& row : actionTable()) {
    if (!declared.count(row.command)) rows.push_back(row.command);
  }
  return rows;
}

TEST(ActionTable, OneRowPerCatalogueEntryAndTheAddressPrefixCommands) {
  auto rows = actionTable();
  EXPECT_EQ(rows.size(), 132u);
  std::set<std::string_view> names;
  std::map<std::string_view, int> perFamily;
  for (const auto& r : rows) {
    EXPECT_TRUE(names.insert(r.command).second) << r.command;
    ++perFamily[r.family];
  }
  for (const auto* c : metadata::allDeclaredCommands()) {
    EXPECT_TRUE(names.count(c->name)) << "no action row for " << c->name;
  }
  auto extra = undeclaredRows();
  std::sort(extra.begin(), extra.end());
  EXPECT_EQ(extra, (std::vector<std::string_view>{"vpc-address-prefix", "vpc-address-prefix-create",
                                                  "vpc-address-prefix-delete", "vpc-address-prefix-update",
                                                  "vpc-address-prefixes"}));
  EXPECT_EQ(perFamily, (std::map<std::string_view, int>{{"FloatingIPs", 5},
                                                        {"Flavors", 2},
                                                        {"Images", 2},
                                                        {"Instances", 28},
                                                        {"Keys", 5},
                                                        {"NetworkACLs", 10},
                                                        {"Publicgateways", 5},
                                                        {"Regions", 2},
                                                        {"SecurityGroups", 13},
                                                        {"Servers", 28},
                                                        {"Subnets", 9},
                                                        {"Volumes", 10},
                                                        {"Vpcs", 11},
                                                        {"Zones", 2}}));
}

TEST(ActionTable, ParserCommandsCarryNoAliasesAndOnlyRegisteredNames) {
  auto commands = createActionCommands(metadata::registeredCommands());
  ASSERT_EQ(commands.size(), 87u);
  for (const auto& c : commands) {
    EXPECT_TRUE(c.aliases.empty()) << c.name;
    EXPECT_TRUE(c.translated);
    EXPECT_FALSE(c.action) << c.name;
    EXPECT_TRUE(c.usage.starts_with("nx sx " + std::string(c.name))) << c.name;
  }
}

}  // namespace
}  // namespace strato::plugin::commands

namespace strato::plugin::commands {
namespace {

TEST(CommandApplication, NamesOutsideTheRegisteredCatalogueAreNoCommands) {
  cli::App app;
  auto output = std::make_shared<sdk::terminal::StringOutput>();
  const std::string& out = output->str();
  std::string err;
  app.output = output;
  app.err = [&](std::string_view s) { err += s; };
  app.commands = createActionCommands(metadata::registeredCommands());
  std::vector<std::string> words = {"bogus", "SendMetadata", "INSTANCES"};
  for (const auto* c : metadata::allDeclaredCommands()) {
    if (!c->alias.empty()) words.emplace_back(c->alias);
  }
  for (const auto& g : metadata::declaredGroups()) {
    if (g.registered) continue;
    for (const auto& c : g.commands) words.emplace_back(c.name);
  }
  for (auto row : undeclaredRows()) words.emplace_back(row);
  EXPECT_EQ(words.size(), 3u + 85u + 40u + 5u);
  for (const auto& w : words) {
    output->clear();
    err.clear();
    EXPECT_EQ(app.Run({"vorta", w, "ID"}), 3) << w;
    EXPECT_EQ(err, "No help topic for '" + w + "'\n");
    EXPECT_EQ(out, "");
    err.clear();
    EXPECT_EQ(app.Run({"vorta", "help", w}), 3) << w;
    EXPECT_EQ(err, "No help topic for '" + w + "'\n");
  }
}

}  // namespace
}  // namespace strato::plugin::commands

#include "plugin/cli/exit_status.h"
#include "sdk/configuration/repository.h"
#include "sdk/plugin/plugin_context.h"
#include "sdk/terminal/colors.h"
#include "tests/support/temp_home.h"

namespace strato::plugin::commands {
namespace {

// A stand-in handler family that records what it was asked to do.
struct Recorder {
  std::vector<std::string> calls;
  std::vector<std::string> args;
  bool force = false;
  Error result;
};
Recorder* recorder = nullptr;

struct FakeInstances {
  FakeInstances(UI& u, PluginContext& c) : ui(u), context(c) {}
  Error record(const std::string& method, const cli::Context& c) {
    recorder->calls.push_back(method);
    recorder->args = c.Args();
    recorder->force = c.Bool("force");
    return recorder->result;
  }
  Error Delete(const cli::Context& c) { return record("Delete", c); }
  Error List(const cli::Context& c) { return record("List", c); }
  UI& ui;
  PluginContext& context;
};

class Dispatch : public ::testing::Test {
 protected:
  Dispatch() {
    recorder = &rec;
    sdk::terminal::setColorsEnabled(false);
    out = std::make_shared<sdk::terminal::StringOutput>();
    ui = sdk::terminal::NewUI(std::make_shared<sdk::terminal::StringInput>(""), out);
    auto repo = sdk::configuration::NewCoreConfigFromPath(dir.file("cf.json"), dir.file("config.json"),
                                                           [](const Error&) {});
    context = sdk::plugin::createPluginContext(dir.file("plugins/stratoline"), repo);
    registered = {family<FakeInstances>("Instances", {{"Delete", &FakeInstances::Delete},
                                                      {"List", &FakeInstances::List}})};
  }
  ~Dispatch() override { recorder = nullptr; }

  int run(std::vector<std::string> args) {
    cli::App app = commandApplication(*context, *ui, registered);
    app.version = "0.1.1";
    auto parserOutput = std::make_shared<sdk::terminal::StringOutput>();
    app.output = parserOutput;
    app.err = [this](std::string_view s) { parserErr += s; };
    args.insert(args.begin(), "vorta");
    int status = app.Run(args);
    parserOut += parserOutput->str();
    return status;
  }

  Recorder rec;
  test::TempDir dir;
  std::shared_ptr<sdk::terminal::StringOutput> out;
  std::unique_ptr<UI> ui;
  std::shared_ptr<PluginContext> context;
  std::vector<Family> registered;
  std::string parserOut, parserErr;
};

TEST_F(Dispatch, RunsTheBoundMethodWithArgumentsAndOptions) {
  EXPECT_EQ(run({"instance-delete", "ID1", "-f"}), 0);
  EXPECT_EQ(run({"instance-delete", "--force", "ID2"}), 0);
  EXPECT_EQ(run({"instances"}), 0);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"Delete", "Delete", "List"}));
  EXPECT_EQ(rec.args, std::vector<std::string>{});
  EXPECT_FALSE(rec.force);

  rec.calls.clear();
  run({"instance-delete", "ID3", "--force"});
  EXPECT_EQ(rec.args, std::vector<std::string>{"ID3"});
  EXPECT_TRUE(rec.force);

  // A method the family does not register, and a family not registered at
  // all: the command has no action and shows its help.
  parserOut.clear();
  rec.calls.clear();
  EXPECT_EQ(run({"instance-stop", "ID"}), 0);
  EXPECT_TRUE(parserOut.starts_with("NAME:\n   " + cli::programName() + " instance-stop - ")) << parserOut;
  EXPECT_EQ(run({"vpcs"}), 0);
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(Dispatch, StatusesOfHandlerResults) {
  rec.result = cli::makeExitError("", 2);
  EXPECT_EQ(run({"instances"}), 2);
  EXPECT_EQ(parserErr, "");
  EXPECT_EQ(out->str(), "");

  // An error without exit status is reported as a failure, status 1.
  rec.result = makeError("handler broke");
  EXPECT_EQ(run({"instances"}), 1);
  EXPECT_EQ(out->str(), "FAILED\nhandler broke\n\n");
  EXPECT_EQ(parserErr, "");

  // Option errors do not reach the handler.
  rec.calls.clear();
  EXPECT_EQ(run({"instance-delete", "ID", "--bogus"}), 1);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_TRUE(parserOut.find("Incorrect Usage: flag provided but not defined: -bogus\n\n") != std::string::npos);
}

}  // namespace
}  // namespace strato::plugin::commands

namespace strato::plugin::commands {
namespace {

// The rows of the action table whose family is registered but has no such
// method: a misspelt method name would leave its command on the help page.
std::vector<ActionBinding> unboundRows(const std::vector<Family>& registered) {
  std::vector<ActionBinding> out;
  for (const auto& row : actionTable()) {
    for (const auto& f : registered) {
      if (f.name != row.family) continue;
      if (std::find(f.methods.begin(), f.methods.end(), row.method) == f.methods.end()) out.push_back(row);
    }
  }
  return out;
}

TEST(ActionTable, EveryRowOfARegisteredFamilyBinds) {
  for (const auto& row : unboundRows(families())) {
    ADD_FAILURE() << row.command << ": family " << row.family << " has no method " << row.method;
  }
  // And the check sees a misspelt method.
  std::vector<Family> misspelt = {commandFamily("Vpcs", {{"Lits", nullptr}})};
  auto rows = unboundRows(misspelt);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().command, "vpcs");
}

}  // namespace
}  // namespace strato::plugin::commands
