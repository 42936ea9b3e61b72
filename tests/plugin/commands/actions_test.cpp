#include "plugin/commands/actions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "plugin/metadata/catalogue.h"

namespace strato::plugin::commands {
namespace {

TEST(ActionTable, OneRowPerCatalogueEntryAndTheAddressPrefixCommands) {
  auto rows = actionTable();
  EXPECT_EQ(rows.size(), 132u);
  std::set<std::string_view> names;
  std::map<std::string_view, int> perFamily;
  for (const auto& r : rows) {
    EXPECT_TRUE(names.insert(r.command).second) << r.command;
    ++perFamily[r.family];
  }
  std::set<std::string_view> declared;
  for (const auto* c : metadata::allDeclaredCommands()) {
    declared.insert(c->name);
    EXPECT_TRUE(names.count(c->name)) << "no action row for " << c->name;
  }
  std::vector<std::string_view> extra;
  for (auto n : names) {
    if (!declared.count(n)) extra.push_back(n);
  }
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
  ActionTable table;
  table.emplace("vpcs", [](const cli::Context&) { return Error(); });
  auto commands = createActionCommands(metadata::registeredCommands(), table);
  ASSERT_EQ(commands.size(), 87u);
  for (const auto& c : commands) {
    EXPECT_TRUE(c.aliases.empty()) << c.name;
    EXPECT_TRUE(c.translated);
    EXPECT_EQ(static_cast<bool>(c.action), c.name == "vpcs") << c.name;
    EXPECT_TRUE(c.usage.starts_with("nx sx " + c.name)) << c.name;
  }
}

}  // namespace
}  // namespace strato::plugin::commands

namespace strato::plugin::commands {
namespace {

TEST(CommandApplication, NamesOutsideTheRegisteredCatalogueAreNoCommands) {
  cli::App app;
  std::string out, err;
  app.out = [&](std::string_view s) { out += s; };
  app.err = [&](std::string_view s) { err += s; };
  app.commands = createActionCommands(metadata::registeredCommands(), {});
  std::vector<std::string> words = {"bogus", "SendMetadata", "INSTANCES"};
  for (const auto* c : metadata::allDeclaredCommands()) {
    if (!c->alias.empty()) words.emplace_back(c->alias);
  }
  for (const auto& g : metadata::declaredGroups()) {
    if (g.registered) continue;
    for (const auto& c : g.commands) words.emplace_back(c.name);
  }
  for (const auto& row : actionTable()) {
    if (row.command.starts_with("vpc-address-prefix")) words.emplace_back(row.command);
  }
  EXPECT_EQ(words.size(), 3u + 85u + 40u + 5u);
  for (const auto& w : words) {
    out.clear();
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
