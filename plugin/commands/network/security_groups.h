#pragma once
// The security group commands: list, show, create, rename and delete
// security groups; list, show, add and delete their rules; list, show, add
// and remove their member network interfaces.

#include "plugin/commands/actions.h"

namespace strato::plugin::commands::network {

// The family "SecurityGroups" of the action table.
Family securityGroupsFamily();

}  // namespace strato::plugin::commands::network
