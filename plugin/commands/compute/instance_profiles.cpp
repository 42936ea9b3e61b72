// The instance profiles of the region: the list and one profile by name.
#include "clients/compute/instance_client.h"
#include "plugin/commands/compute/instance_commands.h"
#include "plugin/commands/compute/instance_printers.h"

namespace strato::plugin::commands::compute {

namespace models = ::strato::api::models;
using clients::compute::InstanceClient;

Error instanceListProfiles(const Call& call) {
  static const Command<InstanceClient, models::GetInstanceProfilesOKBodyProfiles> command{
      .progress = {msg::kListingServerProfiles, {}},
      .call = [](InstanceClient& c, const Call&) { return c.ListProfiles(); },
      .print = listPrinter<models::InstanceProfile, models::GetInstanceProfilesOKBodyProfiles>(
          profileCells<models::InstanceProfile>()),
  };
  return command.run(call);
}

Error instanceGetProfile(const Call& call) {
  static const Command<InstanceClient, models::InstanceProfile> command{
      .args = {1, msg::kProfileNameRequired},
      .progress = {msg::kGettingServerProfile, {{"ProfileName", coloredArg(0)}}},
      .call = [](InstanceClient& c, const Call& in) { return c.GetProfile(in.arg(0)); },
      .print = [](const Call& in, const models::InstanceProfile& p) {
        printDetail(in.ui, profileCells<models::InstanceProfile>(), p);
      },
  };
  return command.run(call);
}

}  // namespace strato::plugin::commands::compute
