#pragma once
// Network ACL rules: a rule as the API returns it, the bodies that add and
// change a rule, and a rule of a new ACL. The protocol is plain text.

#include <cstdint>
#include <optional>
#include <string>

#include "api/models/engine.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

// A rule of a network ACL; `before` names the rule that follows it.
struct NetworkACLRule : Model<NetworkACLRule> {
  std::string Action;
  std::optional<ResourceReference> Before;
  std::optional<std::int64_t> Code;
  DateTime CreatedAt;
  std::string Destination;
  std::string Direction;
  std::string Href;
  std::string ID;
  std::string IPVersion;
  std::string Name;
  std::optional<std::int64_t> PortMax;
  std::optional<std::int64_t> PortMin;
  std::string Protocol;
  std::string Source;
  std::optional<std::int64_t> Type;

  static const Schema<NetworkACLRule>& schema();
  bool operator==(const NetworkACLRule&) const = default;
};

// The body that adds a rule and the body that changes one: the same fields.
template <FixedName TypeName>
struct NetworkACLRuleBodyOf : Model<NetworkACLRuleBodyOf<TypeName>> {
  std::string Action;
  std::optional<ResourceReference> Before;
  std::optional<std::int64_t> Code;
  std::string Destination;
  std::string Direction;
  std::string Name;
  std::optional<std::int64_t> PortMax;
  std::optional<std::int64_t> PortMin;
  std::string Protocol;
  std::string Source;
  std::optional<std::int64_t> Type;

  static const Schema<NetworkACLRuleBodyOf>& schema() {
    using B = NetworkACLRuleBodyOf;
    static const Schema<B> s(TypeName.view(), {
                                                  {"action", &B::Action, oneOf(R"(["allow","deny"])")},
                                                  {"before", &B::Before, nested},
                                                  {"code", &B::Code},
                                                  {"destination", &B::Destination},
                                                  {"direction", &B::Direction, oneOf(R"(["ingress","egress"])")},
                                                  {"name", &B::Name, namePattern},
                                                  {"port_max", &B::PortMax},
                                                  {"port_min", &B::PortMin},
                                                  {"protocol", &B::Protocol},
                                                  {"source", &B::Source},
                                                  {"type", &B::Type},
                                              });
    return s;
  }
  bool operator==(const NetworkACLRuleBodyOf&) const = default;
};

// The body of POST /network_acls/{network_acl_id}/rules.
using PostNetworkAclsNetworkACLIDRulesParamsBody = NetworkACLRuleBodyOf<"PostNetworkAclsNetworkACLIDRulesParamsBody">;
// The body of PATCH /network_acls/{network_acl_id}/rules/{id}.
using PatchNetworkAclsNetworkACLIDRulesIDParamsBody =
    NetworkACLRuleBodyOf<"PatchNetworkAclsNetworkACLIDRulesIDParamsBody">;

// A rule of a new network ACL: a rule body without "before".
struct PostNetworkAclsParamsBodyRulesItems : Model<PostNetworkAclsParamsBodyRulesItems> {
  std::string Action;
  std::optional<std::int64_t> Code;
  std::string Destination;
  std::string Direction;
  std::string Name;
  std::optional<std::int64_t> PortMax;
  std::optional<std::int64_t> PortMin;
  std::string Protocol;
  std::string Source;
  std::optional<std::int64_t> Type;

  static const Schema<PostNetworkAclsParamsBodyRulesItems>& schema();
  bool operator==(const PostNetworkAclsParamsBodyRulesItems&) const = default;
};

}  // namespace strato::api::models
