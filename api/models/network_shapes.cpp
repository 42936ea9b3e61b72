// The tables of the link shapes of the network records.
#include "api/models/network_shapes.h"

namespace strato::api::models {

// Each name instantiated below gets its own static table, named after its TypeName and built on
// the first call.
template <FixedName TypeName>
auto LinkOf<TypeName>::schema() -> const Schema<LinkOf>& {
  // Rows stand in key order. crn has no check, while href, id and name carry urlPattern, uuid and
  // namePattern.
  static const Schema<LinkOf> s(TypeName.view(), {
                                                     {"crn", &LinkOf::Crn},
                                                     {"href", &LinkOf::Href, urlPattern},
                                                     {"id", &LinkOf::ID, uuid},
                                                     {"name", &LinkOf::Name, namePattern},
                                                 });
  return s;
}

template <FixedName TypeName>
auto InterfaceLinkOf<TypeName>::schema() -> const Schema<InterfaceLinkOf>& {
  // The same four rows as LinkOf, then primary_ipv4_address, which sorts last and carries no
  // check.
  static const Schema<InterfaceLinkOf> s(TypeName.view(),
                                         {
                                             {"crn", &InterfaceLinkOf::Crn},
                                             {"href", &InterfaceLinkOf::Href, urlPattern},
                                             {"id", &InterfaceLinkOf::ID, uuid},
                                             {"name", &InterfaceLinkOf::Name, namePattern},
                                             {"primary_ipv4_address", &InterfaceLinkOf::PrimaryIPV4Address},
                                         });
  // The definitions live only in this file, so the four records listed below, two of each shape,
  // are the instantiations this file provides to others.
  return s;
}

// The records made from these shapes.
STRATO_RECORD_TABLE(InterfaceLinkOf<"FloatingIPTarget">)
STRATO_RECORD_TABLE(InterfaceLinkOf<"SecurityGroupNetworkInterfacesItems">)
STRATO_RECORD_TABLE(LinkOf<"PatchSubnetsIDParamsBodyNetworkACL">)
STRATO_RECORD_TABLE(LinkOf<"PatchSubnetsIDParamsBodyPublicGateway">)

}  // namespace strato::api::models
