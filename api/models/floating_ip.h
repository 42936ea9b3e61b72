#pragma once
// Floating IPs: the API's view of a floating IP and the bodies that reserve
// and update one.

#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/name_reference.h"
#include "api/models/network_shapes.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

// The resource that a floating IP is bound to; for a network interface also
// its primary IPv4 address.
using FloatingIPTarget = InterfaceLinkOf<"FloatingIPTarget">;
// The zone of a floating IP.
using FloatingIPZone = ZoneLinkOf<"FloatingIPZone">;

// A floating IP.
struct FloatingIP : Model<FloatingIP> {
  std::string Address;
  DateTime CreatedAt;
  std::string Crn;
  std::string Href;
  std::string ID;
  std::string Name;
  std::optional<ResourceReference> ResourceGroup;
  std::string Status;
  std::vector<std::string> Tags;
  std::optional<FloatingIPTarget> Target;
  std::optional<FloatingIPZone> Zone;

  static const Schema<FloatingIP>& schema();
  bool operator==(const FloatingIP&) const = default;
};

using PostFloatingIpsParamsBodyResourceGroup = IDReferenceOf<"PostFloatingIpsParamsBodyResourceGroup">;
using PostFloatingIpsParamsBodyTarget = CrnIDNameReferenceOf<"PostFloatingIpsParamsBodyTarget">;

// The body of POST /floating_ips.
struct PostFloatingIpsParamsBody : Model<PostFloatingIpsParamsBody> {
  std::string Name;
  std::optional<PostFloatingIpsParamsBodyResourceGroup> ResourceGroup;
  std::vector<std::string> Tags;
  std::optional<PostFloatingIpsParamsBodyTarget> Target;
  std::optional<NameReference> Zone;

  static const Schema<PostFloatingIpsParamsBody>& schema();
  bool operator==(const PostFloatingIpsParamsBody&) const = default;
};

using PatchFloatingIpsIDParamsBodyTarget = IDReferenceOf<"PatchFloatingIpsIDParamsBodyTarget">;

// The body of PATCH /floating_ips/{id}.
struct PatchFloatingIpsIDParamsBody : Model<PatchFloatingIpsIDParamsBody> {
  std::string Name;
  std::optional<PatchFloatingIpsIDParamsBodyTarget> Target;

  static const Schema<PatchFloatingIpsIDParamsBody>& schema();
  bool operator==(const PatchFloatingIpsIDParamsBody&) const = default;
};

}  // namespace strato::api::models
