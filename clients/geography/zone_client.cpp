/*
 * Each method sets the region (and zone) path values, sends the geography operation with the
 * session's authorization, and returns the zone list through items or the zone through payload.
 */
#include "clients/geography/zone_client.h"

#include "api/client/vorta.h"
#include "clients/call.h"
#include "session/session.h"

namespace strato::clients::geography {

namespace ops = ::strato::api::client::geography;
namespace models = ::strato::api::models;

// The region name is the only parameter, so the request carries no filter or page size.
std::pair<models::GetRegionsRegionNameZonesOKBodyZones, Error> ZoneClient::List(const std::string& regionName) const {
  ops::GetRegionsRegionNameZonesParams p;
  p.RegionName = regionName;
  return items(session->Vorta->Geography.GetRegionsRegionNameZones(p, session->Auth()),
               &models::GetRegionsRegionNameZonesOKBody::Zones);
}

std::pair<models::Zone, Error> ZoneClient::Get(const std::string& regionName, const std::string& zoneName) const {
  ops::GetRegionsRegionNameZonesZoneNameParams p;
  p.RegionName = regionName;
  p.ZoneName = zoneName;
  return payload(session->Vorta->Geography.GetRegionsRegionNameZonesZoneName(p, session->Auth()));
}

}  // namespace strato::clients::geography
