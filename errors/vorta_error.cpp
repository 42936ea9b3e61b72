/*
 * Wraps an API error document in a VortaError and converts an operation's failure into one,
 * stamping the answer's status on the decoder's unexpected_return_value item.
 */
#include "errors/vorta_error.h"

#include "api/client/runtime.h"

namespace strato::errors {

std::string VortaError::message() const {
  // A null Payload prints as an empty document.
  return Payload ? api::models::toJSON(*Payload) : api::models::toJSON(api::models::Vortaerror{});
}

Error makeVortaError(api::models::Vortaerror payload) {
  return makeErrorOf<VortaError>(std::make_shared<const api::models::Vortaerror>(std::move(payload)));
}

Error ToError(const Error& failure) {
  if (!failure) return nullptr;
  const auto* record = errorAs<api::client::ErrorRecord>(failure);
  if (!record || !record->errorPayload()) return failure;

  // A copy, so the error record keeps its document unchanged.
  api::models::Vortaerror copy = *record->errorPayload();
  if (copy.Errors.size() == 1 && copy.Errors.front() && copy.Errors.front()->Code == kUnexpectedReturnValue) {
    auto& target = copy.Errors.front()->Target;
    if (!target) target.emplace();
    // A status of 404 becomes the name "404"; an absent target is created first.
    target->Name = std::to_string(record->status());
    target->Type = "http_code";
  }
  return makeVortaError(std::move(copy));
}

}  // namespace strato::errors
