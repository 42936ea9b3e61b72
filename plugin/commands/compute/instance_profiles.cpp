// The instance profiles of the region: the list and one profile by name.
#include "clients/compute/instance_client.h"
#include "plugin/commands/compute/instance_commands.h"
#include "plugin/commands/compute/machine_commands.h"

namespace strato::plugin::commands::compute {

using clients::compute::InstanceClient;

Error instanceListProfiles(const Call& call) {
  static const auto command = machineListProfiles<InstanceClient>();
  return command.run(call);
}

Error instanceGetProfile(const Call& call) {
  static const auto command = machineGetProfile<InstanceClient>();
  return command.run(call);
}

}  // namespace strato::plugin::commands::compute
