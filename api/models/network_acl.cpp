/*
 * Builds the key tables of NetworkACL and of the body that creates one. Each is built once, on the
 * first call of its schema(), and returned by reference after that.
 */
#include "api/models/network_acl.h"

namespace strato::api::models {

const Schema<NetworkACL>& NetworkACL::schema() {
  using R = NetworkACL;
  // rules and subnets, like tags, carry neither a check nor the nested tag; only resource_group is
  // nested.
  static const Schema<R> s("NetworkACL", {
                                             {"created_at", &R::CreatedAt},
                                             {"crn", &R::Crn},
                                             {"href", &R::Href, urlPattern},
                                             {"id", &R::ID, uuid},
                                             {"name", &R::Name, namePattern},
                                             {"resource_group", &R::ResourceGroup, nested},
                                             {"rules", &R::Rules},
                                             {"subnets", &R::Subnets},
                                             {"tags", &R::Tags},
                                         });
  return s;
}

const Schema<PostNetworkAclsParamsBody>& PostNetworkAclsParamsBody::schema() {
  using R = PostNetworkAclsParamsBody;
  // Unlike NetworkACL, this body has no created_at, crn, href, id or subnets rows. It adds
  // source_network_acl, marked nested like resource_group.
  static const Schema<R> s("PostNetworkAclsParamsBody", {
                                                            {"name", &R::Name, namePattern},
                                                            {"resource_group", &R::ResourceGroup, nested},
                                                            {"rules", &R::Rules},
                                                            {"source_network_acl", &R::SourceNetworkACL, nested},
                                                            {"tags", &R::Tags},
                                                        });
  return s;
}

}  // namespace strato::api::models
