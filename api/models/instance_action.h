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

  static const Schema<InstanceActionOf>& schema() {
    using Self = InstanceActionOf;
    static const Schema<Self> s(RecordName.view(),
                                {
                                    {"completed_at", &Self::CompletedAt},
                                    {"created_at", &Self::CreatedAt},
                                    {"href", &Self::Href, urlPattern},
                                    {"id", &Self::ID, uuid},
                                    {"started_at", &Self::StartedAt},
                                    {"status", &Self::Status, oneOf(R"(["pending","running","failed","completed"])")},
                                    {"type", &Self::Type, oneOf(R"(["start","stop","reboot","reset"])")},
                                });
    return s;
  }
  bool operator==(const InstanceActionOf&) const = default;
};

using InstanceAction = InstanceActionOf<"InstanceAction">;

}  // namespace strato::api::models
