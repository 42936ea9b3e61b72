/*
 * Assembles a session from a token and a host: one runtime, which decodes both answers and error
 * bodies with vortaJSONConsumer, is handed whole to the root client, and Auth gives each call its
 * own credential writer.
 */
#include "session/session.h"

#include "api/client/vorta.h"

namespace strato::session {

namespace client = api::client;

namespace {

constexpr std::string_view kBasePath = "/v1";

}  // namespace

client::AuthInfoWriter Session::Auth() const {
  // The lambda captures a copy of the token, so later changes to IAMToken do not reach writers
  // already handed out.
  return [token = IAMToken](client::ClientRequest& request) { return request.SetHeaderParam("X-Auth-Token", token); };
}

std::pair<std::shared_ptr<Session>, Error> New(std::string token, std::string endpoint, bool debug) {
  auto session = std::make_shared<Session>();
  session->IAMToken = std::move(token);

  auto runtime = std::make_shared<client::Runtime>(std::move(endpoint), std::string(kBasePath),
                                                   std::vector<std::string>{"https"});
  runtime->SetDebug(debug);
  runtime->SetConsumer("application/json", vortaJSONConsumer());
  runtime->SetErrorConsumer(vortaJSONConsumer());

  session->Vorta = client::Vorta::New(std::move(runtime));
  return {session, nullptr};
}

}  // namespace strato::session
