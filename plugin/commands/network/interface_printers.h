#pragma once
// The tables of network interfaces: a security group's member interfaces,
// and an instance's interfaces in the compute commands.

#include <optional>
#include <string_view>
#include <vector>

#include "api/models/instance_network_interface.h"
#include "api/models/server.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::network {

namespace models = ::strato::api::models;

// Any list of interface records (every interface list envelope's item list).
using InterfaceList = std::vector<std::optional<models::InstanceNetworkInterface>>;

// One row per interface, in the order received.
void PrintInterfaces(const Call& in, const InterfaceList& interfaces);

// The detail of one interface (its floating IPs are not shown).
void PrintInterface(const Call& in, const models::InstanceNetworkInterface& interface);

// The same two tables for any interface record (instance or server
// interfaces), with the subnet under `subnetHeading`: the network commands
// say "Subnet CIDR", the server commands "Subnet".
template <class Nic>
void printInterfaceList(const Call& in, const std::vector<std::optional<Nic>>& interfaces,
                        std::string_view subnetHeading);
template <class Nic>
void printInterfaceDetail(const Call& in, const Nic& interface, std::string_view subnetHeading);

}  // namespace strato::plugin::commands::network
