#pragma once
// The plain list envelopes of the geography collections: the regions, and the
// zones of a region.

#include "api/models/region.h"
#include "api/models/zone.h"

namespace strato::api::models {

using GetRegionsOKBodyRegions = ModelList<Region, "GetRegionsOKBodyRegions">;

// The answer of GET /regions.
struct GetRegionsOKBody : Model<GetRegionsOKBody> {
  GetRegionsOKBodyRegions Regions;

  static const Schema<GetRegionsOKBody>& schema();
  bool operator==(const GetRegionsOKBody&) const = default;
};

using GetRegionsRegionNameZonesOKBodyZones = ModelList<Zone, "GetRegionsRegionNameZonesOKBodyZones">;

// The answer of GET /regions/{region_name}/zones.
struct GetRegionsRegionNameZonesOKBody : Model<GetRegionsRegionNameZonesOKBody> {
  GetRegionsRegionNameZonesOKBodyZones Zones;

  static const Schema<GetRegionsRegionNameZonesOKBody>& schema();
  bool operator==(const GetRegionsRegionNameZonesOKBody&) const = default;
};

}  // namespace strato::api::models
