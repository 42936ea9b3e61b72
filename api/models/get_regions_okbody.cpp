/*
 * Builds the tables of the region and zone list answers. Each holds a single unchecked list key
 * and is kept in a function-local static built on the first call.
 */
#include "api/models/get_regions_okbody.h"

namespace strato::api::models {

const Schema<GetRegionsOKBody>& GetRegionsOKBody::schema() {
  static const Schema<GetRegionsOKBody> s("GetRegionsOKBody", {{"regions", &GetRegionsOKBody::Regions}});
  return s;
}

const Schema<GetRegionsRegionNameZonesOKBody>& GetRegionsRegionNameZonesOKBody::schema() {
  static const Schema<GetRegionsRegionNameZonesOKBody> s("GetRegionsRegionNameZonesOKBody",
                                                         {{"zones", &GetRegionsRegionNameZonesOKBody::Zones}});
  return s;
}

}  // namespace strato::api::models
