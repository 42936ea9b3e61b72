// The operations of the compute area but the older server family's, each
// instantiated here once: its table and its client method.

#include "api/client/compute/compute_client.h"

#include "api/client/runtime_impl.h"

namespace strato::api::client {

#define STRATO_INSTANTIATE(Name) STRATO_INSTANTIATE_OPERATION(compute, Name)
STRATO_COMPUTE_INSTANCE_OPERATIONS(STRATO_INSTANTIATE)
#undef STRATO_INSTANTIATE

namespace compute {

STRATO_COMPUTE_INSTANCE_OPERATIONS(STRATO_DEFINE_OPERATION)

}  // namespace compute

}  // namespace strato::api::client
