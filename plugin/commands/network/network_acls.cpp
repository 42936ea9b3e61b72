/*
 * Defines the network ACL actions and registers them as the "NetworkACLs" family. Each action is a
 * function-local static Command description handed to run for the invocation. A description holds
 * the argument count and its message, an optional check, a progress message, an optional
 * confirmation, the client call, and either a printer or a done message. Rule words are checked by
 * checkRuleWords and lower-cased before being sent, and ICMP and port numbers not given go out as
 * -1. Deletions yield Nothing through noResult and report success with a done message instead of
 * printing a record.
 */
#include "plugin/commands/network/network_acls.h"

#include "clients/network/network_acl_client.h"
#include "plugin/commands/network/network_acl_printers.h"
#include "plugin/commands/network/network.h"
#include "plugin/commands/network/network_tables.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::network {

namespace msg = i18n::msg;
using clients::network::NetworkAclClient;
using ACL = models::NetworkACL;
using ACLs = models::GetNetworkAclsOKBodyNetworkAcls;
using Rules = models::GetNetworkAclsNetworkACLIDRulesOKBodyRules;

namespace {

Error list(const Call& invocation) {
  // The Rules and Subnets columns show counts, with "-" for an empty list, instead of the entries.
  static const Cells<ACL> cells{
      {msg::kHeadingID, [](const ACL& a) { return a.ID; }},
      {msg::kHeadingName, [](const ACL& a) { return a.Name; }},
      {msg::kHeadingRules, [](const ACL& a) { return countCell(a.Rules); }},
      {msg::kHeadingSubnets, [](const ACL& a) { return countCell(a.Subnets); }},
      {msg::kHeadingCreated, [](const ACL& a) { return utils::HumanizeDateTime(a.CreatedAt); }},
      {msg::kHeadingResourceGroup, [](const ACL& a) { return utils::HumanizeID(a.ResourceGroup, true); }},
      {msg::kHeadingTags, [](const ACL& a) { return utils::HumanizeTags(a.Tags); }},
  };
  static const Command<NetworkAclClient, ACLs> command{
      .progress = {msg::kAclListProgress, {}},
      .call = [](NetworkAclClient& c, const Call& in) {
        // Both filters are passed through unchecked, empty when not given.
        return c.ListWithFilter(in.c.String("tag"), in.c.String("resource-group"));
      },
      .print = listPrinter<ACL, ACLs>(cells),
  };
  return command.run(invocation);
}

Error get(const Call& invocation) {
  // The fetched ACL is printed in full, with its ordered rule tables and subnets when present.
  static const Command<NetworkAclClient, ACL> command{
      .args = {1, msg::kAclIDRequired},
      .progress = {msg::kAclGetProgress, {{"NetworkID", arg(0)}}},
      .call = [](NetworkAclClient& c, const Call& in) { return c.Get(in.arg(0)); },
      .print = printNetworkACL,
  };
  return command.run(invocation);
}

Error create(const Call& invocation) {
  static const Command<NetworkAclClient, ACL> command{
      .args = {1, msg::kAclNameRequired},
      .progress = {msg::kAclCreateProgress, {{"networkACLName", arg(0)}, {"ResourceGroup", resourceGroup()}}},
      .call =
          [](NetworkAclClient& c, const Call& in) {
            models::PostNetworkAclsParamsBody body;
            body.Name = in.arg(0);
            // A non-empty --source-acl sets only the ID of the body's source ACL reference.
            // Otherwise that reference stays unset.
            if (std::string source = in.c.String("source-acl"); !source.empty()) {
              body.SourceNetworkACL.emplace().ID = source;
            }
            // The resource group is added only when the host targets one.
            setTargetedResourceGroup(in, body);
            return c.Create(body);
          },
      .print = printNetworkACL,
  };
  return command.run(invocation);
}

Error remove(const Call& invocation) {
  // Asks for confirmation naming the ACL before deleting. On success the done message is shown
  // instead of a record.
  static const Command<NetworkAclClient, Nothing> command{
      .args = {1, msg::kAclIDRequired},
      .progress = {msg::kAclDeleteProgress, {{"NetworkACLID", coloredArg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kAclDeleteQuestion, {{"NetworkACLID", arg(0)}}},
      .call = [](NetworkAclClient& c, const Call& in) { return noResult(c.Delete(in.arg(0))); },
      .done = Done{{msg::kAclDeleted, {{"NetworkACLID", arg(0)}}}},
  };
  return command.run(invocation);
}

Error set(const Call& invocation) {
  // Only the name can change. The check refuses a call whose --name is empty or absent with the
  // at-least-one-flag message before any request.
  static const Command<NetworkAclClient, ACL> command{
      .args = {1, msg::kAclIDRequired},
      .check = required("name", msg::kPassAtLeastOneFlag),
      .progress = {msg::kAclUpdateProgress, {{"NetworkACLID", arg(0)}}},
      .call = [](NetworkAclClient& c, const Call& in) { return c.Update(in.arg(0), in.c.String("name")); },
      .print = printNetworkACL,
  };
  return command.run(invocation);
}

Error listRules(const Call& invocation) {
  // Prints the rules in the same ordered ingress and egress tables used by the ACL detail.
  static const Command<NetworkAclClient, Rules> command{
      .args = {1, msg::kAclIDRequired},
      .progress = {msg::kAclRulesProgress, {{"NetworkACLID", coloredArg(0)}}},
      .call = [](NetworkAclClient& c, const Call& in) { return c.ListRules(in.arg(0)); },
      .print = [](const Call& in, const Rules& rules) { printNetworkACLRules(in, rules); },
  };
  return command.run(invocation);
}

Error getRule(const Call& invocation) {
  // The ACL ID comes first and the rule ID second. The progress message names both.
  static const Command<NetworkAclClient, models::NetworkACLRule> command{
      .args = {2, msg::kAclRuleIDsRequired},
      .progress = {msg::kAclRuleProgress, {{"RuleID", coloredArg(1)}, {"NetworkACLID", coloredArg(0)}}},
      .call = [](NetworkAclClient& c, const Call& in) { return c.GetRule(in.arg(0), in.arg(1)); },
      .print = printNetworkACLRule,
  };
  return command.run(invocation);
}

// RULE_NAME ACL_ID ACTION DIRECTION SOURCE DEST PROTOCOL
Error createRule(const Call& invocation) {
  // Seven positional arguments, in the order of the comment above: rule name, ACL ID, action,
  // direction, source, destination, protocol.
  static const Command<NetworkAclClient, models::NetworkACLRule> command{
      .args = {7, msg::kMissingParametersCheckHelp},
      .check =
          [](const Call& in) {
            // Action, direction and protocol are checked in that order, in any letter case.
            // "ALLOW" passes, while "permit" fails with the invalid-action message before any
            // request is made.
            return checkRuleWords(in, {{kAction, in.arg(2)}, {kDirection, in.arg(3)}, {kProtocol, in.arg(6)}});
          },
      .progress = {msg::kAclRuleAddProgress, {{"RuleID", coloredArg(0)}, {"NetworkACLID", coloredArg(1)}}},
      .call =
          [](NetworkAclClient& c, const Call& in) {
            // Lowered once here so that newRuleOptions matches the protocol in any case given. For
            // example, "TCP" with --port-min 22 yields portMin 22, with both ICMP numbers left at
            // -1.
            std::string protocol = lowerCase(in.arg(6));
            RuleNumberOptions n = newRuleOptions(in, protocol);
            // The client takes the ACL ID before the rule name, and direction before action,
            // unlike the argument order. Source and destination are sent unchecked.
            return c.AddRule(in.arg(1), in.arg(0), in.arg(4), in.arg(5), lowerCase(in.arg(3)),
                             lowerCase(in.arg(2)), protocol, n.icmpType, n.icmpCode, n.portMin, n.portMax,
                             in.c.String("before-rule"));
          },
      .print = printNetworkACLRule,
  };
  return command.run(invocation);
}

Error deleteRule(const Call& invocation) {
  // Confirmation names only the rule. Both IDs go to the client, with the ACL ID first.
  static const Command<NetworkAclClient, Nothing> command{
      .args = {2, msg::kAclRuleIDsRequired},
      .progress = {msg::kAclRuleDeleteProgress, {{"RuleID", coloredArg(1)}, {"NetworkACLID", coloredArg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kAclRuleDeleteQuestion, {{"RuleID", arg(1)}}},
      .call = [](NetworkAclClient& c, const Call& in) { return noResult(c.DeleteRule(in.arg(0), in.arg(1))); },
      .done = Done{{msg::kAclRuleDeleted, {{"RuleID", arg(1)}}}},
  };
  return command.run(invocation);
}

Error setRule(const Call& invocation) {
  // Changes an existing rule. Every field is optional, but at least one option must be given.
  static const Command<NetworkAclClient, models::NetworkACLRule> command{
      .args = {2, msg::kAclRuleIDsRequired},
      .check =
          [](const Call& in) {
            // A call with no options at all fails here, before any word is validated.
            if (!in.c.anyOptionGiven()) return frame::fail(in, msg::kAclProvideAField);
            // Words left out stay empty and pass, while given ones must be valid values in any
            // letter case.
            return checkRuleWords(in,
                                  {{kDirection, in.c.String("direction")},
                                   {kAction, in.c.String("action")},
                                   {kProtocol, in.c.String("protocol")}},
                                  /*emptyPasses=*/true);
          },
      .progress = {msg::kAclRuleUpdateProgress, {{"RuleID", coloredArg(1)}, {"NetworkACLID", coloredArg(0)}}},
      .call =
          [](NetworkAclClient& c, const Call& in) {
            // Every number option given is sent whatever the protocol, and each missing one is -1.
            RuleNumberOptions n = givenRuleOptions(in);
            // The client takes icmpCode before icmpType here, the reverse of AddRule's order.
            // Omitted text options go out empty.
            return c.UpdateRule(in.arg(0), in.arg(1), in.c.String("name"), in.c.String("source"),
                                in.c.String("dest"), lowerCase(in.c.String("direction")),
                                lowerCase(in.c.String("action")), lowerCase(in.c.String("protocol")), n.portMin,
                                n.portMax, n.icmpCode, n.icmpType, in.c.String("before-rule"));
          },
      .print = printNetworkACLRule,
  };
  return command.run(invocation);
}

}  // namespace

// Maps each action name to its handler. "Delete" maps to remove.
Family networkACLsFamily() {
  return commandFamily("NetworkACLs", {
                                          {"List", &list},
                                          {"Get", &get},
                                          {"Create", &create},
                                          {"Delete", &remove},
                                          {"Set", &set},
                                          {"ListRules", &listRules},
                                          {"GetRule", &getRule},
                                          {"CreateRule", &createRule},
                                          {"DeleteRule", &deleteRule},
                                          {"SetRule", &setRule},
                                      });
}

}  // namespace strato::plugin::commands::network
