#pragma once
// Virtual private clouds: the API's view of a VPC and the bodies that create
// and rename one.

#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/network_shapes.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

// A VPC.
struct Vpc : Model<Vpc> {
  DateTime CreatedAt;
  std::string Crn;
  std::optional<ResourceReference> DefaultNetworkACL;
  std::string Href;
  std::string ID;
  bool IsDefault = false;
  std::string Name;
  std::string Status;
  std::vector<std::string> Tags;

  static const Schema<Vpc>& schema();
  bool operator==(const Vpc&) const = default;
};

// The network ACL that a new VPC takes as its default.
using PostVpcsParamsBodyDefaultNetworkACL = CrnIDNameReferenceOf<"PostVpcsParamsBodyDefaultNetworkACL">;

// The body of POST /vpcs. A plain default flag: false is never sent.
struct PostVpcsParamsBody : Model<PostVpcsParamsBody> {
  std::optional<PostVpcsParamsBodyDefaultNetworkACL> DefaultNetworkACL;
  bool IsDefault = false;
  std::string Name;
  std::vector<std::string> Tags;

  static const Schema<PostVpcsParamsBody>& schema();
  bool operator==(const PostVpcsParamsBody&) const = default;
};

// The body of PATCH /vpcs/{id}.
using PatchVpcsIDParamsBody = RenameBodyOf<"PatchVpcsIDParamsBody">;

}  // namespace strato::api::models
