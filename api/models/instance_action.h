#pragma once
// An action on an instance (start, stop, reboot, reset) and its progress;
// also the shape of an action on a server, ServerAction.

#include <string>

#include "api/models/engine.h"

namespace strato::api::models {

template <FixedName RecordName>
struct InstanceActionOf : Model<InstanceActionOf<RecordName>> {
  DateTime CompletedAt;
  DateTime CreatedAt;
  std::string Href;
  std::string ID;
  DateTime StartedAt;
  std::string Status;
  std::string Type;

  static const Schema<InstanceActionOf>& schema();
  bool operator==(const InstanceActionOf&) const = default;
};

using InstanceAction = InstanceActionOf<"InstanceAction">;

}  // namespace strato::api::models
