// The server-* commands: the instance commands' steps under the server
// family's words and tables, and the server creation from options.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/models/engine.h"
#include "clients/compute/server_client.h"
#include "plugin/commands/compute/machine_commands.h"
#include "plugin/commands/compute/servers.h"
#include "plugin/commands/network/interface_printers.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::compute {

namespace models = ::strato::api::models;
using clients::compute::ServerClient;

namespace {

void printServer(const Call& in, const models::Server& server) {
  printInstance(in.ui, server, MachineLayout::Server);
}

// The server commands show the interface's subnet under "Subnet".
void printInterface(const Call& in, const ServerClient::Interface& nic) {
  network::printInterfaceDetail(in, nic, msg::kHeadingSubnet);
}

// --- Creation --------------------------------------------------------------------

// Reads the JSON text of the option `name` into a record of its own.
template <class R>
std::optional<Refusal> decode(std::string_view name, const std::string& text, R& out) {
  if (Error e = models::fromJSON(out, text)) {
    return Refusal{"Error parsing `" + std::string(name) + "` json: " + e->message()};
  }
  return std::nullopt;
}

// The list of records read from every value of a repeated JSON option, in
// order; the first text that does not read refuses.
template <class List>
std::optional<Refusal> decodeEach(std::string_view name, const std::vector<std::string>& texts, List& out) {
  for (const auto& text : texts) {
    typename List::ElementRecord record;
    if (auto refusal = decode(name, text, record)) return refusal;
    out.emplace_back(std::move(record));
  }
  return std::nullopt;
}

// The creation request from the options, or the first refusal in the order
// the checks run: name, zone, VPC, boot volume, volumes, primary interface,
// further interfaces.
std::pair<models::PostServersParamsBody, std::optional<Refusal>> creationBody(const Call& in) {
  using Body = models::PostServersParamsBody;
  const auto& c = in.c;
  Body body;
  body.Name = c.String("name");
  if (body.Name.empty()) return {{}, Refusal{std::string(msg::kServerNameRequired), true}};
  std::string zone = c.String("zone");
  if (zone.empty()) return {{}, Refusal{"Zone name is required"}};
  body.Zone.emplace().Name = zone;
  std::string vpc = c.String("vpc");
  if (vpc.empty()) return {{}, Refusal{"VPC ID is required"}};
  body.Vpc.emplace().ID = vpc;
  body.Generation = c.String("generation");
  if (std::string type = c.String("type"); !type.empty()) body.Type = type;

  if (std::string boot = c.String("boot-volume"); !boot.empty()) {
    if (auto refusal = decode("boot-volume", boot, body.BootVolumeAttachment.emplace())) return {{}, refusal};
  }
  if (auto refusal = decodeEach("volumes", c.StringSlice("volumes"), body.VolumeAttachments)) return {{}, refusal};
  // The flavor's name is sent even when empty.
  body.Flavor.emplace().Name = c.String("flavor");
  if (std::string image = c.String("image"); !image.empty()) body.Image.emplace().ID = image;

  std::int64_t portSpeed = c.Int("port-speed");
  std::string subnet = c.String("subnet");
  auto securityGroups = c.StringSlice("security-groups");
  auto& primary = body.PrimaryNetworkInterface.emplace();
  if (std::string primaryJSON = c.String("prim-nic"); !primaryJSON.empty()) {
    if (portSpeed != 0 || !subnet.empty() || !securityGroups.empty()) {
      return {{}, Refusal{"prim-nic conflicts with port-speed, security-groups, subnet"}};
    }
    if (auto refusal = decode("prim-nic", primaryJSON, primary)) return {{}, refusal};
  } else {
    if (subnet.empty() || portSpeed == 0) return {{}, Refusal{"port-speed and subnet are required"}};
    primary.Subnet.emplace().ID = subnet;
    primary.PortSpeed = portSpeed;
    for (const auto& id : securityGroups) primary.SecurityGroups.emplace_back().emplace().ID = id;
  }
  if (auto refusal = decodeEach("nic", c.StringSlice("nic"), body.NetworkInterfaces)) return {{}, refusal};
  for (const auto& id : c.StringSlice("keys")) body.Keys.emplace_back().emplace().ID = id;
  if (std::string profile = c.String("profile"); !profile.empty()) body.Profile.emplace().Name = profile;
  body.UserData = c.String("user-data");
  if (std::string group = c.String("resource-group"); !group.empty()) body.ResourceGroup.emplace().ID = group;
  return {std::move(body), std::nullopt};
}

Error checkCreation(const Call& in) { return reportRefusal(in, creationBody(in).second); }

// --- The commands --------------------------------------------------------------------

Error serverCreate(const Call& call) {
  static const Command<ServerClient, models::Server> command{
      .check = checkCreation,
      .progress = {msg::kCreatingServer, {{"ServerName", coloredOption("name")}, {"ResourceGroup", resourceGroup()}}},
      .call = [](ServerClient& c, const Call& in) { return c.Create(creationBody(in).first); },
      .print = printServer,
  };
  return command.run(call);
}

// SERVER_ID with the interface's values as options, in the group the
// `resource-group` option names.
Error serverCreateInterface(const Call& call) {
  static const Command<ServerClient, ServerClient::Interface> command{
      .args = {1, msg::kServerIDRequired},
      .check = [](const Call& in) -> Error {
        // A speed that does not convert is refused, not sent as "not given".
        if (!changedPortSpeed(in.c.String("port-speed"))) return frame::fail(in, msg::kPortSpeedNumber);
        return nullptr;
      },
      .progress = {msg::kServerNicCreating,
                   {{"VnicName", coloredOption("name")}, {"ServerID", coloredArg(0)}, {"GroupName", resourceGroup()}}},
      .call = [](ServerClient& c, const Call& in) {
        return c.AddInterface(in.arg(0), in.c.String("name"), in.c.String("subnet"),
                              changedPortSpeed(in.c.String("port-speed")).value_or(0), in.c.String("ipv4"),
                              in.c.String("ipv6"), in.c.StringSlice("secondary-addresses"),
                              in.c.StringSlice("security-groups"), in.c.String("resource-group"), {});
      },
      .print = printInterface,
  };
  return command.run(call);
}

// SERVER_ID; the volume by `volumes`, the attachment's name by `name`, the
// group by `resource-group`.
Error serverCreateVolAttachment(const Call& call) {
  static const Command<ServerClient, ServerClient::Attachment> command{
      .args = {1, msg::kServerIDRequired},
      .progress = {msg::kServerVolAttaching, {{"Name", coloredOption("name")}, {"ServerID", coloredArg(0)}}},
      .call = [](ServerClient& c, const Call& in) {
        return c.AttachVolume(in.arg(0), in.c.String("volumes"), in.c.String("name"), in.c.String("resource-group"),
                              {});
      },
      .print = printMachineVolAttachment<ServerClient>,
  };
  return command.run(call);
}

// The servers' words and tables: the flavor before the generation and the
// profile before the status, the subnet of an interface under "Subnet", and
// power actions that ask nothing (a `force` option is accepted and changes
// nothing).
struct ServerFamily {
  using Client = ServerClient;

