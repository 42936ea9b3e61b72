#pragma once
// The image commands' service client: one page of images, one image.

#include <memory>
#include <string>
#include <utility>

#include "api/models/compute_list_envelopes.h"
#include "api/models/image.h"
#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::compute {

struct ImageClient {
  std::shared_ptr<session::Session> session;

  // GET /images: the first page (50), filtered by each non-empty value.
  std::pair<api::models::GetImagesOKBodyImages, Error> ListWithFilter(const std::string& tag,
                                                                       const std::string& visibility) const;
  std::pair<api::models::GetImagesOKBodyImages, Error> List() const;
  // GET /images/{id}
  std::pair<api::models::Image, Error> Get(const std::string& id) const;
};

}  // namespace strato::clients::compute
