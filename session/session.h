#pragma once
// One command's connection to the API: the user's access token, sent as
// "X-Auth-Token" with every request, and the root API client over one
// runtime that sends to the API host under "/v1", over HTTPS only.
//
//   auto [session, err] = session::New(token, GetEndpoint(), GetDebug(context));
//   compute::GetInstancesIDParams p;          // 30-second time-out
//   p.ID = id;
//   auto [ok, failure] = session->Vorta->Compute.GetInstancesID(p, session->Auth());
//   if (failure) return errors::ToError(failure);
//
// Requests go through the process-wide default HTTP client: HTTP/1.1 over
// TLS, the server certificate verified against the system's trusted roots
// (or SSL_CERT_FILE / SSL_CERT_DIR) and matched to the host name, no client
// certificate, proxies from the environment. Nothing in the program can
// loosen those settings, so there is nothing to reset here.
//
// The root client is only declared here: a file that calls operations
// includes api/client/vorta.h (and so the areas' declarations) itself.

#include <memory>
#include <string>
#include <utility>

#include "api/client/hooks.h"
#include "base/error.h"
#include "session/answer_decoder.h"

namespace strato::api::client {
class Vorta;
}  // namespace strato::api::client

namespace strato::session {

class Session {
 public:
  // The bare access token (no scheme word), stored as given; never checked
  // or renewed here.
  std::string IAMToken;
  std::string YolenToken;
  std::shared_ptr<api::client::Vorta> Vorta;

  // The credentials of one operation call: sets "X-Auth-Token" to the
  // session's token. Every call takes a fresh one.
  api::client::AuthInfoWriter Auth() const;
};

// A session on `endpoint` (a host name, with ":port" if the user gave one,
// used unchanged). With `debug`, every request and answer is dumped to
// standard error, credentials masked. Cannot fail: the error is always empty.
std::pair<std::shared_ptr<Session>, Error> New(std::string token, std::string endpoint, bool debug);

}  // namespace strato::session