  static const MachineWords& words() {
    static const MachineWords words{
        .idField = "ServerID",
        .idRequired = msg::kServerIDRequired,
        .idAndActionRequired = msg::kServerAndActionIDRequired,
        .idAndInterfaceRequired = msg::kServerAndInterfaceIDRequired,
        .idAndNicRequired = msg::kServerAndNicIDRequired,
        .idNicAndAddressRequired = msg::kServerNicAndAddressRequired,
        .idAndAttachmentRequired = msg::kServerAndAttachmentIDRequired,
        .listing = msg::kListingServers,
        .getting = msg::kGettingServer,
        .updating = msg::kUpdatingServer,
        .deleteQuestion = msg::kDeleteServerQuestion,
        .deleting = msg::kDeletingServer,
        .deleted = msg::kServerDeleted,
        .creatingAction = msg::kServerCreatingAction,
        .listingActions = msg::kServerListingActions,
        .gettingAction = msg::kServerGettingAction,
        .deletingAction = msg::kServerDeletingAction,
        .nicListing = msg::kServerNicListing,
        .nicGetting = msg::kServerNicGetting,
        .nicUpdating = msg::kServerNicUpdating,
        .nicDeleting = msg::kServerNicDeleting,
        .fipListing = msg::kServerFipListing,
        .fipGetting = msg::kServerFipGetting,
        .fipAdding = msg::kServerFipAdding,
        .fipDeleting = msg::kServerFipDeleting,
        .volListing = msg::kServerVolListing,
        .volGetting = msg::kServerVolGetting,
        .volUpdating = msg::kServerVolUpdating,
        .volDeleting = msg::kServerVolDeleting,
    };
    return words;
  }
  static void printList(const Call& in, const Client::Records& servers) {
    commands::printList<models::Server>(in.ui, instanceListCells<models::Server, MachineLayout::Server>(), servers);
  }
  static void print(const Call& in, const models::Server& server) { printServer(in, server); }
  static void printInterfaces(const Call& in, const Client::Interfaces& nics) {
    network::printInterfaceList(in, nics, msg::kHeadingSubnet);
  }
  static void printInterface(const Call& in, const Client::Interface& nic) { compute::printInterface(in, nic); }
  static std::function<Error(const Call&)> powerCheck(std::string_view) { return nullptr; }
};

}  // namespace

Family serversFamily() {
  return machineFamily<ServerFamily>("Servers",
                                     {&serverCreate, &serverCreateInterface, &serverCreateVolAttachment});
}

}  // namespace strato::plugin::commands::compute
