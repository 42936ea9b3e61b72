// The one call behind every operation: write the parameter record, send,
// choose the status record and let it read the answer; and the record of
// the statuses no operation declares.

#include "api/client/runtime.h"

namespace strato::api::client {

std::string DefaultRecord::Error() const {
  std::string out = detail::statusText(*operation_, static_cast<int>(_statusCode), {}, detail::TextKind::Default);
  out += Payload ? models::printFields(*Payload) : std::string("<nil>");
  return out;
}

std::string DefaultRecord::message() const { return Error(); }

Error DefaultRecord::readResponse(const ClientResponse& r, const Consumer& consumer, bool) {
  Payload = std::make_shared<models::Vortaerror>();
  RecordTarget<models::Vortaerror> target(*Payload);
  return consumer(r.body, target);
}

namespace detail {

CallResult call(const Runtime& runtime, const OperationDescriptor& op, const void* params, const Params& common,
                const AuthInfoWriter& auth) {
  Exchange ex = runtime.Send(
      op.operation, [&op, params](ClientRequest& r) { return op.writeParams(params, r); }, auth, common.Context,
      common.HTTPClient);
  if (ex.error) return {nullptr, ex.error};
  sdk::http::Response& resp = *ex.response;
  ClientResponse answer{resp.statusCode, &resp.header, resp.body, &resp.body};
  return read(op, answer, ex.consumer);
}

CallResult read(const OperationDescriptor& op, const ClientResponse& answer, const Consumer& consumer) {
  const bool success = answer.code == op.successStatus;
  std::shared_ptr<StatusRecord> record = op.record(answer.code);
  if (Error e = record->readResponse(answer, consumer, success)) return {nullptr, e};
  if (success) return {std::move(record), nullptr};
  Error asError = std::move(record);
  return {nullptr, asError};
}

}  // namespace detail

}  // namespace strato::api::client
