#pragma once
// The network ACL commands: list, show, create, rename and delete network
// ACLs, and list, show, add, change and delete their rules.

#include "plugin/commands/actions.h"

namespace strato::plugin::commands::network {

// The family "NetworkACLs" of the action table.
Family networkACLsFamily();

}  // namespace strato::plugin::commands::network
