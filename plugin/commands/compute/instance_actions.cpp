// Power actions (start, stop, reboot, reset) and the actions of an instance.
#include <string>
#include <string_view>

#include "clients/compute/instance_client.h"
#include "plugin/commands/compute/instance_commands.h"
#include "plugin/commands/compute/machine_commands.h"

namespace strato::plugin::commands::compute {

namespace models = ::strato::api::models;
using clients::compute::InstanceClient;

namespace {

// The question of a power action, asked before the login is looked at and
// never translated: "stop server instance: X?". Declining ends with status 2.
std::function<Error(const Call&)> askPowerAction(std::string_view type) {
  return [type](const Call& in) {
    return utils::PromptDelete(in.c, std::string(type) + " server instance: " + in.arg(0) + "?", in.ui);
  };
}

}  // namespace

Error instanceStart(const Call& call) {
  static const auto command = machinePowerAction<InstanceClient>(instanceWords(), "start");
  return command.run(call);
}

Error instanceStop(const Call& call) {
  static const auto command = machinePowerAction<InstanceClient>(instanceWords(), "stop", askPowerAction("stop"));
  return command.run(call);
}

Error instanceReboot(const Call& call) {
  static const auto command = machinePowerAction<InstanceClient>(instanceWords(), "reboot", askPowerAction("reboot"));
  return command.run(call);
}

Error instanceReset(const Call& call) {
  static const auto command = machinePowerAction<InstanceClient>(instanceWords(), "reset", askPowerAction("reset"));
  return command.run(call);
}

Error instanceListActions(const Call& call) {
  static const auto command = machineListActions<InstanceClient>(instanceWords());
  return command.run(call);
}

Error instanceGetAction(const Call& call) {
  static const auto command = machineGetAction<InstanceClient>(instanceWords());
  return command.run(call);
}

Error instanceDeleteAction(const Call& call) {
  static const auto command = machineDeleteAction<InstanceClient>(instanceWords());
  return command.run(call);
}

}  // namespace strato::plugin::commands::compute
