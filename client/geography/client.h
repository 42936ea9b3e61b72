#pragma once
// The older geography client: the API's four region and zone requests over
// the older REST client, decoded into the older regions records. The region
// commands build it with NewClient and call GetRegions and GetRegionsName;
// every failure comes back as an error value of this client or of the older
// REST client, whose text the commands print.
//
//   auto regions = geography::NewClient(ctx, nullptr, endpoint + "/v1");
//   auto [ok, err] = regions.GetRegionsName(geography::GetRegionsNameParams("us-south"));
//   if (!err) ... ok->Payload.Name

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "api/models/engine.h"
#include "base/error.h"
#include "client/api_client.h"
#include "models/records.h"

namespace strato::client::geography {

using api::models::FixedName;

// ---------------------------------------------------------------------------
// Parameter records. Each value goes into the path escaped as one segment; an
// empty value, "." and ".." are refused before anything is sent.
// ---------------------------------------------------------------------------

struct GetRegionsParams : RequestBuilder {
  std::pair<std::string, Error> PopulatePath(std::string address) const override;
};

struct GetRegionsNameParams : RequestBuilder {
  std::string Name;

  explicit GetRegionsNameParams(std::string name = {}) : Name(std::move(name)) {}
  std::pair<std::string, Error> PopulatePath(std::string address) const override;
};

struct GetRegionsRegionNameZonesParams : RequestBuilder {
  std::string RegionName;

  explicit GetRegionsRegionNameZonesParams(std::string regionName = {}) : RegionName(std::move(regionName)) {}
  std::pair<std::string, Error> PopulatePath(std::string address) const override;
};

struct GetRegionsRegionNameZonesZoneNameParams : RequestBuilder {
  std::string RegionName;
  std::string ZoneName;

  GetRegionsRegionNameZonesZoneNameParams(std::string regionName = {}, std::string zoneName = {})
      : RegionName(std::move(regionName)), ZoneName(std::move(zoneName)) {}
  std::pair<std::string, Error> PopulatePath(std::string address) const override;
};

// One value of a path template: the placeholder, what the value is (for the
// error), and the value.
struct PathValue {
  std::string_view placeholder;
  std::string_view what;
  const std::string& value;
};

// Replaces every placeholder by its value escaped as one path segment, in
// order; an empty value, "." or ".." gives an error naming it instead.
std::pair<std::string, Error> fillPath(std::string address, std::initializer_list<PathValue> values);

// ---------------------------------------------------------------------------
// Path templates of the four operations
// ---------------------------------------------------------------------------

inline constexpr char GetRegionsPath[] = "/regions";
inline constexpr char GetRegionsNamePath[] = "/regions/{name}";
inline constexpr char GetRegionsRegionNameZonesPath[] = "/regions/{region_name}/zones";
inline constexpr char GetRegionsRegionNameZonesZoneNamePath[] = "/regions/{region_name}/zones/{zone_name}";

// ---------------------------------------------------------------------------
// Status records
// ---------------------------------------------------------------------------

// A success answer: the decoded body (an empty body leaves it an empty record).
template <class P>
struct OKStatus {
  P Payload;
};

using GetRegionsOK = OKStatus<models::GetRegionsOKBody>;
using GetRegionsNameOK = OKStatus<models::Region>;
using GetRegionsRegionNameZonesOK = OKStatus<models::GetRegionsRegionNameZonesOKBody>;
using GetRegionsRegionNameZonesZoneNameOK = OKStatus<models::Zone>;

// An answer with an error status that the operation declares, carrying the
// API error document. Its text: "[GET <path template>][<status>] <record
// name>  " followed by the document's fields, as in
// "&{Errors:[&{Code:not_found Message:no such region MoreInfo: Target:<nil>}] Trace:<nil>}".
class ErrorStatus : public ErrorBase {
 public:
  ErrorStatus(std::string_view pathTemplate, int status, std::string_view recordName, models::Vortaerror payload)
      : Payload(std::move(payload)), pathTemplate_(pathTemplate), status_(status), recordName_(recordName) {}
  std::string message() const override;
  int Code() const { return status_; }

  models::Vortaerror Payload;

