#pragma once
// The error of a failed API call whose response carried the API error
// document, and the conversion that makes it from an operation's failure.

#include <memory>
#include <string>
#include <string_view>

#include "api/models/vortaerror.h"
#include "base/error.h"

namespace strato::errors {

// The code of the one item the session's decoder puts in an error document
// whose body did not read as a document that gives a reason; its message is
// the whole body.
inline constexpr std::string_view kUnexpectedReturnValue = "unexpected_return_value";

class VortaError : public ErrorBase {
 public:
  explicit VortaError(std::shared_ptr<const api::models::Vortaerror> payload) : Payload(std::move(payload)) {}
  // The document as compact JSON: empty members left out, "<", ">" and "&"
  // escaped; "{}" for an empty document.
  std::string message() const override;

  // Never null in an error made by ToError or makeVortaError.
  std::shared_ptr<const api::models::Vortaerror> Payload;
};

Error makeVortaError(api::models::Vortaerror payload);

// The failure of an API operation as the commands report it: an error
// record that carries the API error document becomes a VortaError holding a
// copy of that document; when the document is the decoder's single
// unexpected_return_value item, its target names the answer's status
// ({"name":"502","type":"http_code"}). Every other failure (connection,
// TLS, time-out, decoding) comes back unchanged, and no failure gives none.
// Writes nothing.
Error ToError(const Error& failure);

}  // namespace strato::errors
