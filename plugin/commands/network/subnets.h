#pragma once
// The subnet commands (family "Subnets").

#include "plugin/commands/actions.h"

namespace strato::plugin::commands::network {

// subnets, subnet, subnet-create, subnet-delete, subnet-update, the public
// gateway and network ACL attach commands, and the two detach commands,
// which the service does not offer yet.
Family subnetsFamily();

}  // namespace strato::plugin::commands::network
