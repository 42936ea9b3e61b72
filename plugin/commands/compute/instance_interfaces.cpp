// A new network interface of an instance, and the readings of the values
// the interface commands take.
#include "clients/compute/instance_client.h"
#include "plugin/cli/cli.h"
#include "plugin/commands/compute/instance_part_commands.h"
#include "plugin/commands/network/interface_printers.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::compute {

namespace {

namespace msg = i18n::msg;
namespace models = api::models;
using clients::compute::InstanceClient;

// Adapts the network package's interface printer to the descriptor's print slot.
void printInterface(const Call& in, const models::InstanceNetworkInterface& nic) { network::PrintInterface(in, nic); }

}  // namespace

// The syntax is fixed at Decimal, so a "0x" or leading "0" prefix is not read as another base.
std::optional<std::int64_t> newPortSpeed(std::string_view text) {
  return cli::parseInteger(text, nullptr, cli::IntegerSyntax::Decimal);
}

std::optional<std::int64_t> changedPortSpeed(std::string_view text) {
  // An empty text returns 0 before parsing, so an omitted speed on update never counts as a failed
  // reading.
  if (text.empty()) return 0;
  return cli::parseInteger(text, nullptr);
}

std::vector<std::string> commaPieces(const std::vector<std::string>& values) {
  std::vector<std::string> pieces;
  for (const auto& v : values) {
    // Each value is split on its own and its pieces appended, so the values "a,b" and "c" give a,
    // b, c.
    auto more = utils::CommaSeparated(v);
    pieces.insert(pieces.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }
  return pieces;
}

Error instanceCreateInterface(const Call& call) {
  // NIC_NAME INSTANCE_ID SUBNET_ID PORT_SPEED
  static const Command<InstanceClient, models::InstanceNetworkInterface> command{
      .args = {4, msg::kNicMissingRequiredParameters},
      .check = [](const Call& in) -> Error {
        // A port speed that does not read as a decimal integer ends the command with
        // kPortSpeedNumber, using the same reading as the call.
        if (!newPortSpeed(in.arg(3))) return frame::fail(in, msg::kPortSpeedNumber);
        return nullptr;
      },
      .progress = {msg::kNicCreating,
                   {{"VnicName", coloredArg(0)}, {"InstanceID", coloredArg(1)}, {"GroupName", resourceGroup()}}},
      .call =
          [](InstanceClient& c, const Call& in) {
            // The client takes the instance id (argument 1) before the name (argument 0), then the
            // subnet (argument 2). Secondary addresses come from one comma-separated option, while
            // security groups may repeat the option.
            return c.AddInterface(in.arg(1), in.arg(0), in.arg(2), newPortSpeed(in.arg(3)).value_or(0),
                                  in.c.String("ipv4"), in.c.String("ipv6"),
                                  utils::CommaSeparated(in.c.String("secondary-addresses")),
                                  commaPieces(in.c.StringSlice("security-groups")), in.c.String("resource-group"),
                                  {});
          },
      .print = printInterface,
  };
  return command.run(call);
}

}  // namespace strato::plugin::commands::compute
