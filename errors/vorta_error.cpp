#include "errors/vorta_error.h"

namespace strato::errors {

std::string VortaError::message() const { return Payload ? api::models::toJSON(*Payload) : std::string("null"); }

Error makeVortaError(api::models::Vortaerror payload) {
  return makeErrorOf<VortaError>(std::make_shared<const api::models::Vortaerror>(std::move(payload)));
}

}  // namespace strato::errors
