/*
 * Defines the schemas of a subnet and of the bodies that create and update one. Each schema is a
 * function-local static, built on its first call and returned by reference after that. Each entry
 * gives the JSON name, the member it maps to and, where there is one, the check on that member.
 * All three schemas hold the name to the same pattern, and the record and the create body share
 * one set of ip_version values.
 */
#include "api/models/subnet.h"

namespace strato::api::models {

const Schema<Subnet>& Subnet::schema() {
  // ip_version and status take their allowed values from JSON array literals, so "ipv5" or
  // "deleting" fails. Entries without a third element, such as the counts, created_at and tags,
  // carry no rule.
  static const Schema<Subnet> s("Subnet", {
                                              {"available_ipv4_address_count", &Subnet::AvailableIPV4AddressCount},
                                              {"created_at", &Subnet::CreatedAt},
                                              {"crn", &Subnet::Crn},
                                              {"generation", &Subnet::Generation, nested},
                                              {"href", &Subnet::Href, urlPattern},
                                              {"id", &Subnet::ID, uuid},
                                              {"ip_version", &Subnet::IPVersion, oneOf(R"(["ipv4","ipv6","both"])")},
                                              {"ipv4_cidr_block", &Subnet::IPV4CidrBlock},
                                              {"ipv6_cidr_block", &Subnet::IPV6CidrBlock},
                                              {"name", &Subnet::Name, namePattern},
                                              {"network_acl", &Subnet::NetworkACL, nested},
                                              {"public_gateway", &Subnet::PublicGateway, nested},
                                              {"resource_group", &Subnet::ResourceGroup, nested},
                                              {"status", &Subnet::Status, oneOf(R"(["pending","available"])")},
                                              {"tags", &Subnet::Tags},
                                              {"total_ipv4_address_count", &Subnet::TotalIPV4AddressCount},
                                              {"vpc", &Subnet::Vpc, nested},
                                              {"zone", &Subnet::Zone, nested},
                                          });
  return s;
}

// The create body keeps the subnet's checks on the fields it shares with it. It lacks
// available_ipv4_address_count, created_at, crn, href, id, ipv6_cidr_block and status.
const Schema<PostSubnetsParamsBody>& PostSubnetsParamsBody::schema() {
  static const Schema<PostSubnetsParamsBody> s(
      "PostSubnetsParamsBody",
      {
          {"generation", &PostSubnetsParamsBody::Generation, nested},
          {"ip_version", &PostSubnetsParamsBody::IPVersion, oneOf(R"(["ipv4","ipv6","both"])")},
          {"ipv4_cidr_block", &PostSubnetsParamsBody::IPV4CidrBlock},
          {"name", &PostSubnetsParamsBody::Name, namePattern},
          {"network_acl", &PostSubnetsParamsBody::NetworkACL, nested},
          {"public_gateway", &PostSubnetsParamsBody::PublicGateway, nested},
          {"resource_group", &PostSubnetsParamsBody::ResourceGroup, nested},
          {"tags", &PostSubnetsParamsBody::Tags},
          {"total_ipv4_address_count", &PostSubnetsParamsBody::TotalIPV4AddressCount},
          {"vpc", &PostSubnetsParamsBody::Vpc, nested},
          {"zone", &PostSubnetsParamsBody::Zone, nested},
      });
  return s;
}

// An update can send only name, network_acl and public_gateway. The name follows the same pattern
// as in the record, so "my_subnet" passes and "_subnet" fails.
const Schema<PatchSubnetsIDParamsBody>& PatchSubnetsIDParamsBody::schema() {
  static const Schema<PatchSubnetsIDParamsBody> s(
      "PatchSubnetsIDParamsBody", {
                                      {"name", &PatchSubnetsIDParamsBody::Name, namePattern},
                                      {"network_acl", &PatchSubnetsIDParamsBody::NetworkACL, nested},
                                      {"public_gateway", &PatchSubnetsIDParamsBody::PublicGateway, nested},
                                  });
  return s;
}

}  // namespace strato::api::models
