#pragma once
// The operation engine: every API operation is data, and this one generic
// implementation writes its request, sends it and reads the answer into the
// status record the answer's status calls for.
//
// An operation is declared once, in the header of its area:
//
//   inline constexpr Operation GetImagesIDOperation{"GetImagesID", "GET", "/images/{id}"};
//
//   using GetImagesIDParams = IDParams;  // ParamsOf<IDPath>: see param_members.h
//
//   using GetImagesIDOK = OK<GetImagesIDOperation, models::Image>;
//   using GetImagesIDNotFound = NotFound<GetImagesIDOperation>;
//   using GetImagesIDOp = Op<GetImagesIDOperation, GetImagesIDParams, GetImagesIDOK, GetImagesIDNotFound>;
//
// (families of operations of one shape are declared by a macro: tags.h,
// compute/machines.h) and called through its area client, which names it in
// its operation list (OP(GetImagesID), see compute_client.h):
//
//   auto [ok, err] = compute.GetImagesID(params, auth);
//
// The record of every status the operation does not declare is
// GetImagesIDOp::Default.
//
// Headers declare: an operation's table and its client method are defined
// once, in the source of its area (runtime_impl.h), and every other file
// sees declarations only. The work of a call (writing, sending, choosing the
// status record, decoding) is one function of the runtime for all of them;
// Op::call is a typed wrapper around it.
//
// Parameter records list their members in the order they are written to the
// request (`wire`): path values always, query values only when present and not
// empty, the body only when present. A fresh record has the 30-second
// time-out, and a `Limit` member starts at 50 where it is declared so.
//
// Answers: the declared success status gives the success record; a declared
// error status gives its record as the error; every other status (an
// undeclared 2xx included) gives the operation's Default record, as the error,
// with the status in `_statusCode`. Every error record carries the API error
// document in `Payload` and offers it through ErrorRecord, the one accessor
// the service layer's error conversion reads.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/client/hooks.h"
#include "api/models/engine.h"
#include "api/models/vortaerror.h"
#include "base/error.h"
#include "sdk/http/header.h"
#include "sdk/http/transport.h"
#include "sdk/http/url.h"

namespace strato::api::client {

// ---------------------------------------------------------------------------
// Operation descriptions
// ---------------------------------------------------------------------------

struct Operation {
  std::string_view id;      // "GetInstancesID": also the client method's name
  std::string_view method;  // "GET"
  std::string_view path;    // "/instances/{id}", holes in braces
  // The creating POSTs produce and consume a list holding one empty media
  // type: their requests carry an empty "Accept".
  bool emptyMediaType = false;
};

// The time-out every fresh parameter record starts with.
inline constexpr std::chrono::nanoseconds DefaultTimeout = std::chrono::seconds(30);

// ---------------------------------------------------------------------------
// The request being built
// ---------------------------------------------------------------------------

class ClientRequest {
 public:
  void SetTimeout(std::chrono::nanoseconds t) { timeout_ = t; }
  // Path values are written into the pattern's holes, each as one escaped
  // segment. A value that names no segment (empty, "." or "..") is refused:
  // nothing is sent.
  Error SetPathParam(std::string_view name, std::string value);
  Error SetQueryParam(std::string_view name, std::vector<std::string> values);
  // The body, as JSON text.
  Error SetBodyParam(std::string json);
  Error SetHeaderParam(std::string_view name, std::string value);

  std::chrono::nanoseconds timeout() const { return timeout_; }
  const std::map<std::string, std::string, std::less<>>& pathParams() const { return path_; }
  const sdk::http::Values& query() const { return query_; }
  const std::optional<std::string>& body() const { return body_; }
  const sdk::http::Header& header() const { return header_; }

