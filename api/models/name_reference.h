#pragma once

#include <string>

#include "api/models/engine.h"

namespace strato::api::models {

// A resource named by its name alone (the zone of create requests).
struct NameReference : Model<NameReference> {
  std::string Name;

  static const Schema<NameReference>& schema();
  bool operator==(const NameReference&) const = default;
};

}  // namespace strato::api::models
