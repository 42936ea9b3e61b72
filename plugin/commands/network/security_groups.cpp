/*
 * Implements the security group actions for groups, their rules and their member network
 * interfaces. Each handler declares one static Command that pairs a SecurityGroupClient call with
 * an argument count, an optional check, progress and confirmation messages and a printer, then
 * runs it on the incoming Call. Groups print through printSecurityGroup, rules through the rule
 * printers and interfaces through the interface printers, so the output formatting lives outside
 * these handlers. securityGroupsFamily maps thirteen action names to these handlers.
 */
#include "plugin/commands/network/security_groups.h"

#include "clients/network/security_group_client.h"
#include "plugin/commands/network/interface_printers.h"
#include "plugin/commands/network/network.h"
#include "plugin/commands/network/network_tables.h"
#include "plugin/commands/network/security_group_printers.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::network {

namespace msg = i18n::msg;
using clients::network::SecurityGroupClient;
using Group = models::SecurityGroup;
using Groups = models::GetSecurityGroupsOKBodySecurityGroups;
using Rule = models::SecurityGroupRule;
using Rules = models::GetSecurityGroupsSecurityGroupIDRulesOKBodyRules;
using Nic = models::InstanceNetworkInterface;
using Nics = models::GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBodyNetworkInterfaces;

