// The table of the action shape, and of the instance and server actions.
#include "api/models/instance_action.h"

namespace strato::api::models {

template <FixedName RecordName>
auto InstanceActionOf<RecordName>::schema() -> const Schema<InstanceActionOf>& {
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

// The records made from these shapes.
STRATO_RECORD_TABLE(InstanceActionOf<"InstanceAction">)
STRATO_RECORD_TABLE(InstanceActionOf<"ServerAction">)

}  // namespace strato::api::models
