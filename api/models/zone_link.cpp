// The table of the zone link shape, and of every zone link made from it.
#include "api/models/zone_link.h"

namespace strato::api::models {

template <FixedName TypeName>
auto ZoneLinkOf<TypeName>::schema() -> const Schema<ZoneLinkOf>& {
  static const Schema<ZoneLinkOf> s(TypeName.view(), {
                                                         {"href", &ZoneLinkOf::Href, urlPattern},
                                                         {"name", &ZoneLinkOf::Name, namePattern},
                                                     });
  return s;
}

// The records made from these shapes.
STRATO_RECORD_TABLE(ZoneLinkOf<"AddressPoolPrefixZone">)
STRATO_RECORD_TABLE(ZoneLinkOf<"FloatingIPZone">)
STRATO_RECORD_TABLE(ZoneLinkOf<"InstanceZone">)
STRATO_RECORD_TABLE(ZoneLinkOf<"PostVpcsVpcIDAddressPrefixesParamsBodyZone">)
STRATO_RECORD_TABLE(ZoneLinkOf<"PublicGatewayZone">)
STRATO_RECORD_TABLE(ZoneLinkOf<"ServerZone">)
STRATO_RECORD_TABLE(ZoneLinkOf<"SubnetZone">)
STRATO_RECORD_TABLE(ZoneLinkOf<"VolumeZone">)

}  // namespace strato::api::models
