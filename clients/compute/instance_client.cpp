/*
 * Supplies the instance page reader and instantiates the machine client over the instance
 * operations in this file.
 */
#include "clients/compute/instance_client.h"

#include "clients/compute/machine_client_impl.h"

namespace strato::clients::compute {

models::GetInstancesOKBodyInstances InstanceOperations::pageItems(models::GetInstancesOKBody&& page) {
  // A present instances list wins even when it is empty.
  if (page.Instances) return std::move(*page.Instances);
  models::GetInstancesOKBodyInstances servers;
  servers.reserve(page.Servers.size());
  for (auto& s : page.Servers) servers.push_back(std::move(s));
  return servers;
}

template struct MachineClient<InstanceOperations>;

}  // namespace strato::clients::compute
