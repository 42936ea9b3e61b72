#pragma once
// What every service client method does after its operation call: hand back
// the success record's payload (or one list of it, or nothing), or the
// failure converted by ToError. A method is then a few lines:
//
//   std::pair<models::Vpc, Error> VPCClient::Get(const std::string& id) const {
//     network::GetVpcsIDParams p;
//     p.ID = id;
//     return payload(session->Vorta->Network.GetVpcsID(p, session->Auth()));
//   }

#include <memory>
#include <utility>

#include "base/error.h"
#include "errors/vorta_error.h"

namespace strato::clients {

// The payload of the success record, or the converted failure.
template <class S>
std::pair<typename S::PayloadType, Error> payload(std::pair<std::shared_ptr<S>, Error> r) {
  if (r.second) return {{}, errors::ToError(r.second)};
  if (!r.first || !r.first->Payload) return {{}, nullptr};
  return {std::move(*r.first->Payload), nullptr};
}

// One member of the success payload (the item list of a page), or the
// converted failure.
template <class S, class M>
std::pair<M, Error> items(std::pair<std::shared_ptr<S>, Error> r, M S::PayloadType::*member) {
  if (r.second) return {{}, errors::ToError(r.second)};
  if (!r.first || !r.first->Payload) return {{}, nullptr};
  return {std::move((*r.first->Payload).*member), nullptr};
}

// Nothing on success (deletions), or the converted failure.
template <class S>
Error done(std::pair<std::shared_ptr<S>, Error> r) {
  if (r.second) return errors::ToError(r.second);
  return nullptr;
}

}  // namespace strato::clients
