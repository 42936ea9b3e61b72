#pragma once
// Network ACL rules: a rule as the API returns it, the bodies that add and
// change a rule, and a rule of a new ACL. The protocol is plain text.

#include <cstdint>
#include <optional>
#include <initializer_list>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

// The members that every rule record has: the rule itself, without its place
// among the rules ("before"), its identity and its IP version. The records
// join their own rows to these in key order.
struct NetworkACLRuleFields {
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

  bool operator==(const NetworkACLRuleFields&) const = default;

 protected:
  template <class R>
  static std::vector<FieldDef<R>> ruleRows(std::initializer_list<FieldDef<R>> own) {
    return rowsByKey<R>(
        {
            {"action", &R::Action, oneOf(R"(["allow","deny"])")},
            {"code", &R::Code},
            {"destination", &R::Destination},
            {"direction", &R::Direction, oneOf(R"(["ingress","egress"])")},
            {"name", &R::Name, namePattern},
            {"port_max", &R::PortMax},
            {"port_min", &R::PortMin},
            {"protocol", &R::Protocol},
            {"source", &R::Source},
            {"type", &R::Type},
        },
        own);
  }
};

// A rule of a network ACL; `before` names the rule that follows it.
struct NetworkACLRule : Model<NetworkACLRule>, NetworkACLRuleFields {
  std::optional<ResourceReference> Before;
  DateTime CreatedAt;
  std::string Href;
  std::string ID;
  std::string IPVersion;

  static const Schema<NetworkACLRule>& schema();
  bool operator==(const NetworkACLRule&) const = default;
};

// The body that adds a rule and the body that changes one: the same fields.
template <FixedName TypeName>
struct NetworkACLRuleBodyOf : Model<NetworkACLRuleBodyOf<TypeName>>, NetworkACLRuleFields {
  std::optional<ResourceReference> Before;

  static const Schema<NetworkACLRuleBodyOf>& schema();
  bool operator==(const NetworkACLRuleBodyOf&) const = default;
};

// The body of POST /network_acls/{network_acl_id}/rules.
using PostNetworkAclsNetworkACLIDRulesParamsBody = NetworkACLRuleBodyOf<"PostNetworkAclsNetworkACLIDRulesParamsBody">;
// The body of PATCH /network_acls/{network_acl_id}/rules/{id}.
using PatchNetworkAclsNetworkACLIDRulesIDParamsBody =
    NetworkACLRuleBodyOf<"PatchNetworkAclsNetworkACLIDRulesIDParamsBody">;

// A rule of a new network ACL: a rule body without "before".
struct PostNetworkAclsParamsBodyRulesItems : Model<PostNetworkAclsParamsBodyRulesItems>, NetworkACLRuleFields {
  static const Schema<PostNetworkAclsParamsBodyRulesItems>& schema();
  bool operator==(const PostNetworkAclsParamsBodyRulesItems&) const = default;
};

}  // namespace strato::api::models
