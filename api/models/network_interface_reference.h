#pragma once
// The reference to a network interface that instances and servers hold: a
// resource reference and the interface's address, whose members share one
// JSON object.

#include <string>

#include "api/models/engine.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

// The second part of a network interface reference: the interface's address.
struct NetworkInterfaceReferenceAllOf1 : Model<NetworkInterfaceReferenceAllOf1> {
  std::string PrimaryIPV4Address;

  static const Schema<NetworkInterfaceReferenceAllOf1>& schema();
  bool operator==(const NetworkInterfaceReferenceAllOf1&) const = default;
};

// A reference to a network interface: `crn`, `href`, `id`, `name`, then
// `primary_ipv4_address`, in one JSON object.
struct NetworkInterfaceReference
    : Merged<NetworkInterfaceReference, ResourceReference, NetworkInterfaceReferenceAllOf1> {
  static std::string_view recordName() { return "NetworkInterfaceReference"; }
  bool operator==(const NetworkInterfaceReference&) const = default;
};

}  // namespace strato::api::models
