// A new volume attachment of an instance: the link through which a storage
// volume is attached to it.
#include "clients/compute/instance_client.h"
#include "plugin/commands/compute/instance_part_commands.h"
#include "plugin/commands/compute/machine_commands.h"
#include "plugin/i18n/messages.h"

namespace strato::plugin::commands::compute {

namespace msg = i18n::msg;
using clients::compute::InstanceClient;

Error instanceCreateVolAttachment(const Call& call) {
  // NAME INSTANCE_ID VOLUME_ID, in the targeted resource group.
  static const Command<InstanceClient, InstanceClient::Attachment> command{
      .args = {3, msg::kVolAttMissingParameters},
      .progress = {msg::kVolAttCreating, {{"Name", coloredArg(0)}, {"InstanceID", coloredArg(1)}}},
      .call =
          [](InstanceClient& c, const Call& in) {
            return c.AttachVolume(in.arg(1), in.arg(2), in.arg(0), in.context.CurrentResourceGroup().GUID, {});
          },
      .print = printMachineVolAttachment<InstanceClient>,
  };
  return command.run(call);
}

}  // namespace strato::plugin::commands::compute
