/*
 * Builds the field tables for a security group as returned and for the body that creates one. Each
 * schema() constructs its table once, in a function-local static, and returns a reference to it on
 * every later call. The network_interfaces and rules rows point at ModelList members and carry no
 * third entry. Single sub-records such as resource_group and vpc are marked nested.
 */
#include "api/models/security_group.h"

namespace strato::api::models {

// created_at maps to a DateTime member with no check, and href, id and name get urlPattern, uuid
// and namePattern respectively.
const Schema<SecurityGroup>& SecurityGroup::schema() {
  static const Schema<SecurityGroup> s("SecurityGroup", {
                                                            {"created_at", &SecurityGroup::CreatedAt},
                                                            {"crn", &SecurityGroup::Crn},
                                                            {"href", &SecurityGroup::Href, urlPattern},
                                                            {"id", &SecurityGroup::ID, uuid},
                                                            {"name", &SecurityGroup::Name, namePattern},
                                                            {"network_interfaces", &SecurityGroup::NetworkInterfaces},
                                                            {"resource_group", &SecurityGroup::ResourceGroup, nested},
                                                            {"rules", &SecurityGroup::Rules},
                                                            {"tags", &SecurityGroup::Tags},
                                                            {"vpc", &SecurityGroup::Vpc, nested},
                                                        });
  return s;
}

// Unlike the returned group, the name row here has no namePattern. rules holds rule templates,
// whose table has no id row.
const Schema<PostSecurityGroupsParamsBody>& PostSecurityGroupsParamsBody::schema() {
  static const Schema<PostSecurityGroupsParamsBody> s(
      "PostSecurityGroupsParamsBody", {
                                          {"name", &PostSecurityGroupsParamsBody::Name},
                                          {"resource_group", &PostSecurityGroupsParamsBody::ResourceGroup, nested},
                                          {"rules", &PostSecurityGroupsParamsBody::Rules},
                                          {"tags", &PostSecurityGroupsParamsBody::Tags},
                                          {"vpc", &PostSecurityGroupsParamsBody::Vpc, nested},
                                      });
  return s;
}

}  // namespace strato::api::models
