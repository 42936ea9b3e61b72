#pragma once
// A zone of a region and the reference to its region that it holds.

#include <optional>
#include <string>

#include "api/models/engine.h"

namespace strato::api::models {

// The region that a zone belongs to.
struct ZoneRegion : Model<ZoneRegion> {
  std::string Href;
  std::string Name;

  static const Schema<ZoneRegion>& schema();
  bool operator==(const ZoneRegion&) const = default;
};

// A zone of a region.
struct Zone : Model<Zone> {
  std::string Href;
  std::string Name;
  std::optional<ZoneRegion> Region;
  std::string Status;

  static const Schema<Zone>& schema();
  bool operator==(const Zone&) const = default;
};

}  // namespace strato::api::models
