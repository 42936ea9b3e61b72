/*
 * Builds the rule tables by handing each record's own rows to ruleRows. ruleRows joins them in key
 * order to the ten shared rule rows.
 */
#include "api/models/network_acl_rule.h"

namespace strato::api::models {

template <FixedName TypeName>
auto NetworkACLRuleBodyOf<TypeName>::schema() -> const Schema<NetworkACLRuleBodyOf>& {
  using B = NetworkACLRuleBodyOf;
  // The bodies add only before, which lands between action and code.
  static const Schema<B> s(TypeName.view(), B::template ruleRows<B>({{"before", &B::Before, nested}}));
  return s;
}

// The records made from these shapes.
STRATO_RECORD_TABLE(NetworkACLRuleBodyOf<"PatchNetworkAclsNetworkACLIDRulesIDParamsBody">)
STRATO_RECORD_TABLE(NetworkACLRuleBodyOf<"PostNetworkAclsNetworkACLIDRulesParamsBody">)

const Schema<NetworkACLRule>& NetworkACLRule::schema() {
  using R = NetworkACLRule;
  // Merged, the table reads action, before, code, created_at, destination, direction, href, id,
  // ip_version, name, port_max and onward.
  static const Schema<R> s("NetworkACLRule", ruleRows<R>({
                                                 {"before", &R::Before, nested},
                                                 {"created_at", &R::CreatedAt},
                                                 {"href", &R::Href, urlPattern},
                                                 {"id", &R::ID, uuid},
                                                 {"ip_version", &R::IPVersion, oneOf(R"(["ipv4","ipv6"])")},
                                             }));
  return s;
}

const Schema<PostNetworkAclsParamsBodyRulesItems>& PostNetworkAclsParamsBodyRulesItems::schema() {
  using R = PostNetworkAclsParamsBodyRulesItems;
  // With no own rows, a rule of a new ACL gets just the ten shared rows.
  static const Schema<R> s("PostNetworkAclsParamsBodyRulesItems", ruleRows<R>({}));
  return s;
}

}  // namespace strato::api::models
