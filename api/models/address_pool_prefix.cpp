/*
 * Builds, once per type, the schemas of a VPC address prefix and of the bodies that create and
 * update one. Each row ties a JSON member name to a field and, where one is given, a rule. The
 * engine writes members in row order. When reading, it searches for each member starting after the
 * row found last, so the rows are best kept in the order the members usually arrive.
 */
#include "api/models/address_pool_prefix.h"

namespace strato::api::models {

const Schema<AddressPoolPrefix>& AddressPoolPrefix::schema() {
  // A function-local static, built on the first call; C++ runs that construction once even when
  // several threads call at the same time, and every later call returns the same schema.
  static const Schema<AddressPoolPrefix> s("AddressPoolPrefix", {
                                                                    {"cidr", &AddressPoolPrefix::Cidr},
                                                                    {"created_at", &AddressPoolPrefix::CreatedAt},
                                                                    {"has_subnets", &AddressPoolPrefix::HasSubnets},
                                                                    {"href", &AddressPoolPrefix::Href, urlPattern},
                                                                    {"id", &AddressPoolPrefix::ID, uuid},
                                                                    {"name", &AddressPoolPrefix::Name, namePattern},
                                                                    {"zone", &AddressPoolPrefix::Zone, nested},
                                                                });
  return s;
}

const Schema<PostVpcsVpcIDAddressPrefixesParamsBody>& PostVpcsVpcIDAddressPrefixesParamsBody::schema() {
  static const Schema<PostVpcsVpcIDAddressPrefixesParamsBody> s(
      "PostVpcsVpcIDAddressPrefixesParamsBody",
      {
          {"cidr", &PostVpcsVpcIDAddressPrefixesParamsBody::Cidr},
          {"name", &PostVpcsVpcIDAddressPrefixesParamsBody::Name, namePattern},
          {"zone", &PostVpcsVpcIDAddressPrefixesParamsBody::Zone, nested},
      });
  return s;
}

const Schema<PatchVpcsVpcIDAddressPrefixesIDParamsBody>& PatchVpcsVpcIDAddressPrefixesIDParamsBody::schema() {
  // The update body has no zone row, so a zone member in its JSON is skipped when read.
  static const Schema<PatchVpcsVpcIDAddressPrefixesIDParamsBody> s(
      "PatchVpcsVpcIDAddressPrefixesIDParamsBody",
      {
          {"cidr", &PatchVpcsVpcIDAddressPrefixesIDParamsBody::Cidr},
          {"name", &PatchVpcsVpcIDAddressPrefixesIDParamsBody::Name, namePattern},
      });
  return s;
}

}  // namespace strato::api::models
