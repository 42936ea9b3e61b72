#include "api/models/network_acl_rule.h"

namespace strato::api::models {

const Schema<NetworkACLRule>& NetworkACLRule::schema() {
  using R = NetworkACLRule;
  static const Schema<R> s("NetworkACLRule", {
                                                 {"action", &R::Action, oneOf(R"(["allow","deny"])")},
                                                 {"before", &R::Before, nested},
                                                 {"code", &R::Code},
                                                 {"created_at", &R::CreatedAt},
                                                 {"destination", &R::Destination},
                                                 {"direction", &R::Direction, oneOf(R"(["ingress","egress"])")},
                                                 {"href", &R::Href, urlPattern},
                                                 {"id", &R::ID, uuid},
                                                 {"ip_version", &R::IPVersion, oneOf(R"(["ipv4","ipv6"])")},
                                                 {"name", &R::Name, namePattern},
                                                 {"port_max", &R::PortMax},
                                                 {"port_min", &R::PortMin},
                                                 {"protocol", &R::Protocol},
                                                 {"source", &R::Source},
                                                 {"type", &R::Type},
                                             });
  return s;
}

const Schema<PostNetworkAclsParamsBodyRulesItems>& PostNetworkAclsParamsBodyRulesItems::schema() {
  using R = PostNetworkAclsParamsBodyRulesItems;
  static const Schema<R> s("PostNetworkAclsParamsBodyRulesItems",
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
                           });
  return s;
}

}  // namespace strato::api::models