 private:
  std::string_view pathTemplate_;
  int status_;
  std::string_view recordName_;
};

template <FixedName PathTemplate, FixedName RecordName, int StatusCode>
class StatusRecord : public ErrorStatus {
 public:
  static constexpr int Status = StatusCode;
  explicit StatusRecord(models::Vortaerror payload)
      : ErrorStatus(PathTemplate.view(), StatusCode, RecordName.view(), std::move(payload)) {}
};

using GetRegionsInternalServerError = StatusRecord<GetRegionsPath, "getRegionsInternalServerError", 500>;
using GetRegionsNameNotFound = StatusRecord<GetRegionsNamePath, "getRegionsNameNotFound", 404>;
using GetRegionsNameInternalServerError = StatusRecord<GetRegionsNamePath, "getRegionsNameInternalServerError", 500>;
using GetRegionsRegionNameZonesNotFound =
    StatusRecord<GetRegionsRegionNameZonesPath, "getRegionsRegionNameZonesNotFound", 404>;
using GetRegionsRegionNameZonesInternalServerError =
    StatusRecord<GetRegionsRegionNameZonesPath, "getRegionsRegionNameZonesInternalServerError", 500>;
using GetRegionsRegionNameZonesZoneNameNotFound =
    StatusRecord<GetRegionsRegionNameZonesZoneNamePath, "getRegionsRegionNameZonesZoneNameNotFound", 404>;
using GetRegionsRegionNameZonesZoneNameInternalServerError =
    StatusRecord<GetRegionsRegionNameZonesZoneNamePath, "getRegionsRegionNameZonesZoneNameInternalServerError", 500>;

// The fields of an error document in the form of the status records' texts,
// its control characters shown as visible escapes (they come from the answer).
std::string describe(const models::Vortaerror& document);

// Reads an answer body into a record: an empty body leaves the record as it
// is; otherwise the first JSON value of the body is read into it. The
// document and the record take from one budget (json::Decoding): an answer
// that decodes to more is refused.
template <class R>
Error decodeBody(R& record, std::string_view body) {
  json::Decoding decoding;
  std::string parseError;
  bool empty = false;
  auto value = rest::decodeFirstValue(body, &parseError, &empty);
  if (empty) return nullptr;
  if (!value) return makeError(parseError);
  Error failed = api::models::readJSON(record, *value);
  if (decoding.budget().exceeded()) return makeError(decoding.budget().tooLarge("the answer"));
  return failed;
}

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

// 200 gives the OK record; a declared error status gives its record as the
// error; any other status gives a ServerError with the status and the body.
template <class OK, class... Declared>
class StatusReader : public ResponseReader {
 public:
  using OKRecord = OK;

  Error Read(const http::Response& response) override {
    if (response.statusCode == 200) {
      OK ok;
      if (Error err = decodeBody(ok.Payload, response.body)) return err;
      result_ = std::move(ok);
      return nullptr;
    }
    Error declared;
    const bool known =
        ((response.statusCode == Declared::Status && (declared = readDeclared<Declared>(response.body), true)) || ...);
    if (known) return declared;
    return makeErrorOf<ServerError>(response.statusCode, response.body);
  }

  // The OK record once Read accepted an answer.
  const std::optional<OK>& Result() const { return result_; }

 private:
  template <class D>
  static Error readDeclared(std::string_view body) {
    models::Vortaerror document;
    if (Error err = decodeBody(document, body)) return err;
    return makeErrorOf<D>(std::move(document));
  }

  std::optional<OK> result_;
};

using GetRegionsReader = StatusReader<GetRegionsOK, GetRegionsInternalServerError>;
using GetRegionsNameReader = StatusReader<GetRegionsNameOK, GetRegionsNameNotFound, GetRegionsNameInternalServerError>;
using GetRegionsRegionNameZonesReader = StatusReader<GetRegionsRegionNameZonesOK, GetRegionsRegionNameZonesNotFound,
                                                     GetRegionsRegionNameZonesInternalServerError>;
using GetRegionsRegionNameZonesZoneNameReader =
    StatusReader<GetRegionsRegionNameZonesZoneNameOK, GetRegionsRegionNameZonesZoneNameNotFound,
                 GetRegionsRegionNameZonesZoneNameInternalServerError>;

// ---------------------------------------------------------------------------
// The client
// ---------------------------------------------------------------------------

template <class OK>
using Outcome = std::pair<std::optional<OK>, Error>;

class Client {
 public:
  Client(std::shared_ptr<sdk::plugin::PluginContext> context, APIClient client)
      : context(std::move(context)), client(std::move(client)) {}

  // GET /regions
  Outcome<GetRegionsOK> GetRegions(const GetRegionsParams& params) const;
  // GET /regions/{name}
  Outcome<GetRegionsNameOK> GetRegionsName(const GetRegionsNameParams& params) const;
  // GET /regions/{region_name}/zones
  Outcome<GetRegionsRegionNameZonesOK> GetRegionsRegionNameZones(const GetRegionsRegionNameZonesParams& params) const;
  // GET /regions/{region_name}/zones/{zone_name}
  Outcome<GetRegionsRegionNameZonesZoneNameOK> GetRegionsRegionNameZonesZoneName(
      const GetRegionsRegionNameZonesZoneNameParams& params) const;

  const APIClient& apiClient() const { return client; }

 private:
  template <class Reader>
  Outcome<typename Reader::OKRecord> get(std::string_view pathTemplate, const RequestBuilder& params) const {
    Reader reader;
    http::Result sent = client.GET(pathTemplate, params, &reader);
    if (sent.error) return {std::nullopt, sent.error};
    return {reader.Result(), nullptr};
  }

  std::shared_ptr<sdk::plugin::PluginContext> context;
  APIClient client;
};

// A client over the context; httpClient may be absent (a new HTTP client is
// then made for every send from the host's settings); baseAddress is the API
// host followed by "/v1".
Client NewClient(std::shared_ptr<sdk::plugin::PluginContext> context, std::shared_ptr<const http::Client> httpClient,
                 std::string baseAddress);

}  // namespace strato::client::geography
