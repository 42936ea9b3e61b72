#pragma once
// The error of a failed API call whose response carried the API error
// document. Its text is the document as compact JSON.

#include <memory>
#include <string>

#include "api/models/vortaerror.h"
#include "base/error.h"

namespace strato::errors {

class VortaError : public ErrorBase {
 public:
  explicit VortaError(std::shared_ptr<const api::models::Vortaerror> payload) : Payload(std::move(payload)) {}
  std::string message() const override;

  // Never null in an error made by the service layer.
  std::shared_ptr<const api::models::Vortaerror> Payload;
};

Error makeVortaError(api::models::Vortaerror payload);

}  // namespace strato::errors
