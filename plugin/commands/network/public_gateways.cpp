/*
 * Implements the public gateway actions. Each handler builds one static Command from a client
 * call, a progress message with its placeholders and a printer, then runs it on the incoming Call.
 * The list and the detail share cell definitions: listCells builds the table columns with the
 * short link form, and detailCells copies some of those cells by heading and replaces the link
 * cells with the long form. publicGatewaysFamily exposes the five handlers under their action
 * names. Every Command and cell table is a function-local static, so it is built on first use and
 * reused by every later invocation.
 */
#include "plugin/commands/network/public_gateways.h"

#include "clients/network/public_gateway_client.h"
#include "plugin/commands/network/network.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::network {

namespace {

namespace msg = i18n::msg;
namespace models = api::models;
using clients::network::PublicGatewayClient;
using models::PublicGateway;
using utils::HumanizeDateTime;
using utils::HumanizeID;
using utils::HumanizeIDHelper;
using utils::HumanizeTags;

// The bound floating IP: its address, then its ID in parentheses.
std::string floatingIP(const PublicGateway& g, bool shortForm) {
  // An absent floating IP shows as a dash. Otherwise shortForm chooses between the compact list
  // form and the full detail form of the same ID and address.
  return g.FloatingIP ? HumanizeIDHelper(g.FloatingIP->ID, g.FloatingIP->Address, shortForm) : std::string("-");
}

// The table is a function-local static returned by reference. It therefore exists before
// detailCells first copies from it, whichever command runs first.
const Cells<PublicGateway>& listCells() {
  static const Cells<PublicGateway> cells{
      {msg::kHeadingID, [](const PublicGateway& g) { return g.ID; }},
      {msg::kHeadingName, [](const PublicGateway& g) { return g.Name; }},
      {msg::kHeadingVPC, [](const PublicGateway& g) { return HumanizeID(g.Vpc, true); }},
      {msg::kHeadingZone, [](const PublicGateway& g) { return zoneName(g.Zone); }},
      {msg::kHeadingFloatingIP, [](const PublicGateway& g) { return floatingIP(g, true); }},
      {msg::kHeadingCreated, [](const PublicGateway& g) { return HumanizeDateTime(g.CreatedAt); }},
      {msg::kHeadingStatus, [](const PublicGateway& g) { return g.Status; }},
      {msg::kHeadingResourceGroup, [](const PublicGateway& g) { return HumanizeID(g.ResourceGroup, true); }},
      {msg::kHeadingTags, [](const PublicGateway& g) { return HumanizeTags(g.Tags); }},
  };
  return cells;
}

// The detail shows the links in the long form, in an order of its own.
const Cells<PublicGateway>& detailCells() {
  // Copies the list's cell under the given heading. This makes the ID, name, status, creation,
  // zone and tag rows format exactly like the list columns, and a change to one of those list
  // cells carries over to the detail.
  auto same = [](std::string_view heading) { return cellUnder(listCells(), heading); };
  static const Cells<PublicGateway> cells{
      same(msg::kHeadingID),
      same(msg::kHeadingName),
      {msg::kHeadingFloatingIP, [](const PublicGateway& g) { return floatingIP(g, false); }},
      same(msg::kHeadingStatus),
      same(msg::kHeadingCreated),
      same(msg::kHeadingZone),
      {msg::kHeadingVPC, [](const PublicGateway& g) { return HumanizeID(g.Vpc, false); }},
      {msg::kHeadingResourceGroup, [](const PublicGateway& g) { return HumanizeID(g.ResourceGroup, false); }},
      same(msg::kHeadingTags),
  };
  return cells;
}

// The tag option is the only filter handed to the client.
Error list(const Call& call) {
  static const Command<PublicGatewayClient, models::GetPublicGatewaysOKBodyPublicGateways> command{
      .progress = {msg::kListingPublicGateways, {}},
      .call = [](PublicGatewayClient& c, const Call& in) { return c.ListWithFilter(in.c.String("tag")); },
      .print = listPrinter<PublicGateway, models::GetPublicGatewaysOKBodyPublicGateways>(listCells()),
  };
  return command.run(call);
}

// One positional argument, the gateway ID, which also fills the PublicGatewayID placeholder of the
// progress message.
Error get(const Call& call) {
  static const Command<PublicGatewayClient, PublicGateway> command{
      .args = {1, msg::kPublicGatewayIdIsRequired},
      .progress = {msg::kGettingPublicGateway, {{"PublicGatewayID", arg(0)}}},
      .call = [](PublicGatewayClient& c, const Call& in) { return c.Get(in.arg(0)); },
      .print = detailPrinter(detailCells()),
  };
  return command.run(call);
}

// The command has no `json` option: the progress line and the table always.
Error create(const Call& call) {
  static const Command<PublicGatewayClient, PublicGateway> command{
      .args = {3, msg::kMissingParametersCheckHelp},
      .progress = {msg::kCreatingPublicGateway, {{"PublicGatewayName", arg(0)}, {"ResourceGroup", resourceGroup()}}},
      .alwaysProgress = true,
      .call =
          [](PublicGatewayClient& c, const Call& in) {
            // The positional arguments come in the order arg(0), arg(1), arg(2), but the client
            // receives arg(2) before arg(1). Reordering them here changes which value the service
            // gets in which slot. The floating-ip option is forwarded even when it is empty.
            return c.Create(in.arg(0), in.arg(2), in.arg(1), in.c.String("floating-ip"));
          },
      .print = detailPrinter(detailCells()),
  };
  return command.run(call);
}

// The client's Delete yields only an error, so it is paired with an empty Nothing result to fit
// the Command's result-and-error shape. The progress line shows the ID colored, while the
// confirmation and done messages use the plain argument.
Error remove(const Call& call) {
  static const Command<PublicGatewayClient, Nothing> command{
      .args = {1, msg::kPublicGatewayIdIsRequired},
      .progress = {msg::kDeletingPublicGateway, {{"PublicGatewayID", coloredArg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kDeletePublicGatewayQuestion, {{"PublicGatewayID", arg(0)}}},
      .call = [](PublicGatewayClient& c, const Call& in) { return std::pair{Nothing{}, c.Delete(in.arg(0))}; },
      .done = Done{{msg::kPublicGatewayDeleted, {{"PublicGatewayID", arg(0)}}}},
  };
  return command.run(call);
}

// Only renaming is offered. The name option is required before any request is made, and it is the
// only value sent besides the ID.
Error update(const Call& call) {
  static const Command<PublicGatewayClient, PublicGateway> command{
      .args = {1, msg::kPublicGatewayIdIsRequired},
      .check = required("name", msg::kPublicGatewayNameIsRequired),
      .progress = {msg::kUpdatingPublicGateway, {{"PublicGatewayID", arg(0)}}},
      .call = [](PublicGatewayClient& c, const Call& in) { return c.Update(in.arg(0), in.c.String("name")); },
      .print = detailPrinter(detailCells()),
  };
  return command.run(call);
}

}  // namespace

// Delete is routed to remove, since a function cannot be named with the keyword delete, and Set is
// routed to update.
Family publicGatewaysFamily() {
  return commandFamily("Publicgateways", {
                                             {"List", &list},
                                             {"Get", &get},
                                             {"Create", &create},
                                             {"Delete", &remove},
                                             {"Set", &update},
                                         });
}

}  // namespace strato::plugin::commands::network
