#pragma once
// The regions of the cloud and the zones of one region. Neither list is
// paged: each answer holds the whole list.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/get_regions_okbody.h"
#include "api/models/region.h"
#include "api/models/zone.h"

namespace strato::api::client::geography {

namespace models = ::strato::api::models;

// GET /regions
inline constexpr Operation GetRegionsOperation{"GetRegions", "GET", "/regions"};
using GetRegionsParams = ParamsOf<>;
using GetRegionsOK = OK<GetRegionsOperation, models::GetRegionsOKBody>;
using GetRegionsOp = Op<GetRegionsOperation, GetRegionsParams, GetRegionsOK>;

// GET /regions/{name}
inline constexpr Operation GetRegionsNameOperation{"GetRegionsName", "GET", "/regions/{name}"};
using GetRegionsNameParams = NameParams;
using GetRegionsNameOK = OK<GetRegionsNameOperation, models::Region>;
using GetRegionsNameNotFound = NotFound<GetRegionsNameOperation>;
using GetRegionsNameOp = Op<GetRegionsNameOperation, GetRegionsNameParams, GetRegionsNameOK, GetRegionsNameNotFound>;

// GET /regions/{region_name}/zones
inline constexpr Operation GetRegionsRegionNameZonesOperation{"GetRegionsRegionNameZones", "GET",
                                                              "/regions/{region_name}/zones"};
using GetRegionsRegionNameZonesParams = ParamsOf<RegionNamePath>;
using GetRegionsRegionNameZonesOK = OK<GetRegionsRegionNameZonesOperation, models::GetRegionsRegionNameZonesOKBody>;
using GetRegionsRegionNameZonesNotFound = NotFound<GetRegionsRegionNameZonesOperation>;
using GetRegionsRegionNameZonesOp = Op<GetRegionsRegionNameZonesOperation, GetRegionsRegionNameZonesParams,
                                       GetRegionsRegionNameZonesOK, GetRegionsRegionNameZonesNotFound>;

// GET /regions/{region_name}/zones/{zone_name}
inline constexpr Operation GetRegionsRegionNameZonesZoneNameOperation{"GetRegionsRegionNameZonesZoneName", "GET",
                                                                      "/regions/{region_name}/zones/{zone_name}"};
using GetRegionsRegionNameZonesZoneNameParams = ParamsOf<RegionNamePath, ZoneNamePath>;
using GetRegionsRegionNameZonesZoneNameOK = OK<GetRegionsRegionNameZonesZoneNameOperation, models::Zone>;
using GetRegionsRegionNameZonesZoneNameNotFound = NotFound<GetRegionsRegionNameZonesZoneNameOperation>;
using GetRegionsRegionNameZonesZoneNameOp =
    Op<GetRegionsRegionNameZonesZoneNameOperation, GetRegionsRegionNameZonesZoneNameParams,
       GetRegionsRegionNameZonesZoneNameOK, GetRegionsRegionNameZonesZoneNameNotFound>;

}  // namespace strato::api::client::geography
