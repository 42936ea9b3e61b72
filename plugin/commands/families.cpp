// The command handler families that can run. Each family registers its
// handler type and methods once; the action table binds command names to
// them by family and method name.
#include "plugin/commands/actions.h"
#include "plugin/commands/network/floating_ips.h"
#include "plugin/commands/network/public_gateways.h"
#include "plugin/commands/network/subnets.h"
#include "plugin/commands/network/vpcs.h"
#include "plugin/commands/compute/instances.h"
#include "plugin/commands/network/network_acls.h"
#include "plugin/commands/network/security_groups.h"
#include "plugin/commands/compute/flavors.h"
#include "plugin/commands/compute/images.h"
#include "plugin/commands/compute/keys.h"
#include "plugin/commands/compute/servers.h"
#include "plugin/commands/geography/regions.h"
#include "plugin/commands/geography/zones.h"
#include "plugin/commands/storage/volumes.h"

namespace strato::plugin::commands {

const std::vector<Family>& families() {
  static const std::vector<Family> registered = {
      // One registration per family, e.g.:
      // family<compute::Images>("Images", {{"List", &compute::Images::List}, {"Get", &compute::Images::Get}}),
      network::vpcsFamily(),
      network::subnetsFamily(),
      network::publicGatewaysFamily(),
      network::floatingIPsFamily(),
      compute::instancesFamily(),
      network::networkACLsFamily(),
      network::securityGroupsFamily(),
      compute::imagesFamily(),
      compute::keysFamily(),
      compute::flavorsFamily(),
      geography::regionsFamily(),
      geography::zonesFamily(),
      storage::volumesFamily(),
      compute::serversFamily(),
  };
  return registered;
}

}  // namespace strato::plugin::commands
