// The operations of the VPCs and what they hold (address prefixes, subnets,
// public gateways, floating IPs), each instantiated here once: its table and
// its client method.

#include "api/client/network/network_client.h"

#include "api/client/runtime_impl.h"

namespace strato::api::client {

#define STRATO_INSTANTIATE(Name) STRATO_INSTANTIATE_OPERATION(network, Name)
STRATO_NETWORK_VPC_OPERATIONS(STRATO_INSTANTIATE)
#undef STRATO_INSTANTIATE

namespace network {

STRATO_NETWORK_VPC_OPERATIONS(STRATO_DEFINE_OPERATION)

}  // namespace network

}  // namespace strato::api::client
