#pragma once
// The key commands' service client: list, show, import, rename and delete
// SSH public keys.

#include <memory>
#include <string>
#include <utility>

#include "api/models/compute_list_envelopes.h"
#include "api/models/key.h"
#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::compute {

struct KeyClient {
  std::shared_ptr<session::Session> session;

  // GET /keys: the first page (50), filtered by each non-empty value.
  std::pair<api::models::GetKeysOKBodyKeys, Error> ListWithFilter(const std::string& tag,
                                                                   const std::string& resourceGroupID) const;
  std::pair<api::models::GetKeysOKBodyKeys, Error> List() const;
  // GET /keys/{id}
  std::pair<api::models::Key, Error> Get(const std::string& id) const;
  // POST /keys with the name, the key text unchanged and the type "rsa".
  std::pair<api::models::Key, Error> Create(const std::string& name, const std::string& publicKey) const;
  // DELETE /keys/{id}. The one method whose failure comes back as the
  // operation gave it: an API error document arrives as the operation's
  // status record (reported by its text), not as a VortaError.
  Error Delete(const std::string& id) const;
  // PATCH /keys/{id} with the new name (an empty name sends the empty object).
  std::pair<api::models::Key, Error> Update(const std::string& id, const std::string& name) const;
};

}  // namespace strato::clients::compute
