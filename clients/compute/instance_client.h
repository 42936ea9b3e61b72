#pragma once
// The service client of the instance commands: instances, their actions,
// profiles, network interfaces with their floating IPs, and volume
// attachments, on the machine client over the instance operations.
//
//   InstanceClient client{session};
//   auto [instance, err] = client.Get("i-1");

#include "api/client/compute/compute_client.h"
#include "clients/compute/machine_client.h"

namespace strato::clients::compute {

namespace models = ::strato::api::models;

struct InstanceOperations {
  STRATO_MACHINE_OPERATIONS(Instances, Instance)

  // The page's `instances` list, or its `servers` when it has none.
  static models::GetInstancesOKBodyInstances pageItems(models::GetInstancesOKBody&& page);
};

using InstanceClient = MachineClient<InstanceOperations>;

}  // namespace strato::clients::compute
