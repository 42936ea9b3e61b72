/*
 * Declares a subnet as the API returns it, together with the create and update bodies sent for
 * one. Each record pairs its members with a schema, defined in subnet.cpp, that maps JSON names to
 * members and attaches checks; equality compares member by member. The create body refers to its
 * network ACL, public gateway, resource group and VPC through reference shapes of its own. The
 * update body can change only the name, the network ACL and the public gateway.
 */
#pragma once
// Subnets of a VPC: the API's view of a subnet and the bodies that create and
// update one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/name_reference.h"
#include "api/models/network_shapes.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

// The zone of a subnet.
using SubnetZone = ZoneLinkOf<"SubnetZone">;

// A subnet.
struct Subnet : Model<Subnet> {
  // Initialized so that a default-built subnet holds a defined count; the defaulted operator==
  // compares it like every other member.
  std::int64_t AvailableIPV4AddressCount = 0;
  DateTime CreatedAt;
  std::string Crn;
  models::Generation Generation;
  std::string Href;
  std::string ID;
  std::string IPVersion;
  std::string IPV4CidrBlock;
  std::string IPV6CidrBlock;
  std::string Name;
  // An empty optional compares unequal to a reference whose members are all empty, so an absent
  // reference and a blank one stay distinct.
  std::optional<ResourceReference> NetworkACL;
  std::optional<ResourceReference> PublicGateway;
  std::optional<ResourceReference> ResourceGroup;
  std::string Status;
  std::vector<std::string> Tags;
  std::int64_t TotalIPV4AddressCount = 0;
  std::optional<ResourceReference> Vpc;
  std::optional<SubnetZone> Zone;

  static const Schema<Subnet>& schema();
  bool operator==(const Subnet&) const = default;
};

using PostSubnetsParamsBodyNetworkACL = CrnIDNameReferenceOf<"PostSubnetsParamsBodyNetworkACL">;
using PostSubnetsParamsBodyPublicGateway = IDReferenceOf<"PostSubnetsParamsBodyPublicGateway">;
using PostSubnetsParamsBodyResourceGroup = IDReferenceOf<"PostSubnetsParamsBodyResourceGroup">;
using PostSubnetsParamsBodyVpc = CrnIDNameReferenceOf<"PostSubnetsParamsBodyVpc">;

// The body of POST /subnets.
struct PostSubnetsParamsBody : Model<PostSubnetsParamsBody> {
  models::Generation Generation;
  std::string IPVersion;
  std::string IPV4CidrBlock;
  std::string Name;
  std::optional<PostSubnetsParamsBodyNetworkACL> NetworkACL;
  std::optional<PostSubnetsParamsBodyPublicGateway> PublicGateway;
  std::optional<PostSubnetsParamsBodyResourceGroup> ResourceGroup;
  std::vector<std::string> Tags;
  // Set to zero for the same reason as in Subnet; this is the only count the create body carries.
  std::int64_t TotalIPV4AddressCount = 0;
  std::optional<PostSubnetsParamsBodyVpc> Vpc;
  // Here the zone is a plain name reference, not the SubnetZone shape that a returned subnet
  // carries.
  std::optional<NameReference> Zone;

  static const Schema<PostSubnetsParamsBody>& schema();
  bool operator==(const PostSubnetsParamsBody&) const = default;
};

using PatchSubnetsIDParamsBodyNetworkACL = LinkOf<"PatchSubnetsIDParamsBodyNetworkACL">;
using PatchSubnetsIDParamsBodyPublicGateway = LinkOf<"PatchSubnetsIDParamsBodyPublicGateway">;

// The body of PATCH /subnets/{id}.
struct PatchSubnetsIDParamsBody : Model<PatchSubnetsIDParamsBody> {
  // A plain string, not an optional, so an update body always holds a name value, even when it is
  // empty.
  std::string Name;
  std::optional<PatchSubnetsIDParamsBodyNetworkACL> NetworkACL;
  std::optional<PatchSubnetsIDParamsBodyPublicGateway> PublicGateway;

  static const Schema<PatchSubnetsIDParamsBody>& schema();
  bool operator==(const PatchSubnetsIDParamsBody&) const = default;
};

}  // namespace strato::api::models
