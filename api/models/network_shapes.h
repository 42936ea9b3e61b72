#pragma once
// Record shapes that the network and storage records use at several places
// under different names: the zone of a resource (zone_link.h), a full link to a resource
// under a record name of its own, and a network interface with its primary
// address. The request-body shapes (by identifier, CRN, CRN or name, CRN,
// identifier or name, and the rename body) are shared with the compute
// records (request_shapes.h). Each place instantiates a shape under its own
// record name, so every instance keeps its own table.

#include <string>

#include "api/models/engine.h"
#include "api/models/request_shapes.h"
#include "api/models/zone_link.h"

namespace strato::api::models {

// {"crn", "href", "id", "name"}: a full link, under a record name of its own.
template <FixedName TypeName>
struct LinkOf : Model<LinkOf<TypeName>> {
  std::string Crn;
  std::string Href;
  std::string ID;
  std::string Name;

  static const Schema<LinkOf>& schema();
  bool operator==(const LinkOf&) const = default;
};

// (or the target of a floating IP) with its primary address.
template <FixedName TypeName>
struct InterfaceLinkOf : Model<InterfaceLinkOf<TypeName>> {
  std::string Crn;
  std::string Href;
  std::string ID;
  std::string Name;
  std::string PrimaryIPV4Address;

  static const Schema<InterfaceLinkOf>& schema();
  bool operator==(const InterfaceLinkOf&) const = default;
};

}  // namespace strato::api::models
