// The table of the profile shape, and of the instance and server profiles.
#include "api/models/instance_profile.h"

namespace strato::api::models {

template <FixedName RecordName>
auto InstanceProfileOf<RecordName>::schema() -> const Schema<InstanceProfileOf>& {
  using Self = InstanceProfileOf;
  static const Schema<Self> s(RecordName.view(), {
                                                     {"crn", &Self::Crn},
                                                     {"family", &Self::Family},
                                                     {"generation", &Self::Generation, nested},
                                                     {"href", &Self::Href, urlPattern},
                                                     {"name", &Self::Name, namePattern},
                                                 });
  return s;
}

// The records made from these shapes.
STRATO_RECORD_TABLE(InstanceProfileOf<"InstanceProfile">)
STRATO_RECORD_TABLE(InstanceProfileOf<"ServerProfile">)

}  // namespace strato::api::models