namespace {

Error list(const Call& invocation) {
  // The list shows only the counts of rules and interfaces. The members themselves appear in the
  // detail that get prints.
  static const Cells<Group> cells{
      {msg::kHeadingID, [](const Group& g) { return g.ID; }},
      {msg::kHeadingName, [](const Group& g) { return g.Name; }},
      {msg::kHeadingRules, [](const Group& g) { return countCell(g.Rules); }},
      {msg::kHeadingNics, [](const Group& g) { return countCell(g.NetworkInterfaces); }},
      {msg::kHeadingCreated, [](const Group& g) { return utils::HumanizeDateTime(g.CreatedAt); }},
      {msg::kHeadingVPC, [](const Group& g) { return utils::HumanizeID(g.Vpc, true); }},
      {msg::kHeadingResourceGroup, [](const Group& g) { return utils::HumanizeID(g.ResourceGroup, true); }},
      {msg::kHeadingTags, [](const Group& g) { return utils::HumanizeTags(g.Tags); }},
  };
  static const Command<SecurityGroupClient, Groups> command{
      .progress = {msg::kSgListProgress, {}},
      .call = [](SecurityGroupClient& c, const Call& in) {
        // The tag, vpc and resource-group options are handed to the client, in that order, as
        // filters.
        return c.ListWithFilter(in.c.String("tag"), in.c.String("vpc"), in.c.String("resource-group"));
      },
      .print = listPrinter<Group, Groups>(cells),
  };
  return command.run(invocation);
}

// One argument, the group ID, which serves both the progress placeholder and the request.
Error get(const Call& invocation) {
  static const Command<SecurityGroupClient, Group> command{
      .args = {1, msg::kSgIDRequired},
      .progress = {msg::kSgGetProgress, {{"SecurityGroupID", arg(0)}}},
      .call = [](SecurityGroupClient& c, const Call& in) { return c.Get(in.arg(0)); },
      .print = printSecurityGroup,
  };
  return command.run(invocation);
}

// GROUP_NAME VPC_ID
Error create(const Call& invocation) {
  static const Command<SecurityGroupClient, Group> command{
      .args = {2, msg::kMissingParametersCheckHelp},
      .progress = {msg::kSgCreateProgress, {{"SecurityGroupName", arg(0)}, {"ResourceGroup", resourceGroup()}}},
      .call =
          [](SecurityGroupClient& c, const Call& in) {
            // The request body is built here: the name comes from the first argument, and a VPC
            // reference holding only the ID comes from the second. setTargetedResourceGroup then
            // adds the targeted resource group.
            models::PostSecurityGroupsParamsBody body;
            body.Name = in.arg(0);
            // emplace creates the optional VPC reference in place, so its ID can be set on the
            // returned object.
            body.Vpc.emplace().ID = in.arg(1);
            setTargetedResourceGroup(in, body);
            return c.Create(body);
          },
      .print = printSecurityGroup,
  };
  return command.run(invocation);
}

Error remove(const Call& invocation) {
  static const Command<SecurityGroupClient, Nothing> command{
      .args = {1, msg::kSgIDRequired},
      .progress = {msg::kSgDeleteProgress, {{"SecurityGroupID", coloredArg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kSgDeleteQuestion, {{"SecurityGroupID", arg(0)}}},
      .call = [](SecurityGroupClient& c, const Call& in) { return noResult(c.Delete(in.arg(0))); },
      .done = Done{{msg::kSgDeleted, {{"SecurityGroupID", arg(0)}}}},
  };
  return command.run(invocation);
}

Error set(const Call& invocation) {
  static const Command<SecurityGroupClient, Group> command{
      .args = {1, msg::kSgIDRequired},
      .check = required("name", msg::kPassAtLeastOneFlag),
      .progress = {msg::kSgUpdateProgress, {{"SecurityGroupID", arg(0)}}},
      .call = [](SecurityGroupClient& c, const Call& in) { return c.Update(in.arg(0), in.c.String("name")); },
      .print = printSecurityGroup,
  };
  return command.run(invocation);
}

Error listRules(const Call& invocation) {
  static const Command<SecurityGroupClient, Rules> command{
      .args = {1, msg::kSgIDRequired},
      .progress = {msg::kSgRulesProgress, {{"SecurityGroupID", coloredArg(0)}}},
      .call = [](SecurityGroupClient& c, const Call& in) { return c.ListRules(in.arg(0)); },
      .print = [](const Call& in, const Rules& rules) { printSecurityGroupRules(in, rules); },
  };
  return command.run(invocation);
}

// Two arguments, group ID and then rule ID, passed to GetRule in that order.
Error getRule(const Call& invocation) {
  static const Command<SecurityGroupClient, Rule> command{
      .args = {2, msg::kSgRuleIDsRequired},
      .progress = {msg::kSgRuleProgress, {{"RuleID", arg(1)}, {"SecurityGroupRuleID", arg(0)}}},
      .call = [](SecurityGroupClient& c, const Call& in) { return c.GetRule(in.arg(0), in.arg(1)); },
      .print = printSecurityGroupRule,
  };
  return command.run(invocation);
}

// SECURITY_GROUP_ID DIRECTION PROTOCOL; the remote end only by option.
Error createRule(const Call& invocation) {
  static const Command<SecurityGroupClient, Rule> command{
      .args = {3, msg::kSgRuleParametersMissing},
      .check =
          [](const Call& in) {
            // The direction and protocol words are checked first. A failure there returns before
            // the remote options are counted.
            if (Error e = checkRuleWords(in, {{kDirection, in.arg(1)}, {kProtocol, in.arg(2)}})) return e;
            // Counts the remote options given. None is allowed, but two or more fail; for example,
            // remote-address plus remote-cidr-block gives remotes = 2, and the command fails
            // before any request.
            int remotes = 0;
            for (auto name : std::initializer_list<cli::OptionName>{"remote-address", "remote-cidr-block",
                                                                      "remote-security-group-id"}) {
              if (!in.c.String(name).empty()) ++remotes;
            }
            if (remotes > 1) return frame::fail(in, msg::kSgInvalidRemote);
            return Error();
          },
      .progress = {msg::kSgRuleAddProgress, {{"SecurityGroupID", arg(0)}}},
      .call =
          [](SecurityGroupClient& c, const Call& in) {
            // The protocol is lowercased once, and that form feeds both newRuleOptions and the
            // request. An upper-case TCP is therefore handled like tcp.
            std::string protocol = lowerCase(in.arg(2));
            RuleNumberOptions n = newRuleOptions(in, protocol);
            // The direction is lowercased too and the IP version is fixed to ipv4. All three
            // remote options are sent, with the unused ones empty.
            return c.AddRule(in.arg(0), lowerCase(in.arg(1)), "ipv4", protocol, in.c.String("remote-address"),
                             in.c.String("remote-cidr-block"), in.c.String("remote-security-group-id"), n.icmpType,
                             n.icmpCode, n.portMin, n.portMax);
          },
      .print = printSecurityGroupRule,
  };
  return command.run(invocation);
}

Error deleteRule(const Call& invocation) {
  static const Command<SecurityGroupClient, Nothing> command{
      .args = {2, msg::kSgRuleIDsRequired},
      .progress = {msg::kSgRuleDeleteProgress, {{"RuleID", arg(1)}, {"SecurityGroupID", arg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kSgRuleDeleteQuestion, {{"SecurityGroupRuleID", arg(1)}}},
      .call = [](SecurityGroupClient& c, const Call& in) { return noResult(c.DeleteRule(in.arg(0), in.arg(1))); },
      .done = Done{{msg::kSgRuleDeleted, {{"SecurityGroupRuleID", arg(1)}}}},
  };
  return command.run(invocation);
}

// One argument, the group ID. The interfaces print through PrintInterfaces from the interface
// printers.
Error listNics(const Call& invocation) {
  static const Command<SecurityGroupClient, Nics> command{
      .args = {1, msg::kSgIDRequired},
      .progress = {msg::kSgNicsProgress, {{"SecurityGroupID", coloredArg(0)}}},
      .call = [](SecurityGroupClient& c, const Call& in) { return c.ListNetworkInterfaces(in.arg(0)); },
      .print = [](const Call& in, const Nics& nics) { PrintInterfaces(in, nics); },
  };
  return command.run(invocation);
}

// Two arguments, group ID and then interface ID, both colored in the progress line.
Error getNic(const Call& invocation) {
  static const Command<SecurityGroupClient, Nic> command{
      .args = {2, msg::kSgNicIDsRequired},
      .progress = {msg::kSgNicProgress,
                   {{"SecurityGroupInterfaceID", coloredArg(1)}, {"SecurityGroupID", coloredArg(0)}}},
      .call = [](SecurityGroupClient& c, const Call& in) { return c.GetNetworkInterface(in.arg(0), in.arg(1)); },
      .print = PrintInterface,
  };
  return command.run(invocation);
}

// Two arguments, group ID and then interface ID. The interface returned by the client is printed
// with PrintInterface.
Error createNic(const Call& invocation) {
  static const Command<SecurityGroupClient, Nic> command{
      .args = {2, msg::kSgNicIDsRequired},
      .progress = {msg::kSgNicAddProgress, {{"SecurityGroupInterfaceID", arg(1)}, {"PublicGatewayID", arg(0)}}},
      .call = [](SecurityGroupClient& c, const Call& in) { return c.AddNetworkInterface(in.arg(0), in.arg(1)); },
      .print = PrintInterface,
  };
  return command.run(invocation);
}

Error deleteNic(const Call& invocation) {
  static const Command<SecurityGroupClient, Nothing> command{
      .args = {2, msg::kSgNicIDsRequired},
      .progress = {msg::kSgNicRemoveProgress, {{"SecurityGroupInterfaceID", arg(1)}, {"SecurityGroupID", arg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kSgNicRemoveQuestion, {{"SecurityGroupInterfaceID", arg(1)}}},
      .call =
          [](SecurityGroupClient& c, const Call& in) {
            // The removal yields no object, only an outcome, so noResult wraps it like the other
            // deletes in this family.
            return noResult(c.DeleteNetworkInterface(in.arg(0), in.arg(1)));
          },
      .done = Done{{msg::kSgNicRemoved, {{"SecurityGroupInterfaceID", arg(1)}}}},
  };
  return command.run(invocation);
}

}  // namespace

// Delete is routed to remove, whose name avoids the keyword. The rule and interface actions live
// in the same family as the group actions.
Family securityGroupsFamily() {
  return commandFamily("SecurityGroups", {
                                             {"List", &list},
                                             {"Get", &get},
                                             {"Create", &create},
                                             {"Delete", &remove},
                                             {"Set", &set},
                                             {"ListRules", &listRules},
                                             {"GetRule", &getRule},
                                             {"CreateRule", &createRule},
                                             {"DeleteRule", &deleteRule},
                                             {"ListNics", &listNics},
                                             {"GetNic", &getNic},
                                             {"CreateNic", &createNic},
                                             {"DeleteNic", &deleteNic},
                                         });
}

}  // namespace strato::plugin::commands::network
