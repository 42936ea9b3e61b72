/*
 * Defines the Zones family's list and get commands over ZoneClient, which frame::getClient builds
 * from a new session. Both take the region name as the first argument, and get also takes the zone
 * name as the second. zoneCells is declared in the header, so code outside this file can print
 * zones with the same columns.
 */
#include "plugin/commands/geography/zones.h"

#include "clients/geography/zone_client.h"
#include "plugin/i18n/messages.h"

namespace strato::plugin::commands::geography {

namespace {

namespace msg = i18n::msg;
namespace models = api::models;
using clients::geography::ZoneClient;
using models::Zone;

Error list(const Call& call) {
  // listPrinter keeps a reference to the cells, which stays valid because zoneCells returns a
  // function-local static.
  static const Command<ZoneClient, models::GetRegionsRegionNameZonesOKBodyZones> command{
      .args = {1, msg::kRegionNameIsRequired},
      .progress = {msg::kListingZones, {{"RegionName", coloredArg(0)}}},
      .call = [](ZoneClient& c, const Call& in) { return c.List(in.arg(0)); },
      .print = listPrinter<Zone, models::GetRegionsRegionNameZonesOKBodyZones>(zoneCells()),
  };
  return command.run(call);
}

Error get(const Call& call) {
  // Exactly two arguments are accepted, region then zone; the progress fields name the zone first.
  static const Command<ZoneClient, Zone> command{
      .args = {2, msg::kRegionNameAndZoneNameAreRequired},
      .progress = {msg::kGettingZone, {{"ZoneName", coloredArg(1)}, {"RegionName", coloredArg(0)}}},
      .call = [](ZoneClient& c, const Call& in) { return c.Get(in.arg(0), in.arg(1)); },
      .print = [](const Call& in, const Zone& z) { printDetail(in.ui, zoneCells(), z); },
  };
  return command.run(call);
}

}  // namespace

const Cells<Zone>& zoneCells() {
  static const Cells<Zone> cells{
      {msg::kGeographyHeadingName, [](const Zone& z) { return z.Name; }},
      // A zone whose answer names no region.
      {msg::kGeographyHeadingRegion, [](const Zone& z) { return z.Region ? z.Region->Name : std::string("-"); }},
      {msg::kGeographyHeadingStatus, [](const Zone& z) { return z.Status; }},
  };
  return cells;
}

Family zonesFamily() { return commandFamily("Zones", {{"List", &list}, {"Get", &get}}); }

}  // namespace strato::plugin::commands::geography