 private:
  std::chrono::nanoseconds timeout_ = DefaultTimeout;
  std::map<std::string, std::string, std::less<>> path_;
  sdk::http::Values query_;
  std::optional<std::string> body_;
  sdk::http::Header header_;
};

// ---------------------------------------------------------------------------
// Parameter records
// ---------------------------------------------------------------------------

// The members every parameter record has, after its own.
struct Params {
  // The whole exchange, unless a Context deadline is given.
  std::chrono::nanoseconds timeout = DefaultTimeout;
  // A deadline that bounds the exchange instead of `timeout`.
  std::optional<std::chrono::steady_clock::time_point> Context;
  // The client to send this request with, instead of the runtime's own.
  std::shared_ptr<const sdk::http::Client> HTTPClient;
};

namespace wire {

template <class P, class M>
struct PathField {
  std::string_view name;
  M P::*member;
  Error write(const P& p, ClientRequest& r) const { return r.SetPathParam(name, p.*member); }
};

template <class P, class M>
struct QueryField {
  std::string_view name;
  M P::*member;
  Error write(const P& p, ClientRequest& r) const {
    const auto& v = p.*member;
    if (!v) return nullptr;
    std::string text;
    if constexpr (std::is_same_v<typename M::value_type, std::string>) {
      text = *v;
    } else {
      text = std::to_string(*v);
    }
    if (text.empty()) return nullptr;
    return r.SetQueryParam(name, {std::move(text)});
  }
};

template <class P, class M>
struct BodyField {
  M P::*member;
  Error write(const P& p, ClientRequest& r) const {
    const auto& v = p.*member;
    if (!v) return nullptr;
    return r.SetBodyParam(models::toJSON(*v));
  }
};

}  // namespace wire

// Rows of a parameter record's `wire` table.
template <class P>
constexpr auto path(std::string_view name, std::string P::*member) {
  return wire::PathField<P, std::string>{name, member};
}
template <class P, class T>
constexpr auto query(std::string_view name, std::optional<T> P::*member) {
  return wire::QueryField<P, std::optional<T>>{name, member};
}
template <class P, class B>
constexpr auto body(std::optional<B> P::*member) {
  return wire::BodyField<P, std::optional<B>>{member};
}

// Writes a parameter record into the request: the time-out, then every row of
// its table in order. The first failure stops the writing.
template <class P>
Error WriteToRequest(const P& params, ClientRequest& r) {
  r.SetTimeout(params.timeout);
  Error failure;
  std::apply([&](const auto&... row) { ((failure ? void() : void(failure = row.write(params, r))), ...); },
             P::wire);
  return failure;
}

// ---------------------------------------------------------------------------
// Status records
// ---------------------------------------------------------------------------

// A decoding target: the payload of one status record.
class BodyTarget {
 public:
  virtual ~BodyTarget() = default;
  // Reads one parsed JSON value into the payload; a value of the wrong shape
  // is the read's failure (the members read so far stay).
  virtual Error readJSON(const json::Value& v) = 0;
  // Reads the JSON text into the fresh payload straight from the parser's
  // events (models::readStraight): true when that read was certain and
  // whole; false leaves the payload fresh, for readJSON of the parsed text.
  virtual bool readStraight(std::string_view text, const json::ParseOptions& options) = 0;
  // The payload's own byte form (octet-stream answers).
  virtual Error unmarshalBinary(std::string_view bytes) = 0;
  // The payload as the API error document, when it is one.
  virtual models::Vortaerror* errorDocument() { return nullptr; }
  // Whether the answer's status is the operation's success.
  bool success = false;
  // The answer's body itself, when readStraight may read it where it stands
  // (which leaves it as it was); null when the body is only seen.
  std::string* bodyInPlace = nullptr;
};

template <class T>
class RecordTarget final : public BodyTarget {
 public:
  explicit RecordTarget(T& record) : record_(record) {}
  Error readJSON(const json::Value& v) override { return models::readJSON(record_, v); }
  bool readStraight(std::string_view text, const json::ParseOptions& options) override {
    if (bodyInPlace && bodyInPlace->data() == text.data() && bodyInPlace->size() == text.size()) {
      return models::readStraightInPlace(record_, *bodyInPlace, options);
    }
    return models::readStraight(record_, text, options);
  }
  Error unmarshalBinary(std::string_view bytes) override {
    if constexpr (requires { record_.UnmarshalBinary(bytes); }) {
      return record_.UnmarshalBinary(bytes);
    } else {
      return models::unmarshalBinary(record_, bytes);
    }
  }
  models::Vortaerror* errorDocument() override {
    if constexpr (std::is_same_v<T, models::Vortaerror>) {
      return &record_;
    } else {
      return nullptr;
    }
  }

