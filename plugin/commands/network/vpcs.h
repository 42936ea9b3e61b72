#pragma once
// The VPC commands (family "Vpcs").

#include "plugin/commands/actions.h"

namespace strato::plugin::commands::network {

// vpcs, vpc, vpc-create, vpc-delete, vpc-update,
// vpc-default-network-acl-set, vpc-address-prefixes, and the four
// address-prefix actions that do nothing yet.
Family vpcsFamily();

}  // namespace strato::plugin::commands::network
