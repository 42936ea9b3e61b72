// The operations of the geography area, each instantiated here once: its table
// and its client method.

#include "api/client/geography/geography_client.h"

#include "api/client/runtime_impl.h"

namespace strato::api::client {

#define STRATO_INSTANTIATE(Name) STRATO_INSTANTIATE_OPERATION(geography, Name)
STRATO_GEOGRAPHY_OPERATIONS(STRATO_INSTANTIATE)
#undef STRATO_INSTANTIATE

namespace geography {

STRATO_GEOGRAPHY_OPERATIONS(STRATO_DEFINE_OPERATION)

}  // namespace geography

}  // namespace strato::api::client
