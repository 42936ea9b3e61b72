// The instance life cycle: list, detail, creation, update and deletion, and
// the family's registration.
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clients/compute/instance_client.h"
#include "plugin/commands/network/interface_printers.h"
#include "plugin/commands/compute/instance_part_commands.h"
#include "plugin/commands/compute/instance_printers.h"
#include "plugin/commands/compute/instances.h"
#include "plugin/commands/compute/machine_commands.h"

namespace strato::plugin::commands::compute {

namespace models = ::strato::api::models;
using clients::compute::InstanceClient;
using utils::CommaSeparated;

namespace {

void printOne(const Call& in, const models::Instance& instance) { printInstance(in.ui, instance); }

// --- Creation --------------------------------------------------------------------

// The creation request from the command line, or the first refusal in the
// order the checks run: port speed, zone, VPC, boot volume against image.
// The argument count is checked before.
std::pair<models::PostInstancesParamsBody, std::optional<Refusal>> creationBody(const Call& in) {
  using Body = models::PostInstancesParamsBody;
  const auto& c = in.c;
  std::string generation = c.String("generation");
  std::string bootVolume = c.String("boot-volume");
  auto volumes = CommaSeparated(c.String("volumes"));
  std::string image = c.String("image");
  auto portSpeed = newPortSpeed(in.arg(5));
  if (!portSpeed) return {{}, Refusal{std::string(msg::kPortSpeedNumber), true}};
  auto securityGroups = CommaSeparated(c.String("security-groups"));
  auto keys = CommaSeparated(c.String("keys"));
  std::string userData = c.String("user-data");
  std::string resourceGroupID = in.context.CurrentResourceGroup().GUID;

  Body body;
  body.Name = in.arg(0);
  std::string zone = in.arg(2);
  if (zone.empty()) return {{}, Refusal{"Zone name is required", false}};
  body.Zone.emplace().Name = zone;
  std::string vpc = in.arg(1);
  if (vpc.empty()) return {{}, Refusal{"VPC ID is required", false}};
  body.Vpc.emplace().ID = vpc;
  body.Generation = generation;
  if (!bootVolume.empty()) {
    if (!image.empty()) return {{}, Refusal{"Only one of boot volume or image can be specified", false}};
    body.BootVolumeAttachment.emplace().Volume.emplace().ID = bootVolume;
  }
  for (const auto& id : volumes) body.VolumeAttachments.emplace_back().emplace().Volume.emplace().ID = id;
  if (!image.empty()) body.Image.emplace().ID = image;
  auto& primary = body.PrimaryNetworkInterface.emplace();
  primary.Name = "primary";
  primary.PortSpeed = *portSpeed;
  for (const auto& id : securityGroups) primary.SecurityGroups.emplace_back().emplace().ID = id;
  primary.Subnet.emplace().ID = in.arg(4);
  for (const auto& id : keys) body.Keys.emplace_back().emplace().ID = id;
  body.Profile.emplace().Name = in.arg(3);
  body.Flavor.emplace().Name = in.arg(3);
  body.UserData = userData;
  if (!resourceGroupID.empty()) body.ResourceGroup.emplace().ID = resourceGroupID;
  return {std::move(body), std::nullopt};
}

Error checkCreation(const Call& in) { return reportRefusal(in, creationBody(in).second); }

Error instanceCreate(const Call& call) {
  static const Command<InstanceClient, models::Instance> command{
      .args = {6, msg::kMissingRequiredParameters},
      .check = checkCreation,
      .progress = {msg::kCreatingInstance, {{"InstanceName", coloredArg(0)}, {"ResourceGroup", resourceGroup()}}},
      .call = [](InstanceClient& c, const Call& in) { return c.Create(creationBody(in).first); },
      .print = printOne,
  };
  return command.run(call);
}

// The instances' words and tables: the profile (else the flavor) beside
// the generation, the network commands' interface tables, and a question
// before stop, reboot and reset.
struct InstanceFamily {
  using Client = InstanceClient;

  static const MachineWords& words() {
    static const MachineWords words{
        .idField = "InstanceID",
        .idRequired = msg::kInstanceIDRequired,
        .idAndActionRequired = msg::kInstanceAndActionIDRequired,
        .idAndInterfaceRequired = msg::kNicInstanceAndInterfaceIdRequired,
        .idAndNicRequired = msg::kNicFipInstanceAndNicIdRequired,
        .idNicAndAddressRequired = msg::kNicFipAddressRequired,
        .idAndAttachmentRequired = msg::kVolAttInstanceAndAttachmentIdRequired,
        .listing = msg::kListingInstances,
        .getting = msg::kGettingInstance,
        .updating = msg::kUpdatingInstance,
        .deleteQuestion = msg::kDeleteInstanceQuestion,
        .deleting = msg::kDeletingInstance,
        .deleted = msg::kInstanceDeleted,
        .creatingAction = msg::kCreatingAction,
        .listingActions = msg::kListingActions,
        .gettingAction = msg::kGettingAction,
        .deletingAction = msg::kDeletingAction,
        .nicListing = msg::kNicListing,
        .nicGetting = msg::kNicGetting,
        .nicUpdating = msg::kNicUpdating,
        .nicDeleting = msg::kNicDeleting,
        .fipListing = msg::kNicFipListing,
        .fipGetting = msg::kNicFipGetting,
        .fipAdding = msg::kNicFipCreating,
        .fipDeleting = msg::kNicFipDeleting,
        .volListing = msg::kVolAttListing,
        .volGetting = msg::kVolAttGetting,
        .volUpdating = msg::kVolAttUpdating,
        .volDeleting = msg::kVolAttDeleting,
    };
    return words;
  }
  static void printList(const Call& in, const Client::Records& instances) {
    commands::printList<models::Instance>(in.ui, instanceListCells<models::Instance>(), instances);
  }
  static void print(const Call& in, const models::Instance& instance) { printOne(in, instance); }
  static void printInterfaces(const Call& in, const Client::Interfaces& nics) { network::PrintInterfaces(in, nics); }
  static void printInterface(const Call& in, const Client::Interface& nic) { network::PrintInterface(in, nic); }
  // The question of a power action, asked before the login is looked at and
  // never translated: "stop server instance: X?". Declining ends with status 2.
  // An identifier that names no resource is refused before the question, as
  // a deletion refuses it.
  static std::function<Error(const Call&)> powerCheck(std::string_view type) {
    if (type == "start") return nullptr;
    return [type](const Call& in) {
      if (Error e = frame::refuseUnusableIdentifiers(in)) return e;
      return utils::PromptDelete(in.c, std::string(type) + " server instance: " + in.arg(0) + "?", in.ui);
    };
  }
};

}  // namespace

Family instancesFamily() {
  return machineFamily<InstanceFamily>(
      "Instances", {&instanceCreate, &instanceCreateInterface, &instanceCreateVolAttachment});
}

}  // namespace strato::plugin::commands::compute
