/*
 * Builds the one-row table of the address part that NetworkInterfaceReference merges with
 * ResourceReference; its primary_ipv4_address row carries no check.
 */
#include "api/models/network_interface_reference.h"

namespace strato::api::models {

const Schema<NetworkInterfaceReferenceAllOf1>& NetworkInterfaceReferenceAllOf1::schema() {
  static const Schema<NetworkInterfaceReferenceAllOf1> s(
      "NetworkInterfaceReferenceAllOf1",
      {{"primary_ipv4_address", &NetworkInterfaceReferenceAllOf1::PrimaryIPV4Address}});
  return s;
}

}  // namespace strato::api::models
