#pragma once
// The zone commands' service client: the zones of a region, one zone.

#include <memory>
#include <string>
#include <utility>

#include "api/models/get_regions_okbody.h"
#include "api/models/zone.h"
#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::geography {

struct ZoneClient {
  std::shared_ptr<session::Session> session;

  // GET /regions/{region_name}/zones: every zone of the one answer (no page size).
  std::pair<api::models::GetRegionsRegionNameZonesOKBodyZones, Error> List(const std::string& regionName) const;
  // GET /regions/{region_name}/zones/{zone_name}
  std::pair<api::models::Zone, Error> Get(const std::string& regionName, const std::string& zoneName) const;
};

}  // namespace strato::clients::geography
