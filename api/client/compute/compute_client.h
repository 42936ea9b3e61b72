#pragma once
// The compute area client: one method per operation of the compute area.

#include "api/client/compute/instances.h"
#include "api/client/runtime.h"

namespace strato::api::client::compute {

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;

  // Instances
  STRATO_OPERATION(GetInstances)
  STRATO_OPERATION(GetInstancesID)
  STRATO_OPERATION(PostInstances)
  STRATO_OPERATION(PatchInstancesID)
  STRATO_OPERATION(DeleteInstancesID)
};

}  // namespace strato::api::client::compute
