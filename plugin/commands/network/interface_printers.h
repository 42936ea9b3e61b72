#pragma once
// The tables of network interfaces: a security group's member interfaces,
// and an instance's interfaces in the compute commands.

#include <optional>
#include <vector>

#include "api/models/instance_network_interface.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::network {

namespace models = ::strato::api::models;

// Any list of interface records (every interface list envelope's item list).
using InterfaceList = std::vector<std::optional<models::InstanceNetworkInterface>>;

// One row per interface, in the order received.
void PrintInterfaces(const Call& in, const InterfaceList& interfaces);

// The detail of one interface (its floating IPs are not shown).
void PrintInterface(const Call& in, const models::InstanceNetworkInterface& interface);

}  // namespace strato::plugin::commands::network
