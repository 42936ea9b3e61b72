/*
 * Defines the FloatingIPs family over FloatingIPClient: list, get, reserve, release and update,
 * bound to the action names List, Get, Create, Delete and Set. Each command is a function-local
 * static Command descriptor whose run performs the shared frame steps. The list and detail tables
 * share cells: detailCells copies most rows from listCells by heading through cellUnder. It
 * replaces the target-kind, target-address and resource-group rows. FloatingIPs::PrintList and
 * FloatingIPs::Print expose the two tables to callers.
 */
#include "plugin/commands/network/floating_ips.h"

#include "clients/network/floating_ip_client.h"
#include "plugin/commands/network/network.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::network {

namespace {

namespace msg = i18n::msg;
namespace models = api::models;
using clients::network::FloatingIPClient;
using models::FloatingIP;
using utils::HumanizeDateTime;
using utils::HumanizeID;
using utils::HumanizeIDHelper;
using utils::HumanizeTags;

// The bound resource, short form in both tables.
std::string target(const FloatingIP& ip) {
  // Passes the target's ID and name with true to HumanizeIDHelper; an unbound address shows "-".
  return ip.Target ? HumanizeIDHelper(ip.Target->ID, ip.Target->Name, true) : std::string("-");
}

// A target with an IPv4 address is a network interface, one without a gateway.
std::string targetKind(const FloatingIP& ip) { return ip.Target->PrimaryIPV4Address.empty() ? "gw" : "intf"; }

const Cells<FloatingIP>& listCells() {
  static const Cells<FloatingIP> cells{
      {msg::kHeadingID, [](const FloatingIP& ip) { return ip.ID; }},
      {msg::kHeadingAddress, [](const FloatingIP& ip) { return ip.Address; }},
      {msg::kHeadingName, [](const FloatingIP& ip) { return ip.Name; }},
      {msg::kHeadingTarget, target},
      {msg::kHeadingTargetType,
       [](const FloatingIP& ip) -> std::string {
         // targetKind reads Target without a check, so this null test must come first.
         if (!ip.Target) return "-";
         if (ip.Target->PrimaryIPV4Address.empty()) return targetKind(ip);
         return targetKind(ip) + " (" + ip.Target->PrimaryIPV4Address + ")";
       }},
      {msg::kHeadingCreated, [](const FloatingIP& ip) { return HumanizeDateTime(ip.CreatedAt); }},
      {msg::kHeadingStatus, [](const FloatingIP& ip) { return ip.Status; }},
      {msg::kHeadingZone, [](const FloatingIP& ip) { return zoneName(ip.Zone); }},
      {msg::kHeadingResourceGroup, [](const FloatingIP& ip) { return HumanizeID(ip.ResourceGroup, true); }},
      {msg::kHeadingTags, [](const FloatingIP& ip) { return HumanizeTags(ip.Tags); }},
  };
  return cells;
}

// The detail names the kind of target and its address in rows of their own,
// and the resource group in the long form.
const Cells<FloatingIP>& detailCells() {
  // Looks a list cell up by its heading, so a detail row built this way shows exactly what the
  // list column shows.
  auto same = [](std::string_view heading) { return cellUnder(listCells(), heading); };
  static const Cells<FloatingIP> cells{
      same(msg::kHeadingID),
      same(msg::kHeadingAddress),
      same(msg::kHeadingName),
      same(msg::kHeadingTarget),
      {msg::kHeadingTargetType,
       [](const FloatingIP& ip) -> std::string { return ip.Target ? targetKind(ip) : "-"; }},
      {msg::kHeadingTargetIP,
       [](const FloatingIP& ip) -> std::string {
         // An unbound address gets an empty cell here rather than "-", while a bound target's
         // address goes through OrDash.
         if (!ip.Target) return "";
         return utils::OrDash(ip.Target->PrimaryIPV4Address);
       }},
      same(msg::kHeadingCreated),
      same(msg::kHeadingStatus),
      same(msg::kHeadingZone),
      {msg::kHeadingResourceGroup, [](const FloatingIP& ip) { return HumanizeID(ip.ResourceGroup, false); }},
      same(msg::kHeadingTags),
  };
  return cells;
}

Error list(const Call& call) {
  static const Command<FloatingIPClient, models::GetFloatingIpsOKBodyFloatingIps> command{
      .progress = {msg::kListingFloatingIps, {}},
      .call =
          [](FloatingIPClient& c, const Call& in) {
            // There is no args entry, so extra arguments are not refused; the tag, zone and
            // resource-group option values are passed as typed, empty ones included.
            return c.ListWithFilter(in.c.String("tag"), in.c.String("zone"), in.c.String("resource-group"));
          },
      .print = FloatingIPs::PrintList,
  };
  return command.run(call);
}

Error get(const Call& call) {
  static const Command<FloatingIPClient, FloatingIP> command{
      .args = {1, msg::kFloatingipIdIsRequired},
      .progress = {msg::kGettingFloatingIp, {{"FloatingIPID", arg(0)}}},
      .call = [](FloatingIPClient& c, const Call& in) { return c.Get(in.arg(0)); },
      .print = FloatingIPs::Print,
  };
  return command.run(call);
}

// Bound to "Create". The check runs before the client is opened, and exactlyOneOf is told whether
// each of zone and nic is non-empty.
Error reserve(const Call& call) {
  static const Command<FloatingIPClient, FloatingIP> command{
      .args = {1, msg::kFloatingIpNameIsRequired},
      .check =
          [](const Call& in) {
            return exactlyOneOf(in, "zone", !in.c.String("zone").empty(), "nic", !in.c.String("nic").empty());
          },
      .progress = {msg::kCreatingFloatingIp, {{"FloatingIPName", arg(0)}, {"ResourceGroup", resourceGroup()}}},
      .call =
          [](FloatingIPClient& c, const Call& in) {
            // The resource group sent is the targeted group's ID, while the progress line shows
            // its name.
            return c.Create(in.arg(0), in.c.String("zone"), targetedResourceGroupID(in), in.c.String("nic"));
          },
      .print = FloatingIPs::Print,
  };
  return command.run(call);
}

// Because confirm is set, run first refuses empty, "." and ".." identifiers, then opens the client
// and asks the question. It says the progress line even under json, because alwaysProgress is set.
// With done set, success prints OK and the deleted line instead of a table.
Error release(const Call& call) {
  static const Command<FloatingIPClient, Nothing> command{
      .args = {1, msg::kFloatingipAddressIsRequired},
      .progress = {msg::kDeletingFloatingIp, {{"FloatingIPID", coloredArg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kDeleteFloatingIpQuestion, {{"FloatingIPID", arg(0)}}},
      .call = [](FloatingIPClient& c, const Call& in) { return std::pair{Nothing{}, c.Delete(in.arg(0))}; },
      .done = Done{{msg::kFloatingIpDeleted, {{"FloatingIPID", arg(0)}}}},
  };
  return command.run(call);
}

Error update(const Call& call) {
  static const Command<FloatingIPClient, FloatingIP> command{
      .args = {1, msg::kFloatingipIdIsRequired},
      .check =
          [](const Call& in) -> Error {
            // The command fails before the client opens only when both are empty; giving just one
            // sends the other to Update as an empty string.
            if (in.c.String("name").empty() && in.c.String("nic").empty()) {
              return frame::fail(in, msg::kPleasePassAtleastOneOfTheFlags);
            }
            return nullptr;
          },
      .progress = {msg::kUpdatingFloatingIp, {{"FloatingIPID", arg(0)}}},
      .call =
          [](FloatingIPClient& c, const Call& in) {
            return c.Update(in.arg(0), in.c.String("name"), in.c.String("nic"));
          },
      .print = FloatingIPs::Print,
  };
  return command.run(call);
}

}  // namespace

// printList treats each absent entry in the span as a row of "-" in every column.
void FloatingIPs::PrintList(const Call& in, std::span<const std::optional<FloatingIP>> ips) {
  printList<FloatingIP>(in.ui, listCells(), ips);
}

void FloatingIPs::Print(const Call& in, const FloatingIP& ip) { printDetail(in.ui, detailCells(), ip); }

// The keys are the action table's method names; the functions behind Create, Delete and Set are
// named reserve, release and update.
Family floatingIPsFamily() {
  return commandFamily("FloatingIPs", {
                                          {"List", &list},
                                          {"Get", &get},
                                          {"Create", &reserve},
                                          {"Delete", &release},
                                          {"Set", &update},
                                      });
}

}  // namespace strato::plugin::commands::network
