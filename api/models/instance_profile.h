#pragma once
// A profile that instances are created with; also the shape of a server
// profile, ServerProfile.

#include <string>

#include "api/models/engine.h"

namespace strato::api::models {

template <FixedName RecordName>
struct InstanceProfileOf : Model<InstanceProfileOf<RecordName>> {
  std::string Crn;
  std::string Family;
  models::Generation Generation;
  std::string Href;
  std::string Name;

  static const Schema<InstanceProfileOf>& schema();
  bool operator==(const InstanceProfileOf&) const = default;
};

using InstanceProfile = InstanceProfileOf<"InstanceProfile">;

}  // namespace strato::api::models
