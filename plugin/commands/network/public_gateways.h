#pragma once
// The public gateway commands (family "Publicgateways").

#include "plugin/commands/actions.h"

namespace strato::plugin::commands::network {

// public-gateways, public-gateway, public-gateway-create,
// public-gateway-delete, public-gateway-update.
Family publicGatewaysFamily();

}  // namespace strato::plugin::commands::network
