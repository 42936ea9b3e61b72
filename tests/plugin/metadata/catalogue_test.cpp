/*
 * Tests the declared command catalogue. declaredGroups lists groups of commands, each marked
 * registered or not. registeredCommands and Commands give the registered ones in byte order of
 * name, and GetPluginCommands turns them into host records. The tests pin the group names, the
 * counts, unique names and aliases, and the completed fields of chosen entries. They also check
 * that the stored message catalogues hold exactly the descriptions, option help texts and message
 * ids the code can ask for, and that the metadata answer equals a golden document byte for byte.
 */
#include "plugin/metadata/answer.h"
#include "plugin/metadata/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "plugin/i18n/i18n.h"
#include "plugin/i18n/messages.h"
#include "tests/plugin/metadata/declared_commands.h"
#include "tests/support/source_files.h"

namespace strato::plugin::metadata {
namespace {

// Counts the force options in registered or unregistered groups, matching the option by its full
// name string "force, f". Each match must also be a Bool flag with the shared usage text.
int countWithForce(bool registered) {
  int n = 0;
  for (const auto& g : declaredGroups()) {
    if (g.registered != registered) continue;
    for (const auto& c : g.commands) {
      for (const auto& o : c.options) {
        if (o.name == "force, f") {
          EXPECT_EQ(o.kind, OptionKind::Bool);
          EXPECT_EQ(o.usage, kForceUsage);
          ++n;
        }
      }
    }
  }
  return n;
}

TEST(Catalogue, GroupsAndCounts) {
  std::size_t registered = 0, declared = 0;
  std::vector<std::string> groupNames;
  for (const auto& g : declaredGroups()) {
    groupNames.emplace_back(g.name);
    declared += g.commands.size();
    if (g.registered) registered += g.commands.size();
  }
  // Group names come back in declaration order, not sorted.
  EXPECT_EQ(groupNames, (std::vector<std::string>{"images", "keys", "instances", "regions", "zones", "floatingIps",
                                                  "vpcs", "subnets", "publicGateways", "securityGroups",
                                                  "networkAcls", "flavors", "snapshots", "volumes", "servers"}));
  // 87 of the 127 declared commands are registered; the 40 others still count toward the force
  // options and the name checks below.
  EXPECT_EQ(registered, 87u);
  EXPECT_EQ(declared, 127u);
  EXPECT_EQ(countWithForce(true), 17);
  EXPECT_EQ(countWithForce(false), 9);

  // No two entries share a name or an alias.
  std::set<std::string_view> words;
  // Names and aliases share one set, so an alias that equals another command's name fails too;
  // empty aliases are skipped.
  for (const auto* c : allDeclaredCommands()) {
    EXPECT_TRUE(words.insert(c->name).second) << c->name;
    if (!c->alias.empty()) {
      EXPECT_TRUE(words.insert(c->alias).second) << c->alias;
    }
  }
}

TEST(Catalogue, RegisteredCommandsInByteOrderOfName) {
  const std::vector<std::string> expected = {
      "floating-ip", "floating-ip-release", "floating-ip-reserve", "floating-ip-update", "floating-ips", "image",
      "images", "instance", "instance-action", "instance-action-cancel", "instance-actions", "instance-create",
      "instance-delete", "instance-network-interface", "instance-network-interface-create",
      "instance-network-interface-delete", "instance-network-interface-floating-ip",
      "instance-network-interface-floating-ip-add", "instance-network-interface-floating-ip-remove",
      "instance-network-interface-floating-ips", "instance-network-interface-update", "instance-network-interfaces",
      "instance-profile", "instance-profiles", "instance-reboot", "instance-reset", "instance-start",
      "instance-stop", "instance-update", "instance-volume-attachment", "instance-volume-attachment-create",
      "instance-volume-attachment-delete", "instance-volume-attachment-update", "instance-volume-attachments",
      "instances", "key", "key-create", "key-delete", "key-update", "keys", "network-acl", "network-acl-create",
      "network-acl-delete", "network-acl-rule", "network-acl-rule-add", "network-acl-rule-delete",
      "network-acl-rule-update", "network-acl-rules", "network-acl-update", "network-acls", "public-gateway",
      "public-gateway-create", "public-gateway-delete", "public-gateway-update", "public-gateways", "region",
      "regions", "security-group", "security-group-create", "security-group-delete",
      "security-group-network-interface", "security-group-network-interface-add",
      "security-group-network-interface-remove", "security-group-network-interfaces", "security-group-rule",
      "security-group-rule-add", "security-group-rule-delete", "security-group-rules", "security-group-update",
      "security-groups", "subnet", "subnet-create", "subnet-delete", "subnet-network-acl-attach",
      "subnet-network-acl-detach", "subnet-pubic-gateway-attach", "subnet-pubic-gateway-detach", "subnet-update",
      "subnets", "vpc", "vpc-create", "vpc-default-network-acl-set", "vpc-delete", "vpc-update", "vpcs", "zone",
      "zones"};
  // Both Commands() and registeredCommands() must give this order. It is byte order, where "-"
  // sorts before letters, so floating-ip-update comes before floating-ips.
  std::vector<std::string> names;
  for (const auto& c : Commands()) names.push_back(c.Name);
  EXPECT_EQ(names, expected);
  std::vector<std::string> declaredNames;
  for (const auto* c : registeredCommands()) declaredNames.emplace_back(c->name);
  EXPECT_EQ(declaredNames, expected);
}

TEST(Catalogue, CompletedEntries) {
  const auto& commands = Commands();
  // A missing name records a failure and returns a static empty command, so the caller still gets
  // a valid reference to read from.
  auto find = [&](std::string_view name) -> const CatalogueCommand& {
    for (const auto& c : commands) {
      if (c.Name == name) return c;
    }
    static CatalogueCommand none;
    ADD_FAILURE() << name;
    return none;
  };
  const auto& pgc = find("public-gateway-create");
  // Usage puts the namespace before the command name and ends with a space after its arguments.
  EXPECT_EQ(pgc.Usage, "nx sx public-gateway-create GATEWAY_NAME VPC_ID ZONE ");
  ASSERT_EQ(pgc.Flags.size(), 1u);
  EXPECT_EQ(pgc.Flags[0].Usage, " ID of the floating IP bound to the public gateway");
  EXPECT_EQ(pgc.Aliases, std::vector<std::string>{"pubgwc"});
  const auto& instances = find("instances");
  EXPECT_EQ(instances.Aliases, std::vector<std::string>{"ins"});
  EXPECT_EQ(instances.Category, "Instances");
  EXPECT_EQ(find("instance-profile").Category, "Instance-Profiles");
  EXPECT_TRUE(find("instance-action-cancel").Flags.empty());
  EXPECT_TRUE(find("keys").Aliases.empty());
  EXPECT_EQ(find("subnet").Description, "VView details of a subnet");
  const auto& rule = find("network-acl-rule-update");
  // Flags keep their declared order, so index 7 is icmp-type.
  EXPECT_EQ(rule.Flags.size(), 12u);
  EXPECT_EQ(rule.Flags[7].Name, "icmp-type");
  EXPECT_EQ(rule.Flags[7].kind, OptionKind::Int64);
  const auto& nic = find("instance-network-interface-create");
  EXPECT_EQ(nic.Flags[3].kind, OptionKind::StringList);
  EXPECT_EQ(find("subnet-create").Flags[4].kind, OptionKind::Int);
}

// Every text of the catalogue that goes through T: descriptions, option help
// texts and the plug-in's own message ids, sorted and without repeats.
std::vector<std::string> catalogueMessageIds() {
  // Texts are taken from every declared command, registered or not, so the texts of unregistered
  // commands stay in the catalogue.
  std::vector<std::string> ids;
  for (const auto* c : allDeclaredCommands()) {
    ids.emplace_back(c->description);
    for (const auto& o : c->options) ids.emplace_back(o.usage);
  }
  for (auto id : i18n::msg::allIds()) ids.emplace_back(id);
  std::sort(ids.begin(), ids.end());
  // unique only drops adjacent repeats, so the sort must come first; for example, one force usage
  // text shared by 26 options ends up once.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

// The message catalogue holds exactly the texts the code can ask for: the
// catalogue's descriptions and option help texts and the named message ids.
// scripts/sync-messages rewrites the stored files from them (through
// STRATO_UPDATE_CATALOGUE=1), then builds again and runs this test.
TEST(MessageCatalogue, HoldsEveryIdTheCodeUses) {
  static constexpr test::StoredOutput kCatalogue{"STRATO_UPDATE_CATALOGUE", "run scripts/sync-messages"};
  // Every locale's file gets the same text: the ids with themselves as translations.
  const std::string expected = i18n::catalogueJson(catalogueMessageIds());
  bool updated = false;
  for (auto locale : i18n::kSupportedLocales) {
    // expectSourceFile compares a stored file with the expected text and reports whether it
    // rewrote the file under STRATO_UPDATE_CATALOGUE.
    updated |= test::expectSourceFile("plugin/resources/" + std::string(locale) + ".all.json", expected, kCatalogue);
  }
  // What the build embedded is the files before they were written.
  if (updated) return;
  // And what is compiled in is what the files say.
  i18n::Catalogue catalogue;
  // An empty error means the load succeeded. The embedded en_US table must then hold every id,
  // each translated as itself.
  ASSERT_FALSE(i18n::loadFromAsset("en_US", catalogue));
  for (const auto& id : catalogueMessageIds()) {
    const std::string* t = catalogue.find(id);
    ASSERT_TRUE(t) << "missing from the embedded catalogue: " << id;
    EXPECT_EQ(*t, id);
  }
}

}  // namespace
}  // namespace strato::plugin::metadata

#include "plugin/metadata/host.h"

namespace strato::plugin::metadata {
namespace {

TEST(HostRecords, ConversionOfTheCatalogue) {
  auto commands = GetPluginCommands();
  // Only the 87 registered commands become host records, each in namespace sx, not hidden, and
  // with a flag list present even when empty.
  ASSERT_EQ(commands.size(), 87u);
  for (const auto& c : commands) {
    EXPECT_EQ(c.Namespace, "sx");
    ASSERT_TRUE(c.Flags.has_value()) << c.Name;  // [] rather than null when empty
    EXPECT_FALSE(c.Hidden);
  }
  // Index 9 follows the byte order above: instance-action-cancel is the tenth registered name.
  const auto& cancel = commands[9];
  EXPECT_EQ(cancel.Name, "instance-action-cancel");
  EXPECT_TRUE(cancel.Flags->empty());
  // The metadata answer as the SDK sends it (with its version) is the golden
  // document, and the answer the compiler wrote is the same bytes.
  auto m = pluginMetadata();
  // The golden document is encoded for SDK version 0.2.0, which must equal kAnswerSDKVersion.
  // declaredAnswer must then match the freshly marshalled bytes.
  m.SDKVersion = {0, 2, 0};
  const std::string encoded = sdk::plugin::MarshalMetadata(m);
  EXPECT_EQ(encoded, test::sourceFile(test::kMetadataGolden));
  EXPECT_EQ(m.SDKVersion, kAnswerSDKVersion);
  EXPECT_EQ(declaredAnswer(), encoded);
}

}  // namespace
}  // namespace strato::plugin::metadata
