#pragma once
// The geography area client: one method per operation of the geography area.

#include "api/client/geography/regions.h"
#include "api/client/runtime.h"

namespace strato::api::client::geography {

// The operations of the geography area, in the order of the client's methods:
// OP(Name) names one operation, STRATO_TAG_OPERATION_NAMES the four tag
// operations of a kind. The header declares the methods; the area's source
// defines them, and instantiates the operations, once.
#define STRATO_GEOGRAPHY_OPERATIONS(OP)  \
  /* Regions and their zones */          \
  OP(GetRegions)                         \
  OP(GetRegionsName)                     \
  OP(GetRegionsRegionNameZones)          \
  OP(GetRegionsRegionNameZonesZoneName)

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;

  STRATO_GEOGRAPHY_OPERATIONS(STRATO_OPERATION)
};

}  // namespace strato::api::client::geography