 private:
  T& record_;
};

// An answer as the records read it.
struct ClientResponse {
  int code = 0;
  const sdk::http::Header* header = nullptr;
  std::string_view body;
  // The body itself, when the decoder may read it where it stands.
  std::string* bodyInPlace = nullptr;
  std::string GetHeader(std::string_view name) const { return header ? header->Get(name) : std::string(); }
};

// A status record as the runtime sees it: it reads the answer it was made for.
class StatusRecord : public ErrorBase {
 public:
  // Reads the answer (headers and body) into the record; `success` tells
  // whether the status is the operation's success.
  virtual ::strato::Error readResponse(const ClientResponse& r, const Consumer& consumer, bool success) = 0;
};

// What the error conversion reads of any error record.
class ErrorRecord : public StatusRecord {
 public:
  // The decoded API error document; null only for a body-less record.
  virtual const models::Vortaerror* errorPayload() const = 0;
  // The received status, for the Default record only.
  virtual std::optional<std::int64_t> statusCode() const { return std::nullopt; }
  // The status, declared or received.
  virtual int status() const = 0;
};

namespace detail {
enum class TextKind { Declared, BodyLess, Default };
// "[GET /instances/{id}][404] getInstancesIdNotFound  " (declared),
// "[DELETE /keys/{id}][204] deleteKeysIdNoContent " (body-less) or
// "[GET /instances][502] GetInstances default  " (Default).
std::string statusText(const Operation& op, int status, std::string_view word, TextKind kind);
// "GetNetworkAclsNetworkACLIDRulesID" -> "getNetworkAclsNetworkAclIdRulesId".
std::string recordName(std::string_view operationID);
}  // namespace detail

// Status words of the API.
template <int Code>
constexpr std::string_view statusWord() {
  if constexpr (Code == 200) return "OK";
  if constexpr (Code == 201) return "Created";
  if constexpr (Code == 204) return "NoContent";
  if constexpr (Code == 400) return "BadRequest";
  if constexpr (Code == 404) return "NotFound";
}

template <bool Location>
struct LocationHeader {};
template <>
struct LocationHeader<true> {
  std::string Location;  // the answer's "Location" header, empty when absent
};

// A declared status with a body. The payload of an error status is the API
// error document. Apart from its text, which names the operation, a record
// does not depend on its operation: DeclaredRecord is the one class of every
// operation's records of one status and payload, and Declared only names it.
template <int Code, class P, bool ReadsLocation>
class DeclaredRecord : public std::conditional_t<(Code >= 400), ErrorRecord, StatusRecord>,
                       public LocationHeader<ReadsLocation> {
 public:
  using PayloadType = P;
  static constexpr int declaredStatus = Code;
  static constexpr bool isError = Code >= 400;
  static constexpr bool hasBody = true;

  std::shared_ptr<P> Payload;

  std::string Error() const {
    std::string out = detail::statusText(*operation_, Code, statusWord<Code>(), detail::TextKind::Declared);
    out += Payload ? models::printFields(*Payload) : std::string("<nil>");
    return out;
  }
  std::string message() const override { return Error(); }

  // Reads the answer: the header first, then the body into a fresh payload.
  ::strato::Error readResponse(const ClientResponse& r, const Consumer& consumer, bool success) override {
    if constexpr (ReadsLocation) this->Location = r.GetHeader("Location");
    Payload = std::make_shared<P>();
    RecordTarget<P> target(*Payload);
    target.success = success;
    target.bodyInPlace = r.bodyInPlace;
    return consumer(r.body, target);
  }

  // ErrorRecord, for error statuses.
  const models::Vortaerror* errorPayload() const {
    if constexpr (std::is_same_v<P, models::Vortaerror>) {
      return Payload.get();
    } else {
      return nullptr;
    }
  }
  int status() const { return Code; }

 protected:
  explicit DeclaredRecord(const Operation& op) : operation_(&op) {}

 private:
  const Operation* operation_;
};

template <const Operation& O, int Code, class P, bool ReadsLocation = false>
class Declared : public DeclaredRecord<Code, P, ReadsLocation> {
 public:
  Declared() : DeclaredRecord<Code, P, ReadsLocation>(O) {}
};

// A declared status without a body: the record reads nothing.
template <int Code>
class BodyLessRecord : public StatusRecord {
 public:
  static constexpr int declaredStatus = Code;
  static constexpr bool isError = false;
  static constexpr bool hasBody = false;

  std::string Error() const {
    return detail::statusText(*operation_, Code, statusWord<Code>(), detail::TextKind::BodyLess);
  }
  std::string message() const override { return Error(); }
  ::strato::Error readResponse(const ClientResponse&, const Consumer&, bool) override { return nullptr; }

 protected:
  explicit BodyLessRecord(const Operation& op) : operation_(&op) {}

