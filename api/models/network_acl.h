#pragma once
// Network ACLs: the API's view of an ACL with its rules and the subnets it
// serves, and the bodies that create and rename one.

#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/network_acl_rule.h"
#include "api/models/network_shapes.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

using NetworkACLRules = ModelList<NetworkACLRule, "NetworkACLRules">;
using NetworkACLSubnets = ModelList<ResourceReference, "NetworkACLSubnets">;

// A network ACL. Its Validate does not run the checks of its lists.
struct NetworkACL : Model<NetworkACL> {
  DateTime CreatedAt;
  std::string Crn;
  std::string Href;
  std::string ID;
  std::string Name;
  std::optional<ResourceReference> ResourceGroup;
  NetworkACLRules Rules;
  NetworkACLSubnets Subnets;
  std::vector<std::string> Tags;

  static const Schema<NetworkACL>& schema();
  bool operator==(const NetworkACL&) const = default;
};

// The body of PATCH /network_acls/{id}.
using PatchNetworkAclsIDParamsBody = RenameBodyOf<"PatchNetworkAclsIDParamsBody">;

using PostNetworkAclsParamsBodyResourceGroup = IDReferenceOf<"PostNetworkAclsParamsBodyResourceGroup">;
using PostNetworkAclsParamsBodyRules = ModelList<PostNetworkAclsParamsBodyRulesItems, "PostNetworkAclsParamsBodyRules">;
// An existing ACL named as the source of a new one.
using PostNetworkAclsParamsBodySourceNetworkACL = CrnIDNameReferenceOf<"PostNetworkAclsParamsBodySourceNetworkACL">;

// The body of POST /network_acls.
struct PostNetworkAclsParamsBody : Model<PostNetworkAclsParamsBody> {
  std::string Name;
  std::optional<PostNetworkAclsParamsBodyResourceGroup> ResourceGroup;
  PostNetworkAclsParamsBodyRules Rules;
  std::optional<PostNetworkAclsParamsBodySourceNetworkACL> SourceNetworkACL;
  std::vector<std::string> Tags;

  static const Schema<PostNetworkAclsParamsBody>& schema();
  bool operator==(const PostNetworkAclsParamsBody&) const = default;
};

}  // namespace strato::api::models
