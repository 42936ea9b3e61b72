#pragma once
// Security groups: the API's view of a group with its member network
// interfaces and rules, and the bodies that create and rename one.

#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/network_shapes.h"
#include "api/models/resource_reference.h"
#include "api/models/security_group_rule.h"

namespace strato::api::models {

// A member network interface of a group.
using SecurityGroupNetworkInterfacesItems = InterfaceLinkOf<"SecurityGroupNetworkInterfacesItems">;
using SecurityGroupNetworkInterfaces = ModelList<SecurityGroupNetworkInterfacesItems, "SecurityGroupNetworkInterfaces">;
using SecurityGroupRules = ModelList<SecurityGroupRule, "SecurityGroupRules">;

// A security group. Its Validate does not run the checks of its lists.
struct SecurityGroup : Model<SecurityGroup> {
  DateTime CreatedAt;
  std::string Crn;
  std::string Href;
  std::string ID;
  std::string Name;
  SecurityGroupNetworkInterfaces NetworkInterfaces;
  std::optional<ResourceReference> ResourceGroup;
  SecurityGroupRules Rules;
  std::vector<std::string> Tags;
  std::optional<ResourceReference> Vpc;

  static const Schema<SecurityGroup>& schema();
  bool operator==(const SecurityGroup&) const = default;
};

// The body of PATCH /security_groups/{id}.
using PatchSecurityGroupsIDParamsBody = RenameBodyOf<"PatchSecurityGroupsIDParamsBody">;

using PostSecurityGroupsParamsBodyResourceGroup = IDReferenceOf<"PostSecurityGroupsParamsBodyResourceGroup">;
using PostSecurityGroupsParamsBodyVpc = CrnIDNameReferenceOf<"PostSecurityGroupsParamsBodyVpc">;
using PostSecurityGroupsParamsBodyRules = ModelList<SecurityGroupRuleTemplate, "PostSecurityGroupsParamsBodyRules">;

// The body of POST /security_groups. Its name carries no rule.
struct PostSecurityGroupsParamsBody : Model<PostSecurityGroupsParamsBody> {
  std::string Name;
  std::optional<PostSecurityGroupsParamsBodyResourceGroup> ResourceGroup;
  PostSecurityGroupsParamsBodyRules Rules;
  std::vector<std::string> Tags;
  std::optional<PostSecurityGroupsParamsBodyVpc> Vpc;

  static const Schema<PostSecurityGroupsParamsBody>& schema();
  bool operator==(const PostSecurityGroupsParamsBody&) const = default;
};

}  // namespace strato::api::models
