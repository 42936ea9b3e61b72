/*
 * Implements the VPC actions: list, show, create, rename and delete, set the default network ACL
 * and list address prefixes. Each handler runs one static Command around a VPCClient call, and the
 * list and detail print from the same cell table. Two handlers pick an explicit Order,
 * setDefaultACL prints a network ACL through the ACL printers, and the four single address-prefix
 * actions share a handler that does nothing.
 */
#include "plugin/commands/network/vpcs.h"

#include "clients/network/vpc_client.h"
#include "plugin/commands/network/network.h"
#include "plugin/commands/network/network_acl_printers.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::network {

namespace {

namespace msg = i18n::msg;
namespace models = api::models;
using clients::network::VPCClient;
using models::Vpc;

// The list's columns are the detail's rows.
const Cells<Vpc>& cells() {
  // This table is shared by list and detail, so a column added here also appears as a detail row.
  // The default flag prints the literal yes or no, not a translated message.
  static const Cells<Vpc> cells{
      {msg::kHeadingID, [](const Vpc& v) { return v.ID; }},
      {msg::kHeadingName, [](const Vpc& v) { return v.Name; }},
      {msg::kHeadingDefault, [](const Vpc& v) { return std::string(v.IsDefault ? "yes" : "no"); }},
      {msg::kHeadingCreated, [](const Vpc& v) { return utils::HumanizeDateTime(v.CreatedAt); }},
      {msg::kHeadingStatus, [](const Vpc& v) { return v.Status; }},
      {msg::kHeadingTags, [](const Vpc& v) { return utils::HumanizeTags(v.Tags); }},
  };
  return cells;
}

// The tag option is the only filter handed to the client.
Error list(const Call& call) {
  static const Command<VPCClient, models::GetVpcsOKBodyVpcs> command{
      .progress = {msg::kListingVpcs, {}},
      .call = [](VPCClient& c, const Call& in) { return c.ListWithFilter(in.c.String("tag")); },
      .print = listPrinter<Vpc, models::GetVpcsOKBodyVpcs>(cells()),
  };
  return command.run(call);
}

// One argument, the VPC ID, used for the progress placeholder and the request.
Error get(const Call& call) {
  static const Command<VPCClient, Vpc> command{
      .args = {1, msg::kVpcIdIsRequired},
      .progress = {msg::kGettingVpc, {{"VPCID", arg(0)}}},
      .call = [](VPCClient& c, const Call& in) { return c.Get(in.arg(0)); },
      .print = detailPrinter(cells()),
  };
  return command.run(call);
}

// The body has no member for the resource group: the progress line names
// the targeted one, the request carries none.
Error create(const Call& call) {
  static const Command<VPCClient, Vpc> command{
      .args = {1, msg::kVpcNameIsRequired},
      .progress = {msg::kCreatingVpc, {{"VPCName", arg(0)}, {"ResourceGroup", resourceGroup()}}},
      .call =
          [](VPCClient& c, const Call& in) {
            // The default option is read as a boolean flag. The default-network-acl option is
            // forwarded even when it is empty.
            return c.Create(in.arg(0), in.c.Bool("default"), in.c.String("default-network-acl"),
                            targetedResourceGroupID(in));
          },
      .print = detailPrinter(cells()),
  };
  return command.run(call);
}

// Asks before the login is looked at; a declined question reads no token.
Error remove(const Call& call) {
  // The progress, confirmation and done messages all use the plain VPC ID argument, uncolored.
  static const Command<VPCClient, Nothing> command{
      .args = {1, msg::kVpcIdIsRequired},
      .progress = {msg::kDeletingVpc, {{"VPCID", arg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kDeleteVpcQuestion, {{"VPCID", arg(0)}}},
      .order = Order::ConfirmFirst,
      .call = [](VPCClient& c, const Call& in) { return std::pair{Nothing{}, c.Delete(in.arg(0))}; },
      .done = Done{{msg::kVpcDeleted, {{"VPCID", arg(0)}}}},
  };
  return command.run(call);
}

Error update(const Call& call) {
  static const Command<VPCClient, Vpc> command{
      .args = {1, msg::kVpcIdIsRequired},
      .check = required("name", msg::kVpcNameIsRequired),
      .progress = {msg::kUpdatingVpc, {{"VPCID", arg(0)}}},
      .call = [](VPCClient& c, const Call& in) { return c.Update(in.arg(0), in.c.String("name")); },
      .print = detailPrinter(cells()),
  };
  return command.run(call);
}

// Prints the network ACL that is now the VPC's default, not the VPC.
Error setDefaultACL(const Call& call) {
  // Two arguments, VPC ID and then ACL ID. The result is a NetworkACL, so it prints with
  // printNetworkACL rather than the VPC cells. This is the only command here set to ProgressFirst.
  static const Command<VPCClient, models::NetworkACL> command{
      .args = {2, msg::kVpcIdAndAclIdAreRequired},
      .progress = {msg::kSettingDefaultNetworkAcl, {{"NetWorkACLID", arg(1)}, {"VPCID", arg(0)}}},
      .order = Order::ProgressFirst,
      .call = [](VPCClient& c, const Call& in) { return c.UpdateDefaultNWACL(in.arg(0), in.arg(1)); },
      .print = printNetworkACL,
  };
  return command.run(call);
}

// Without `json` nothing follows the progress line: there is no table of
// address prefixes.
Error listAddressPrefixes(const Call& call) {
  // The print member is left unset, which is why no table follows the progress line.
  static const Command<VPCClient, models::GetVpcsVpcIDAddressPrefixesOKBodyAddressPrefixes> command{
      .args = {1, msg::kVpcIdIsRequiredCapital},
      .progress = {msg::kListingAddressPrefixes, {{"VPCID", coloredArg(0)}}},
      .call = [](VPCClient& c, const Call& in) { return c.ListPrefixes(in.arg(0)); },
  };
  return command.run(call);
}

// The single address-prefix actions: nothing printed, nothing sent.
Error doNothing(const Call&) { return nullptr; }

}  // namespace

// GetAddressPrefix, CreateAddressPrefix, SetAddressPrefix and DeleteAddressPrefix all route to
// doNothing. ListAddressPrefixes is the only prefix action that makes a request.
Family vpcsFamily() {
  return commandFamily("Vpcs", {
                                   {"List", &list},
                                   {"Get", &get},
                                   {"Create", &create},
                                   {"Delete", &remove},
                                   {"Set", &update},
                                   {"SetDefaultACL", &setDefaultACL},
                                   {"ListAddressPrefixes", &listAddressPrefixes},
                                   {"GetAddressPrefix", &doNothing},
                                   {"CreateAddressPrefix", &doNothing},
                                   {"SetAddressPrefix", &doNothing},
                                   {"DeleteAddressPrefix", &doNothing},
                               });
}

}  // namespace strato::plugin::commands::network
