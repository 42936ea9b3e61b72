#pragma once

#include <string>

#include "api/models/engine.h"

namespace strato::api::models {

// A region of the cloud.
struct Region : Model<Region> {
  std::string Endpoint;
  std::string Href;
  std::string Name;
  std::string Status;

  static const Schema<Region>& schema();
  bool operator==(const Region&) const = default;
};

}  // namespace strato::api::models
