// The operations of the storage area, each instantiated here once: its table
// and its client method.

#include "api/client/storage/storage_client.h"

#include "api/client/runtime_impl.h"

namespace strato::api::client {

#define STRATO_INSTANTIATE(Name) STRATO_INSTANTIATE_OPERATION(storage, Name)
STRATO_STORAGE_OPERATIONS(STRATO_INSTANTIATE)
#undef STRATO_INSTANTIATE

namespace storage {

STRATO_STORAGE_OPERATIONS(STRATO_DEFINE_OPERATION)

}  // namespace storage

}  // namespace strato::api::client
