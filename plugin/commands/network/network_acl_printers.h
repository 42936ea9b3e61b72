#pragma once
// The network ACL printers that other network families use.

#include "api/models/network_acl.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::network {

// The detail table of a network ACL.
void printNetworkACL(const Call& in, const api::models::NetworkACL& acl);

}  // namespace strato::plugin::commands::network
