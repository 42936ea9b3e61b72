#pragma once
// The zone of a resource, {"href", "name"}: one shape that instances, servers
// and the network and storage records each hold under a record name of their
// own (InstanceZone, SubnetZone, ...).

#include <string>

#include "api/models/engine.h"

namespace strato::api::models {

template <FixedName TypeName>
struct ZoneLinkOf : Model<ZoneLinkOf<TypeName>> {
  std::string Href;
  std::string Name;

  static const Schema<ZoneLinkOf>& schema();
  bool operator==(const ZoneLinkOf&) const = default;
};

}  // namespace strato::api::models
