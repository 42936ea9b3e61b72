#pragma once
// The paged list envelope of the instance list, whose items come in two
// lists, `instances` and `servers`, both of instance records, kept as read.
// `instances` keeps whether the answer had it at all: a page with an empty
// `instances` list is an empty page, one without it gives its `servers`.

#include "api/models/instance.h"
#include "api/models/list_envelopes.h"

namespace strato::api::models {

using GetInstancesOKBodyFirst = PageLink<"GetInstancesOKBodyFirst">;
using GetInstancesOKBodyNext = PageLink<"GetInstancesOKBodyNext">;
using GetInstancesOKBodyInstances = ModelList<Instance, "GetInstancesOKBodyInstances">;
using GetInstancesOKBodyServers = ModelList<Instance, "GetInstancesOKBodyServers">;

// The answer of GET /instances.
struct GetInstancesOKBody : PagedEnvelope<GetInstancesOKBody, GetInstancesOKBodyFirst, GetInstancesOKBodyNext> {
  std::optional<GetInstancesOKBodyInstances> Instances;
  GetInstancesOKBodyServers Servers;

  static const Schema<GetInstancesOKBody>& schema();
  bool operator==(const GetInstancesOKBody&) const = default;
};

}  // namespace strato::api::models
