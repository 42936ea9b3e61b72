#pragma once
// The instances: the collection, the actions of an instance (start, stop,
// reboot, reset), its network interfaces with their floating IPs, its volume
// attachments, and the tags of an instance and of its parts (machines.h).

#include "api/client/compute/machines.h"
#include "api/models/compute_list_envelopes.h"
#include "api/models/floating_ip.h"
#include "api/models/get_instances_okbody.h"
#include "api/models/instance.h"
#include "api/models/instance_action.h"
#include "api/models/instance_change_requests.h"
#include "api/models/instance_network_interface.h"
#include "api/models/instance_volume_attachment.h"
#include "api/models/plain_list_envelopes.h"
#include "api/models/post_instances_params_body.h"

namespace strato::api::client::compute {

// The records where "InstanceID" comes first.
struct InstanceParameters : MachineParameters<InstanceIDPath> {
  using ActionList = ParamsOf<InstanceIDPath, LimitQuery, StartQuery>;
  using PartList = ParamsOf<InstanceIDPath, ResourceGroupQuery, TagQuery>;
  using FloatingIPList = ParamsOf<InstanceIDPath, NetworkInterfaceIDPath, TagQuery>;
  using FloatingIP = ParamsOf<AddressPath, InstanceIDPath, NetworkInterfaceIDPath>;
};

STRATO_MACHINE_FAMILY(Instances, Instance, "/instances", "instance_id", InstanceParameters)

}  // namespace strato::api::client::compute