 private:
  const Operation* operation_;
};

template <const Operation& O, int Code>
class BodyLess : public BodyLessRecord<Code> {
 public:
  BodyLess() : BodyLessRecord<Code>(O) {}
};

// Every status an operation does not declare: one class for all operations
// (operation.cpp); Default<O> names it for operation O.
class DefaultRecord : public ErrorRecord {
 public:
  DefaultRecord(const Operation& op, std::int64_t code) : _statusCode(code), operation_(&op) {}

  std::int64_t _statusCode;
  std::shared_ptr<models::Vortaerror> Payload;

  std::int64_t Code() const { return _statusCode; }
  std::string Error() const;
  std::string message() const override;

  ::strato::Error readResponse(const ClientResponse& r, const Consumer& consumer, bool success) override;

  const models::Vortaerror* errorPayload() const override { return Payload.get(); }
  std::optional<std::int64_t> statusCode() const override { return _statusCode; }
  int status() const override { return static_cast<int>(_statusCode); }

 private:
  const Operation* operation_;
};

template <const Operation& O>
class Default final : public DefaultRecord {
 public:
  explicit Default(std::int64_t code) : DefaultRecord(O, code) {}
};

template <const Operation& O, class P, bool ReadsLocation = false>
using OK = Declared<O, 200, P, ReadsLocation>;
template <const Operation& O, class P, bool ReadsLocation = false>
using Created = Declared<O, 201, P, ReadsLocation>;
template <const Operation& O>
using NoContent = Declared<O, 204, models::Vortaerror>;
template <const Operation& O>
using NoContentEmpty = BodyLess<O, 204>;
template <const Operation& O>
using BadRequest = Declared<O, 400, models::Vortaerror>;
template <const Operation& O>
using NotFound = Declared<O, 404, models::Vortaerror>;

// ---------------------------------------------------------------------------
// The runtime
// ---------------------------------------------------------------------------

// What one exchange gave: the answer, or the failure that kept it from coming.
struct Exchange {
  std::optional<sdk::http::Response> response;
  Consumer consumer;  // chosen by the answer's media type (and the record, with an error consumer)
  Error error;
};

// The REST runtime of the area clients: where requests go (host, base path,
// scheme), how they are sent (HTTP client, debug dumps) and how answers are
// decoded (a consumer per media type).
class Runtime {
 public:
  // host: "name" or "name:port"; schemes: the first is used ("https" when it
  // is listed); an empty list means "https".
  Runtime(std::string host, std::string basePath, std::vector<std::string> schemes = {"https"});

  const std::string& host() const { return host_; }
  const std::string& basePath() const { return basePath_; }
  // The scheme every request uses.
  std::string scheme() const;

  // Dumps every request and answer to standard error, credentials masked.
  void SetDebug(bool on) { debug_ = on; }
  bool debug() const { return debug_; }
  void SetClient(std::shared_ptr<const sdk::http::Client> client) { client_ = std::move(client); }
  // Registers the decoder of a media type ("application/json").
  void SetConsumer(std::string mediaType, Consumer consumer) { consumers_[std::move(mediaType)] = std::move(consumer); }
  // Registers the decoder of every error record's body (a declared error
  // status or the Default record), whatever the answer's media type. Without
  // one, error records are read like success records: by the consumer of the
  // media type, and an answer whose type has none (or cannot be parsed) fails
  // before any record reads it.
  void SetErrorConsumer(Consumer consumer) { errorConsumer_ = std::move(consumer); }

  // Writes, sends and receives one operation's exchange. The parameter
  // writer runs first, then the authentication writer.
  Exchange Send(const Operation& op, const std::function<Error(ClientRequest&)>& writeParams,
                const AuthInfoWriter& auth, std::optional<std::chrono::steady_clock::time_point> deadline,
                const std::shared_ptr<const sdk::http::Client>& client) const;

  // The strict JSON decoder every runtime starts with: an empty body is
  // no failure; text that is not JSON, or does not fit the record, is.
  static Error decodeJSON(std::string_view body, BodyTarget& target);

