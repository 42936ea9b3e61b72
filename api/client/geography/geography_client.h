#pragma once
// The geography area client: one method per operation of the geography area.

#include "api/client/geography/regions.h"
#include "api/client/runtime.h"

namespace strato::api::client::geography {

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;

  // Regions and their zones
  STRATO_OPERATION(GetRegions)
  STRATO_OPERATION(GetRegionsName)
  STRATO_OPERATION(GetRegionsRegionNameZones)
  STRATO_OPERATION(GetRegionsRegionNameZonesZoneName)
};

}  // namespace strato::api::client::geography
