/*
 * Declares the network-interface shape as a template over its record name, so one definition gives
 * both the instance and the server records; its schema() table is defined in
 * instance_network_interface.cpp. The nested list types take names joined from the record name and
 * a suffix. The aliases at the end spell out the instance names, so the static assertions stop the
 * build if the joined names ever drift.
 */
#pragma once
// A network interface of an instance (also the shape of a server's,
// ServerNetworkInterface), with its lists of floating IPs and security groups.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/name_join.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

template <FixedName RecordName>
struct InstanceNetworkInterfaceOf : Model<InstanceNetworkInterfaceOf<RecordName>> {
  using FloatingIpsType = ModelList<ResourceReference, joinName(RecordName, "FloatingIps")>;
  using SecurityGroupsType = ModelList<ResourceReference, joinName(RecordName, "SecurityGroups")>;

  DateTime CreatedAt;
  std::string Crn;
  FloatingIpsType FloatingIps;
  std::string Href;
  std::string ID;
  std::string Name;
  // Starts at zero, and the table sets no range for it.
  std::int64_t PortSpeed = 0;
  std::string PrimaryIPV4Address;
  std::string PrimaryIPV6Address;
  std::optional<ResourceReference> ResourceGroup;
  std::vector<std::string> SecondaryAddresses;
  SecurityGroupsType SecurityGroups;
  std::string Status;
  std::optional<ResourceReference> Subnet;
  std::vector<std::string> Tags;
  std::string Type;

  static const Schema<InstanceNetworkInterfaceOf>& schema();
  bool operator==(const InstanceNetworkInterfaceOf&) const = default;
};

using InstanceNetworkInterface = InstanceNetworkInterfaceOf<"InstanceNetworkInterface">;
using InstanceNetworkInterfaceFloatingIps = ModelList<ResourceReference, "InstanceNetworkInterfaceFloatingIps">;
using InstanceNetworkInterfaceSecurityGroups = ModelList<ResourceReference, "InstanceNetworkInterfaceSecurityGroups">;

// For example, joining "InstanceNetworkInterface" and "FloatingIps" must give exactly
// InstanceNetworkInterfaceFloatingIps.
static_assert(std::is_same_v<InstanceNetworkInterface::FloatingIpsType, InstanceNetworkInterfaceFloatingIps>);
static_assert(std::is_same_v<InstanceNetworkInterface::SecurityGroupsType, InstanceNetworkInterfaceSecurityGroups>);

}  // namespace strato::api::models
