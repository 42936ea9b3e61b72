#pragma once
// Public gateways: the API's view of a gateway and the bodies that create and
// rename one.

#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/name_reference.h"
#include "api/models/network_shapes.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

// The floating IP bound to a gateway.
struct PublicGatewayFloatingIP : Model<PublicGatewayFloatingIP> {
  std::string Address;
  std::string Crn;
  std::string Href;
  std::string ID;
  std::string Name;

  static const Schema<PublicGatewayFloatingIP>& schema();
  bool operator==(const PublicGatewayFloatingIP&) const = default;
};

// The zone of a gateway.
using PublicGatewayZone = ZoneLinkOf<"PublicGatewayZone">;

// A public gateway.
struct PublicGateway : Model<PublicGateway> {
  DateTime CreatedAt;
  std::string Crn;
  std::optional<PublicGatewayFloatingIP> FloatingIP;
  std::string Href;
  std::string ID;
  std::string Name;
  std::optional<ResourceReference> ResourceGroup;
  std::string Status;
  std::vector<std::string> Tags;
  std::optional<ResourceReference> Vpc;
  std::optional<PublicGatewayZone> Zone;

  static const Schema<PublicGateway>& schema();
  bool operator==(const PublicGateway&) const = default;
};

// The floating IP that a new gateway is to use, by its address, CRN or name.
struct PostPublicGatewaysParamsBodyFloatingIP : Model<PostPublicGatewaysParamsBodyFloatingIP> {
  std::string Address;
  std::string Crn;
  std::string Name;
  std::vector<std::string> Tags;

  static const Schema<PostPublicGatewaysParamsBodyFloatingIP>& schema();
  bool operator==(const PostPublicGatewaysParamsBodyFloatingIP&) const = default;
};

using PostPublicGatewaysParamsBodyResourceGroup = IDReferenceOf<"PostPublicGatewaysParamsBodyResourceGroup">;
using PostPublicGatewaysParamsBodyVpc = IDReferenceOf<"PostPublicGatewaysParamsBodyVpc">;

// The body of POST /public_gateways.
struct PostPublicGatewaysParamsBody : Model<PostPublicGatewaysParamsBody> {
  std::optional<PostPublicGatewaysParamsBodyFloatingIP> FloatingIP;
  std::string Name;
  std::optional<PostPublicGatewaysParamsBodyResourceGroup> ResourceGroup;
  std::vector<std::string> Tags;
  std::optional<PostPublicGatewaysParamsBodyVpc> Vpc;
  std::optional<NameReference> Zone;

  static const Schema<PostPublicGatewaysParamsBody>& schema();
  bool operator==(const PostPublicGatewaysParamsBody&) const = default;
};

// The body of PATCH /public_gateways/{id}.
using PatchPublicGatewaysIDParamsBody = RenameBodyOf<"PatchPublicGatewaysIDParamsBody">;

}  // namespace strato::api::models
