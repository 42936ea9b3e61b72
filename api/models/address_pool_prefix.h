#pragma once
// The address prefixes of a VPC: the API's view of a prefix and the bodies
// that create and update one.

#include <optional>
#include <string>

#include "api/models/engine.h"
#include "api/models/network_shapes.h"

namespace strato::api::models {

// The zone of an address prefix.
using AddressPoolPrefixZone = ZoneLinkOf<"AddressPoolPrefixZone">;

// An address prefix of a VPC.
struct AddressPoolPrefix : Model<AddressPoolPrefix> {
  std::string Cidr;
  DateTime CreatedAt;
  bool HasSubnets = false;
  std::string Href;
  std::string ID;
  std::string Name;
  std::optional<AddressPoolPrefixZone> Zone;

  static const Schema<AddressPoolPrefix>& schema();
  bool operator==(const AddressPoolPrefix&) const = default;
};

// The zone of a prefix creation.
using PostVpcsVpcIDAddressPrefixesParamsBodyZone = ZoneLinkOf<"PostVpcsVpcIDAddressPrefixesParamsBodyZone">;

// The body of POST /vpcs/{vpc_id}/address_prefixes.
struct PostVpcsVpcIDAddressPrefixesParamsBody : Model<PostVpcsVpcIDAddressPrefixesParamsBody> {
  std::string Cidr;
  std::string Name;
  std::optional<PostVpcsVpcIDAddressPrefixesParamsBodyZone> Zone;

  static const Schema<PostVpcsVpcIDAddressPrefixesParamsBody>& schema();
  bool operator==(const PostVpcsVpcIDAddressPrefixesParamsBody&) const = default;
};

// The body of PATCH /vpcs/{vpc_id}/address_prefixes/{id}.
struct PatchVpcsVpcIDAddressPrefixesIDParamsBody : Model<PatchVpcsVpcIDAddressPrefixesIDParamsBody> {
  std::string Cidr;
  std::string Name;

  static const Schema<PatchVpcsVpcIDAddressPrefixesIDParamsBody>& schema();
  bool operator==(const PatchVpcsVpcIDAddressPrefixesIDParamsBody&) const = default;
};

}  // namespace strato::api::models
