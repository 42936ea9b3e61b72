#pragma once
// The records of the older regions client: the region list, a region, the
// zone list, a zone with its region reference, the API error document and
// the generation. They share names and JSON keys with records of the API data
// model but are types of their own and never mix with them. They differ in
// two ways: members marked optional may be absent, which is distinct from
// empty, and members are written back even when empty (an absent optional as
// null), except where a table below says otherwise.
//
// The member tables drive the record engine of the data model; each record
// has Validate, MarshalBinary and UnmarshalBinary from it.

#include <optional>
#include <string>

#include "api/models/engine.h"

namespace strato::models {

using api::models::Formats;
using api::models::Model;
using api::models::ModelList;
using api::models::Schema;

// A region of the cloud. Every member is written, empty texts included.
struct Region : Model<Region> {
  std::string Endpoint;
  std::string Href;
  std::string Name;
  std::string Status;

  static const Schema<Region>& schema();
  bool operator==(const Region&) const = default;
};

using GetRegionsOKBodyRegions = ModelList<Region, "GetRegionsOKBodyRegions">;

// The answer of GET /regions: an absent list is written as null, an empty one as [].
struct GetRegionsOKBody : Model<GetRegionsOKBody> {
  std::optional<GetRegionsOKBodyRegions> Regions;

  static const Schema<GetRegionsOKBody>& schema();
  bool operator==(const GetRegionsOKBody&) const = default;
};

// The region a zone belongs to; the name is left out when empty.
struct ZoneRegion : Model<ZoneRegion> {
  std::optional<std::string> Href;
  std::string Name;

  static const Schema<ZoneRegion>& schema();
  bool operator==(const ZoneRegion&) const = default;
};

// A zone of a region.
struct Zone : Model<Zone> {
  std::optional<std::string> Href;
  std::optional<std::string> Name;
  std::optional<ZoneRegion> Region;
  std::optional<std::string> Status;

  static const Schema<Zone>& schema();
  bool operator==(const Zone&) const = default;
};

using GetRegionsRegionNameZonesOKBodyZones = ModelList<Zone, "GetRegionsRegionNameZonesOKBodyZones">;

// The answer of GET /regions/{region_name}/zones.
struct GetRegionsRegionNameZonesOKBody : Model<GetRegionsRegionNameZonesOKBody> {
  std::optional<GetRegionsRegionNameZonesOKBodyZones> Zones;

  static const Schema<GetRegionsRegionNameZonesOKBody>& schema();
  bool operator==(const GetRegionsRegionNameZonesOKBody&) const = default;
};

// What an error is about: a field, a parameter or a header.
struct VortaerrorErrorsItemsTarget : Model<VortaerrorErrorsItemsTarget> {
  std::optional<std::string> Name;
  std::optional<std::string> Type;

  static const Schema<VortaerrorErrorsItemsTarget>& schema();
  bool operator==(const VortaerrorErrorsItemsTarget&) const = default;
};

// One error of the document; more_info is left out when empty, target when absent.
struct VortaerrorErrorsItems : Model<VortaerrorErrorsItems> {
  std::optional<std::string> Code;
  std::optional<std::string> Message;
  std::string MoreInfo;
  std::optional<VortaerrorErrorsItemsTarget> Target;

  static const Schema<VortaerrorErrorsItems>& schema();
  bool operator==(const VortaerrorErrorsItems&) const = default;
};

using VortaerrorErrors = ModelList<VortaerrorErrorsItems, "VortaerrorErrors">;

// The API error document as the older client reads it.
struct Vortaerror : Model<Vortaerror> {
  std::optional<VortaerrorErrors> Errors;
  std::optional<std::string> Trace;

  static const Schema<Vortaerror>& schema();
  bool operator==(const Vortaerror&) const = default;
};

// The API generation, "gt" or "gc".
struct Generation : std::string {
  using std::string::string;
  Generation() = default;
  explicit Generation(std::string s) : std::string(std::move(s)) {}
  // Success, or an enumeration failure when the value is neither "gt" nor "gc".
  Error Validate(const Formats& formats = {}) const;
};

}  // namespace strato::models
