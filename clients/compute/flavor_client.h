#pragma once
// The flavor commands' service client: one page of flavors, one flavor.

#include <memory>
#include <string>
#include <utility>

#include "api/models/compute_list_envelopes.h"
#include "api/models/flavor.h"
#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::compute {

struct FlavorClient {
  std::shared_ptr<session::Session> session;

  // GET /flavors: the first page (50).
  std::pair<api::models::GetFlavorsOKBodyFlavors, Error> List() const;
  // GET /flavors/{id}
  std::pair<api::models::Flavor, Error> Get(const std::string& id) const;
};

}  // namespace strato::clients::compute
