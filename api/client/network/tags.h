#pragma once
// The tags of the network resources: list, test, attach and detach one tag.

#include "api/client/tags.h"

namespace strato::api::client::network {

STRATO_TAG_OPERATIONS(FloatingIpsID, "/floating_ips/{id}")
STRATO_TAG_OPERATIONS(NetworkAclsID, "/network_acls/{id}")
STRATO_TAG_OPERATIONS(PublicGatewaysID, "/public_gateways/{id}")
STRATO_TAG_OPERATIONS(SecurityGroupsID, "/security_groups/{id}")
// A subnet's tag collection names the subnet "server_id"; its single tags name it "id".
STRATO_TAG_OPERATIONS_OF(SubnetsServerID, "/subnets/{server_id}", SubnetTagListParams, SubnetsID, "/subnets/{id}",
                         TagParams)
STRATO_TAG_OPERATIONS(VpcsID, "/vpcs/{id}")

}  // namespace strato::api::client::network
