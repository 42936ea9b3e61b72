#include "session/session.h"

#include "api/client/vorta.h"
#include "api/models/vortaerror.h"
#include "base/json.h"
#include "errors/vorta_error.h"

namespace strato::session {

namespace client = api::client;
namespace models = api::models;

namespace {

constexpr std::string_view kBasePath = "/v1";

// Reads the first JSON value of the body into the target.
Error decodeFirstValue(std::string_view body, client::BodyTarget& target) {
  std::string why;
  json::ParseOptions options;
  options.firstValueOnly = true;
  auto value = json::parse(body, &why, options);
  if (!value) return makeError("the answer is not valid JSON: " + why);
  if (Error e = target.readJSON(*value)) return makeError("the answer does not fit the expected record: " + errorText(e));
  return nullptr;
}

Error decode(std::string_view body, client::BodyTarget& target) {
  models::Vortaerror* document = target.success ? nullptr : target.errorDocument();
  if (!document) {
    // A success record: an empty body is the empty record, anything else
    // must decode whole.
    if (body.empty()) return nullptr;
    return decodeFirstValue(body, target);
  }
  Error failed = decodeFirstValue(body, target);
  if (failed || body == "null") {
    models::VortaerrorErrorsItems marker;
    marker.Code = std::string(errors::kUnexpectedReturnValue);
    marker.Message = std::string(body);
    marker.Target.emplace();
    document->Errors.assign(1, std::move(marker));
  }
  return nullptr;
}

}  // namespace

client::AuthInfoWriter Session::Auth() const {
  return [token = IAMToken](client::ClientRequest& request) { return request.SetHeaderParam("X-Auth-Token", token); };
}

client::Consumer vortaJSONConsumer() { return &decode; }

std::pair<std::shared_ptr<Session>, Error> New(std::string token, std::string endpoint, bool debug) {
  auto session = std::make_shared<Session>();
  session->IAMToken = std::move(token);

  auto runtime = std::make_shared<client::Runtime>(std::move(endpoint), std::string(kBasePath),
                                                   std::vector<std::string>{"https"});
  runtime->SetDebug(debug);
  runtime->SetConsumer("application/json", vortaJSONConsumer());

  session->Vorta = client::Vorta::New(std::move(runtime));
  return {session, nullptr};
}

}  // namespace strato::session
