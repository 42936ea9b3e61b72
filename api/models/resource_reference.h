#pragma once
// Links between records: a resource by CRN, URL, identifier and name, and a
// resource by its name alone.

#include <string>

#include "api/models/engine.h"

namespace strato::api::models {

// A link to another resource.
struct ResourceReference : Model<ResourceReference> {
  std::string Crn;
  std::string Href;
  std::string ID;
  std::string Name;

  static const Schema<ResourceReference>& schema();
  bool operator==(const ResourceReference&) const = default;
};

}  // namespace strato::api::models
