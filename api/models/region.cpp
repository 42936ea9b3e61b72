/*
 * Builds, once on the first call, the shared field table for a region; status passes oneOf the
 * values available and unavailable, and the endpoint row has no check.
 */
#include "api/models/region.h"

namespace strato::api::models {

const Schema<Region>& Region::schema() {
  static const Schema<Region> s("Region", {
                                              {"endpoint", &Region::Endpoint},
                                              {"href", &Region::Href, urlPattern},
                                              {"name", &Region::Name, namePattern},
                                              {"status", &Region::Status, oneOf(R"(["available","unavailable"])")},
                                          });
  return s;
}

}  // namespace strato::api::models
