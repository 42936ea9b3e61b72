// Power actions (start, stop, reboot, reset) and the actions of an instance.
#include <string>
#include <string_view>

#include "clients/compute/instance_client.h"
#include "plugin/commands/compute/instance_commands.h"
#include "plugin/commands/compute/instance_printers.h"

namespace strato::plugin::commands::compute {

namespace models = ::strato::api::models;
using clients::compute::InstanceClient;
using sdk::terminal::EntityNameColor;

namespace {

void printAction(const Call& in, const models::InstanceAction& action) {
  printDetail(in.ui, actionDetailCells<models::InstanceAction>(), action);
}

// The question of a power action, asked before the login is looked at and
// never translated: "stop server instance: X?". Declining ends with status 2.
Error askPowerAction(const Call& in, std::string_view type) {
  return utils::PromptDelete(in.c, std::string(type) + " server instance: " + in.arg(0) + "?", in.ui);
}

// A command that creates the action `type` on the instance; stop, reboot and
// reset ask first.
Command<InstanceClient, models::InstanceAction> powerAction(std::string_view type, bool confirm) {
  return {
      .args = {1, msg::kInstanceIDRequired},
      .check = confirm ? std::function<Error(const Call&)>([type](const Call& in) { return askPowerAction(in, type); })
                       : nullptr,
      .progress = {msg::kCreatingAction,
                   {{"ActionName", [type](const Call&) { return EntityNameColor(type); }},
                    {"InstanceID", coloredArg(0)}}},
      .call = [type](InstanceClient& c, const Call& in) { return c.CreateAction(in.arg(0), std::string(type)); },
      .print = printAction,
  };
}

}  // namespace

Error instanceStart(const Call& call) {
  static const auto command = powerAction("start", false);
  return command.run(call);
}

Error instanceStop(const Call& call) {
  static const auto command = powerAction("stop", true);
  return command.run(call);
}

Error instanceReboot(const Call& call) {
  static const auto command = powerAction("reboot", true);
  return command.run(call);
}

Error instanceReset(const Call& call) {
  static const auto command = powerAction("reset", true);
  return command.run(call);
}

Error instanceListActions(const Call& call) {
  static const Command<InstanceClient, models::GetInstancesInstanceIDActionsOKBodyActions> command{
      .args = {1, msg::kInstanceIDRequired},
      .progress = {msg::kListingActions, {{"InstanceID", coloredArg(0)}}},
      .call = [](InstanceClient& c, const Call& in) { return c.ListActions(in.arg(0)); },
      .print = listPrinter<models::InstanceAction, models::GetInstancesInstanceIDActionsOKBodyActions>(
          actionListCells<models::InstanceAction>()),
  };
  return command.run(call);
}

Error instanceGetAction(const Call& call) {
  static const Command<InstanceClient, models::InstanceAction> command{
      .args = {2, msg::kInstanceAndActionIDRequired},
      .progress = {msg::kGettingAction, {{"ActionID", coloredArg(1)}, {"InstanceID", coloredArg(0)}}},
      .call = [](InstanceClient& c, const Call& in) { return c.GetAction(in.arg(0), in.arg(1)); },
      .print = printAction,
  };
  return command.run(call);
}

Error instanceDeleteAction(const Call& call) {
  // The command has no `force` option: the question is always asked.
  static const Command<InstanceClient, Nothing> command{
      .args = {2, msg::kInstanceAndActionIDRequired},
      .progress = {msg::kDeletingAction, {{"ActionID", coloredArg(1)}, {"InstanceID", coloredArg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kDeleteActionQuestion, {{"ActionID", arg(1)}}},
      .call = [](InstanceClient& c, const Call& in) {
        return std::pair{Nothing{}, c.DeleteAction(in.arg(0), in.arg(1))};
      },
      .done = Done{{msg::kActionDeleted, {{"ActionID", arg(1)}}}},
  };
  return command.run(call);
}

}  // namespace strato::plugin::commands::compute
