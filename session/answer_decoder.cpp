#include "session/answer_decoder.h"

#include "api/models/vortaerror.h"
#include "base/json.h"
#include "errors/vorta_error.h"

namespace strato::session {

namespace client = api::client;
namespace models = api::models;

namespace {

// Reads the first JSON value of the body into the target.
Error decodeFirstValue(std::string_view body, client::BodyTarget& target, const json::ParseOptions& options) {
  std::string why;
  auto value = json::parse(body, &why, options);
  if (!value) return makeError("the answer is not valid JSON: " + why);
  if (Error e = target.readJSON(*value)) return makeError("the answer does not fit the expected record: " + errorText(e));
  return nullptr;
}

Error decode(std::string_view body, client::BodyTarget& target, const json::ParseOptions& options) {
  models::Vortaerror* document = target.success ? nullptr : target.errorDocument();
  if (!document) {
    // A success record: an empty body is the empty record, anything else
    // must decode whole.
    if (body.empty()) return nullptr;
    return decodeFirstValue(body, target, options);
  }
  Error failed = decodeFirstValue(body, target, options);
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

client::Consumer vortaJSONConsumer(JSONReaders readers) {
  json::ParseOptions options;
  options.firstValueOnly = true;
  options.quick = readers == JSONReaders::QuickFirst;
  return [options](std::string_view body, client::BodyTarget& target) { return decode(body, target, options); };
}

}  // namespace strato::session
