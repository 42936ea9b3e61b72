// The operations of the security groups and network ACLs, and the tag
// operations of every network resource, each instantiated here once: its
// table and its client method.

#include "api/client/network/network_client.h"

#include "api/client/runtime_impl.h"

namespace strato::api::client {

#define STRATO_INSTANTIATE(Name) STRATO_INSTANTIATE_OPERATION(network, Name)
STRATO_NETWORK_ACCESS_OPERATIONS(STRATO_INSTANTIATE)
#undef STRATO_INSTANTIATE

namespace network {

STRATO_NETWORK_ACCESS_OPERATIONS(STRATO_DEFINE_OPERATION)

}  // namespace network

}  // namespace strato::api::client
