/*
 * Declares the member tables of a VPC and of the body that creates one; each is a function-local
 * static built on the first call and returned by reference afterwards.
 */
#include "api/models/vpc.h"

namespace strato::api::models {

const Schema<Vpc>& Vpc::schema() {
  // Status is limited to "available" or "pending"; is_default and tags carry no check, and the
  // default network ACL is marked nested.
  static const Schema<Vpc> s("Vpc", {
                                        {"created_at", &Vpc::CreatedAt},
                                        {"crn", &Vpc::Crn},
                                        {"default_network_acl", &Vpc::DefaultNetworkACL, nested},
                                        {"href", &Vpc::Href, urlPattern},
                                        {"id", &Vpc::ID, uuid},
                                        {"is_default", &Vpc::IsDefault},
                                        {"name", &Vpc::Name, namePattern},
                                        {"status", &Vpc::Status, oneOf(R"(["available","pending"])")},
                                        {"tags", &Vpc::Tags},
                                    });
  return s;
}

const Schema<PostVpcsParamsBody>& PostVpcsParamsBody::schema() {
  // The create body shares the VPC's keys for the ACL, default flag, name and tags, but has no
  // created_at, crn, href, id or status.
  static const Schema<PostVpcsParamsBody> s("PostVpcsParamsBody",
                                            {
                                                {"default_network_acl", &PostVpcsParamsBody::DefaultNetworkACL, nested},
                                                {"is_default", &PostVpcsParamsBody::IsDefault},
                                                {"name", &PostVpcsParamsBody::Name, namePattern},
                                                {"tags", &PostVpcsParamsBody::Tags},
                                            });
  return s;
}

}  // namespace strato::api::models
