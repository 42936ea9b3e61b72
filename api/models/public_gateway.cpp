/*
 * Builds the field tables for a public gateway as the API returns it, for the body that creates
 * one, and for the floating-IP part of each. Each schema() keeps its table in a function-local
 * static. The table is built on the first call and then returned by reference, so every caller
 * shares one instance. A row pairs a wire key with a member pointer, and some rows add a third
 * entry: urlPattern, uuid, namePattern, nested or oneOf.
 */
#include "api/models/public_gateway.h"

namespace strato::api::models {

// This is the floating IP as it appears inside a returned gateway. href, id and name get checks,
// while address and crn have no third entry.
const Schema<PublicGatewayFloatingIP>& PublicGatewayFloatingIP::schema() {
  static const Schema<PublicGatewayFloatingIP> s("PublicGatewayFloatingIP",
                                                 {
                                                     {"address", &PublicGatewayFloatingIP::Address},
                                                     {"crn", &PublicGatewayFloatingIP::Crn},
                                                     {"href", &PublicGatewayFloatingIP::Href, urlPattern},
                                                     {"id", &PublicGatewayFloatingIP::ID, uuid},
                                                     {"name", &PublicGatewayFloatingIP::Name, namePattern},
                                                 });
  return s;
}

// floating_ip, resource_group, vpc and zone hold optional sub-records and are marked nested.
// status passes oneOf the values available, failed and pending. tags, a string vector, has no
// check.
const Schema<PublicGateway>& PublicGateway::schema() {
  static const Schema<PublicGateway> s(
      "PublicGateway", {
                           {"created_at", &PublicGateway::CreatedAt},
                           {"crn", &PublicGateway::Crn},
                           {"floating_ip", &PublicGateway::FloatingIP, nested},
                           {"href", &PublicGateway::Href, urlPattern},
                           {"id", &PublicGateway::ID, uuid},
                           {"name", &PublicGateway::Name, namePattern},
                           {"resource_group", &PublicGateway::ResourceGroup, nested},
                           {"status", &PublicGateway::Status, oneOf(R"(["available","failed","pending"])")},
                           {"tags", &PublicGateway::Tags},
                           {"vpc", &PublicGateway::Vpc, nested},
                           {"zone", &PublicGateway::Zone, nested},
                       });
  return s;
}

// A floating IP named in a creation request has no href or id row, unlike the returned form above.
// Only name gets a check, and tags has a row here as well.
const Schema<PostPublicGatewaysParamsBodyFloatingIP>& PostPublicGatewaysParamsBodyFloatingIP::schema() {
  static const Schema<PostPublicGatewaysParamsBodyFloatingIP> s(
      "PostPublicGatewaysParamsBodyFloatingIP",
      {
          {"address", &PostPublicGatewaysParamsBodyFloatingIP::Address},
          {"crn", &PostPublicGatewaysParamsBodyFloatingIP::Crn},
          {"name", &PostPublicGatewaysParamsBodyFloatingIP::Name, namePattern},
          {"tags", &PostPublicGatewaysParamsBodyFloatingIP::Tags},
      });
  return s;
}

// In the creation body, zone is a NameReference, while resource_group and vpc are id-only
// references. All three are marked nested. name is checked with namePattern.
const Schema<PostPublicGatewaysParamsBody>& PostPublicGatewaysParamsBody::schema() {
  static const Schema<PostPublicGatewaysParamsBody> s(
      "PostPublicGatewaysParamsBody", {
                                          {"floating_ip", &PostPublicGatewaysParamsBody::FloatingIP, nested},
                                          {"name", &PostPublicGatewaysParamsBody::Name, namePattern},
                                          {"resource_group", &PostPublicGatewaysParamsBody::ResourceGroup, nested},
                                          {"tags", &PostPublicGatewaysParamsBody::Tags},
                                          {"vpc", &PostPublicGatewaysParamsBody::Vpc, nested},
                                          {"zone", &PostPublicGatewaysParamsBody::Zone, nested},
                                      });
  return s;
}

}  // namespace strato::api::models
