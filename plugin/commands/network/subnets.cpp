/*
 * Implements the subnet actions: listing, showing, creating, renaming and deleting subnets, plus
 * attaching a public gateway or a network ACL. Each handler runs one static Command built from a
 * SubnetClient call, a progress message and a printer. The list and detail tables share cell
 * definitions, with detailCells copying some list cells by heading. One Update call serves the
 * rename and both attach actions, each filling a different slot, while the two detach actions fail
 * at once with a fixed English message.
 */
#include "plugin/commands/network/subnets.h"

#include "clients/network/subnet_client.h"
#include "plugin/commands/network/network.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::network {

namespace {

namespace msg = i18n::msg;
namespace models = api::models;
using clients::network::SubnetClient;
using models::Subnet;
using utils::HumanizeDateTime;
using utils::HumanizeID;
using utils::HumanizeTags;
using utils::Itoa;

// Shown, untranslated, by the detach commands.
constexpr std::string_view kNotSupported = "Service does not support this function yet.";

// Both address blocks: the IPv4 block and a blank when there is one, then
// the IPv6 block.
std::string blocks(const Subnet& s) {
  std::string out;
  if (!s.IPV4CidrBlock.empty()) out += s.IPV4CidrBlock + " ";
  out += s.IPV6CidrBlock;
  return out;
}

// This is a function-local static, so detailCells can copy from it on first use. The Addresses
// column joins the available and total IPv4 counts; for example, 251 and 256 give "251/256". The
// generation and the zone go through their own helpers.
const Cells<Subnet>& listCells() {
  static const Cells<Subnet> cells{
      {msg::kHeadingID, [](const Subnet& s) { return s.ID; }},
      {msg::kHeadingName, [](const Subnet& s) { return s.Name; }},
      {msg::kHeadingIPvAny, [](const Subnet& s) { return s.IPVersion; }},
      {msg::kHeadingSubnetCIDR, blocks},
      {msg::kHeadingAddresses,
       [](const Subnet& s) { return Itoa(s.AvailableIPV4AddressCount) + "/" + Itoa(s.TotalIPV4AddressCount); }},
      {msg::kHeadingGen, [](const Subnet& s) { return utils::OrDash(s.Generation); }},
      {msg::kHeadingACL, [](const Subnet& s) { return HumanizeID(s.NetworkACL, true); }},
      {msg::kHeadingGateway, [](const Subnet& s) { return HumanizeID(s.PublicGateway, true); }},
      {msg::kHeadingCreated, [](const Subnet& s) { return HumanizeDateTime(s.CreatedAt); }},
      {msg::kHeadingStatus, [](const Subnet& s) { return s.Status; }},
      {msg::kHeadingVPC, [](const Subnet& s) { return HumanizeID(s.Vpc, true); }},
      {msg::kHeadingZone, [](const Subnet& s) { return zoneName(s.Zone); }},
      {msg::kHeadingResourceGroup, [](const Subnet& s) { return HumanizeID(s.ResourceGroup, true); }},
      {msg::kHeadingTags, [](const Subnet& s) { return HumanizeTags(s.Tags); }},
  };
  return cells;
}

// The detail splits the address blocks and counts into rows of their own,
// shows the links in the long form and Zone before VPC (the list VPC before
// Zone).
const Cells<Subnet>& detailCells() {
  // Copies the list cell under a heading, so those rows match the list columns exactly.
  auto same = [](std::string_view heading) { return cellUnder(listCells(), heading); };
  // Here the IPv4 and IPv6 blocks each get their own row through OrDash, instead of the list's
  // joined column, and the two counts are split as well.
  static const Cells<Subnet> cells{
      same(msg::kHeadingID),
      same(msg::kHeadingName),
      same(msg::kHeadingIPvAny),
      {msg::kHeadingIPv4CIDR, [](const Subnet& s) { return utils::OrDash(s.IPV4CidrBlock); }},
      {msg::kHeadingIPv6CIDR, [](const Subnet& s) { return utils::OrDash(s.IPV6CidrBlock); }},
      {msg::kHeadingAddrAvailable, [](const Subnet& s) { return Itoa(s.AvailableIPV4AddressCount); }},
      {msg::kHeadingAddrTotal, [](const Subnet& s) { return Itoa(s.TotalIPV4AddressCount); }},
      same(msg::kHeadingGen),
      {msg::kHeadingACL, [](const Subnet& s) { return HumanizeID(s.NetworkACL, false); }},
      {msg::kHeadingGateway, [](const Subnet& s) { return HumanizeID(s.PublicGateway, false); }},
      same(msg::kHeadingCreated),
      same(msg::kHeadingStatus),
      same(msg::kHeadingZone),
      {msg::kHeadingVPC, [](const Subnet& s) { return HumanizeID(s.Vpc, false); }},
      {msg::kHeadingResourceGroup, [](const Subnet& s) { return HumanizeID(s.ResourceGroup, false); }},
      same(msg::kHeadingTags),
  };
  return cells;
}

Error list(const Call& call) {
  static const Command<SubnetClient, models::GetSubnetsOKBodySubnets> command{
      .progress = {msg::kListingSubnets, {}},
      .call =
          [](SubnetClient& c, const Call& in) {
            // The tag, zone, vpc, network-acl and resource-group options go to the client, in that
            // order, as filters.
            return c.ListWithFilter(in.c.String("tag"), in.c.String("zone"), in.c.String("vpc"),
                                    in.c.String("network-acl"), in.c.String("resource-group"));
          },
      .print = listPrinter<Subnet, models::GetSubnetsOKBodySubnets>(listCells()),
  };
  return command.run(call);
}

// One argument, the subnet ID, used for the progress placeholder and the request.
Error get(const Call& call) {
  static const Command<SubnetClient, Subnet> command{
      .args = {1, msg::kSubnetIdIsRequired},
      .progress = {msg::kGettingSubnet, {{"SubnetID", arg(0)}}},
      .call = [](SubnetClient& c, const Call& in) { return c.Get(in.arg(0)); },
      .print = detailPrinter(detailCells()),
  };
  return command.run(call);
}

// SUBNET_NAME VPC_ID ZONE, with exactly one of a CIDR block and an address count.
Error create(const Call& call) {
  static const Command<SubnetClient, Subnet> command{
      .args = {3, msg::kMissingParametersCheckCommandHelp},
      .check =
          [](const Call& in) {
            // Exactly one of the CIDR block and the address count must be given. A count of 0
            // counts as absent, so passing ipv4_address_count 0 with no CIDR block fails just like
            // passing neither.
            return exactlyOneOf(in, "ipv4_cidr_block", !in.c.String("ipv4_cidr_block").empty(),
                                "ipv4_address_count", in.c.Int64("ipv4_address_count") != 0);
          },
      .progress = {msg::kCreatingSubnet, {{"SubnetName", arg(0)}, {"ResourceGroup", resourceGroup()}}},
      .call =
          [](SubnetClient& c, const Call& in) {
            // The positional order is name, VPC, zone, but the client takes arg(2), the zone,
            // before arg(1), the VPC. Both the CIDR block and the count are always sent; the check
            // above leaves only one of them set.
            return c.Create(in.arg(0), in.arg(2), in.arg(1), in.c.String("network-acl"),
                            in.c.String("public-gateway"), in.c.String("generation"), targetedResourceGroupID(in),
                            in.c.String("ipv4_cidr_block"), in.c.Int64("ipv4_address_count"));
          },
      .print = detailPrinter(detailCells()),
  };
  return command.run(call);
}

Error remove(const Call& call) {
  static const Command<SubnetClient, Nothing> command{
      .args = {1, msg::kSubnetIdIsRequired},
      .progress = {msg::kDeletingSubnet, {{"SubnetID", arg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kDeleteSubnetQuestion, {{"SubnetID", arg(0)}}},
      .call = [](SubnetClient& c, const Call& in) { return std::pair{Nothing{}, c.Delete(in.arg(0))}; },
      .done = Done{{msg::kSubnetDeleted, {{"SubnetID", arg(0)}}}},
  };
  return command.run(call);
}

Error update(const Call& call) {
  static const Command<SubnetClient, Subnet> command{
      .args = {1, msg::kSubnetIdIsRequired},
      .check = required("name", msg::kPleasePassAtleastOneOfTheFlags),
      .progress = {msg::kUpdatingSubnet, {{"SubnetID", arg(0)}}},
      .call = [](SubnetClient& c, const Call& in) { return c.Update(in.arg(0), in.c.String("name"), "", ""); },
      .print = detailPrinter(detailCells()),
  };
  return command.run(call);
}

Error attachGateway(const Call& call) {
  static const Command<SubnetClient, Subnet> command{
      .args = {2, msg::kSubnetIdAndPublicGatewayIdAreRequired},
      .progress = {msg::kAttachingGateway, {{"GatewayID", arg(1)}, {"SubnetID", arg(0)}}},
      .call = [](SubnetClient& c, const Call& in) { return c.Update(in.arg(0), "", "", in.arg(1)); },
      .print = detailPrinter(detailCells()),
  };
  return command.run(call);
}

Error attachACL(const Call& call) {
  static const Command<SubnetClient, Subnet> command{
      .args = {2, msg::kSubnetIdAndAclIdAreRequired},
      .progress = {msg::kAttachingNetworkAcl, {{"NetworkACLID", arg(1)}, {"SubnetID", arg(0)}}},
      .call = [](SubnetClient& c, const Call& in) { return c.Update(in.arg(0), "", in.arg(1), ""); },
      .print = detailPrinter(detailCells()),
  };
  return command.run(call);
}

// Whatever the command line: no token check, no request.
Error notSupported(const Call& in) { return utils::FailWithError(kNotSupported, in.ui); }

}  // namespace

// ClearPubGW and ClearACL both map to notSupported, which fails without checking arguments.
Family subnetsFamily() {
  return commandFamily("Subnets", {
                                      {"List", &list},
                                      {"Get", &get},
                                      {"Create", &create},
                                      {"Delete", &remove},
                                      {"Set", &update},
                                      {"SetPubGW", &attachGateway},
                                      {"ClearPubGW", &notSupported},
                                      {"SetACL", &attachACL},
                                      {"ClearACL", &notSupported},
                                  });
}

}  // namespace strato::plugin::commands::network