 private:
  std::string host_;
  std::string basePath_;
  std::vector<std::string> schemes_;
  bool debug_ = false;
  std::shared_ptr<const sdk::http::Client> client_;
  std::map<std::string, Consumer, std::less<>> consumers_;
  Consumer errorConsumer_;
};

// ---------------------------------------------------------------------------
// One operation
// ---------------------------------------------------------------------------

namespace detail {

// One operation as the runtime sees it: its description, the writer of its
// parameter record and the status record each answer is read into.
struct OperationDescriptor {
  const Operation& operation;
  // Writes the parameter record (of the operation's own type) into the request.
  Error (*writeParams)(const void* params, ClientRequest& r);
  int successStatus;
  // A fresh record for an answer's status: the success record, the declared
  // error record of that status, else the operation's Default record.
  std::shared_ptr<StatusRecord> (*record)(int status);
};

// The success record, or the failure: an error record, or what kept the
// answer from coming or being read.
using CallResult = std::pair<std::shared_ptr<StatusRecord>, Error>;

// Writes, sends and receives one operation's exchange, then reads the answer.
CallResult call(const Runtime& runtime, const OperationDescriptor& op, const void* params, const Params& common,
                const AuthInfoWriter& auth);
// Maps the answer's status to its record and lets the record read the answer.
CallResult read(const OperationDescriptor& op, const ClientResponse& answer, const Consumer& consumer);

}  // namespace detail

// An operation: its description, parameter record, success record and
// declared error records.
template <const Operation& O, class P, class S, class... E>
struct Op {
  using Params = P;
  using Success = S;
  using Default = client::Default<O>;
  static constexpr const Operation& operation = O;

  using Result = std::pair<std::shared_ptr<S>, Error>;

  // The operation's table; defined by the source of its area (runtime_impl.h).
  static const detail::OperationDescriptor& descriptor();

  static Result call(const Runtime& runtime, const P& params, const AuthInfoWriter& auth) {
    return typed(detail::call(runtime, descriptor(), &params, params, auth));
  }

  // Maps the status to its record and lets the record read the answer.
  static Result read(const ClientResponse& answer, const Consumer& consumer) {
    return typed(detail::read(descriptor(), answer, consumer));
  }

 private:
  static Result typed(detail::CallResult r) {
    return {std::static_pointer_cast<S>(std::move(r.first)), std::move(r.second)};
  }
};

// An area client: the runtime every operation of the area is sent through.
class AreaClient {
 public:
  AreaClient() = default;
  explicit AreaClient(std::shared_ptr<const Runtime> transport) : transport(std::move(transport)) {}
  void SetTransport(std::shared_ptr<const Runtime> t) { transport = std::move(t); }

  // Calls an operation; an absent parameter record is a fresh one.
  template <class OpT>
  typename OpT::Result submit(const std::optional<typename OpT::Params>& params, const AuthInfoWriter& auth) const {
    if (!transport) return {nullptr, makeError("no transport configured for " + std::string(OpT::operation.id))};
    if (params) return OpT::call(*transport, *params, auth);
    return OpT::call(*transport, typename OpT::Params{}, auth);
  }

  std::shared_ptr<const Runtime> transport;
};

// Declares an area client method named after its operation:
// `STRATO_OPERATION(GetInstances)` gives
// `GetInstances(optional<GetInstancesParams>, AuthInfoWriter)` over GetInstancesOp.
// The method is a template of its operation, declared here only: the area's
// source defines it and instantiates it for that operation alone
// (STRATO_DEFINE_OPERATION, runtime_impl.h).
#define STRATO_OPERATION(Name)                                                                     \
  template <class Operation_ = Name##Op>                                                           \
  typename Operation_::Result Name(const std::optional<Name##Params>& params = std::nullopt,       \
                                   const ::strato::api::client::AuthInfoWriter& auth = {}) const;

}  // namespace strato::api::client

// Declares, in the enclosing namespace, the names every operation has: its
// descriptor `<Name>Operation` (the identifier is the name itself), its
// parameter record `<Name>Params` (the record type given) and its Default
// record `<Name>Default`. A creating POST passes `true` last: its media types
// are one empty text. The macros that declare families of operations
// (tags.h, compute/machines.h) start each operation with it.
#define STRATO_DECLARE_OPERATION(Name, method, path, ParamsT, ...)                                    \
  inline constexpr ::strato::api::client::Operation Name##Operation{#Name, method, path __VA_OPT__(, ) \
                                                                        __VA_ARGS__};                 \
  using Name##Params = ParamsT;                                                                        \
  using Name##Default = ::strato::api::client::Default<Name##Operation>;

// One declared status record of an operation, `<Name><Word>`: Word is the
// status word (OK, Created, NoContent, BadRequest or NotFound), followed by
// the payload type where the status carries the operation's own.
#define STRATO_STATUS_RECORD(Name, Word, ...) \
  using Name##Word = ::strato::api::client::Word<Name##Operation __VA_OPT__(, ) __VA_ARGS__>;
