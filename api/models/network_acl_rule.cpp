#include "api/models/network_acl_rule.h"

namespace strato::api::models {

const Schema<NetworkACLRule>& NetworkACLRule::schema() {
  using R = NetworkACLRule;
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
  static const Schema<R> s("PostNetworkAclsParamsBodyRulesItems", ruleRows<R>({}));
  return s;
}

}  // namespace strato::api::models
