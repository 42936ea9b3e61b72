// The operations of the older server family of the compute area, each
// instantiated here once: its table and its client method.

#include "api/client/compute/compute_client.h"

#include "api/client/runtime_impl.h"

namespace strato::api::client {

#define STRATO_INSTANTIATE(Name) STRATO_INSTANTIATE_OPERATION(compute, Name)
STRATO_COMPUTE_SERVER_OPERATIONS(STRATO_INSTANTIATE)
#undef STRATO_INSTANTIATE

namespace compute {

STRATO_COMPUTE_SERVER_OPERATIONS(STRATO_DEFINE_OPERATION)

}  // namespace compute

}  // namespace strato::api::client
