#include "session/answer_decoder.h"

#include <algorithm>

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

// Whether an error item says anything: a code, a message, a link or a target.
bool saysSomething(const std::optional<models::VortaerrorErrorsItems>& item) {
  if (!item) return false;
  if (!item->Code.empty() || !item->Message.empty() || !item->MoreInfo.empty()) return true;
  return item->Target && (!item->Target->Name.empty() || !item->Target->Type.empty());
}

Error decodeBody(std::string_view body, client::BodyTarget& target, const json::ParseOptions& options,
                 const json::Budget& budget) {
  models::Vortaerror* document = target.success ? nullptr : target.errorDocument();
  if (!document) {
    // A success record: an empty body is the empty record, anything else
    // must decode whole. The body is read straight into the record from the
    // parser's events; where that reading is not certain, or fails, the
    // parsed body is read again into the record, which gives the record or
    // words the failure.
    if (body.empty()) return nullptr;
    if (options.quick && target.readStraight(body, options)) return nullptr;
    return decodeFirstValue(body, target, options);
  }
  // An error answer always gives a reason. A body that is not the document
  // (empty, not JSON, of another shape, another media type) or a document
  // whose items say nothing (none, JSON null, a record of the success type)
  // becomes the one marker item holding the body as it came; ToError names
  // the status in its target.
  Error failed = decodeFirstValue(body, target, options);
  if (budget.exceeded()) return failed;
  const auto& items = document->Errors;
  if (failed || std::none_of(items.begin(), items.end(), saysSomething)) {
    models::VortaerrorErrorsItems marker;
    marker.Code = std::string(errors::kUnexpectedReturnValue);
    marker.Message = std::string(body);
    marker.Target.emplace();
    document->Errors.assign(1, std::move(marker));
  }
  return nullptr;
}

Error decode(std::string_view body, client::BodyTarget& target, const json::ParseOptions& options, std::size_t limit) {
  // The document and the records of the answer take from one budget; an
  // answer that decodes to more is refused, whatever its status.
  json::Decoding decoding(limit);
  Error failed = decodeBody(body, target, options, decoding.budget());
  if (decoding.budget().exceeded()) return makeError(decoding.budget().tooLarge("the answer"));
  return failed;
}

}  // namespace

client::Consumer vortaJSONConsumer(JSONReaders readers, std::size_t limit) {
  json::ParseOptions options;
  options.firstValueOnly = true;
  options.quick = readers == JSONReaders::QuickFirst;
  return [options, limit](std::string_view body, client::BodyTarget& target) {
    return decode(body, target, options, limit);
  };
}

}  // namespace strato::session
