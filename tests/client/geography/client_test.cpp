// The older geography client against a loopback HTTPS server: the four
// operations, the declared and undeclared statuses with their texts, and
// names that must not change the request path.

#include "client/geography/client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/client/older_fixture.h"

namespace strato::client::geography {
namespace {

using strato::test::Reply;
using ::testing::HasSubstr;

// Each call builds a client over a new context, with base() as the API address and a null second
// argument.
class GeographyClientTest : public strato::test::OlderClientFixture {
 protected:
  Client regions() { return NewClient(context(), nullptr, base()); }
};

// The second region has only a name, so the fields it lacks read as empty strings. Written back,
// it still has all four keys.
TEST_F(GeographyClientTest, ListsRegions) {
  api.on("GET", "/v1/regions",
         Reply{200, R"({"regions":[{"name":"us-south","endpoint":"https://us-south.example","status":"available",)"
                    R"("href":"https://api.example/v1/regions/us-south"},{"name":"eu-de"}]})"});
  auto [ok, err] = regions().GetRegions(GetRegionsParams{});
  ASSERT_FALSE(err) << errorText(err);
  ASSERT_TRUE(ok && ok->Payload.Regions);
  const auto& list = *ok->Payload.Regions;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->Name, "us-south");
  EXPECT_EQ(list[0]->Endpoint, "https://us-south.example");
  EXPECT_EQ(list[0]->Status, "available");
  EXPECT_EQ(list[1]->Name, "eu-de");
  EXPECT_EQ(list[1]->Endpoint, "");
  // The region commands write the list back with every key of every region.
  EXPECT_EQ(api::models::toJSON(list[1]), R"({"endpoint":"","href":"","name":"eu-de","status":""})");

  auto got = api.lastRequest();
  EXPECT_EQ(got.target, "/v1/regions");
  EXPECT_EQ(got.header("X-Auth-Token"), "access-1");
}

// An empty 200 body counts as success with no list, and the list is written as null rather than as
// an empty array.
TEST_F(GeographyClientTest, AnEmptyListAnswerHasNoList) {
  api.on("GET", "/v1/regions", Reply{200, ""});
  auto [ok, err] = regions().GetRegions(GetRegionsParams{});
  ASSERT_FALSE(err) << errorText(err);
  ASSERT_TRUE(ok);
  EXPECT_FALSE(ok->Payload.Regions);
  EXPECT_EQ(api::models::toJSON(ok->Payload), R"({"regions":null})");
}

// The zone answer has no region, so the zone's Region pointer stays null, unlike the entries in
// the zone list.
TEST_F(GeographyClientTest, GetsOneRegionAndTheZones) {
  api.on("GET", "/v1/regions/r1", Reply{200, R"({"name":"r1","status":"available"})"});
  api.on("GET", "/v1/regions/r1/zones", Reply{200, R"({"zones":[{"name":"r1-a","region":{"name":"r1"}}]})"});
  api.on("GET", "/v1/regions/r1/zones/r1-a", Reply{200, R"({"name":"r1-a","status":"impaired"})"});
  Client c = regions();

  auto [region, err] = c.GetRegionsName(GetRegionsNameParams("r1"));
  ASSERT_FALSE(err) << errorText(err);
  EXPECT_EQ(region->Payload.Name, "r1");
  EXPECT_EQ(region->Payload.Status, "available");

  auto [zones, zonesErr] = c.GetRegionsRegionNameZones(GetRegionsRegionNameZonesParams("r1"));
  ASSERT_FALSE(zonesErr) << errorText(zonesErr);
  ASSERT_TRUE(zones->Payload.Zones && zones->Payload.Zones->size() == 1);
  EXPECT_EQ((*zones->Payload.Zones)[0]->Region->Name, "r1");

  auto [zone, zoneErr] = c.GetRegionsRegionNameZonesZoneName(GetRegionsRegionNameZonesZoneNameParams("r1", "r1-a"));
  ASSERT_FALSE(zoneErr) << errorText(zoneErr);
  EXPECT_EQ(zone->Payload.Status, "impaired");
  EXPECT_FALSE(zone->Payload.Region);
}

// What each failing answer gives.
struct FailureCase {
  const char* name;
  const char* path;  // answered by the server
  int status;
  const char* body;
  const char* text;
};

// Each FailureCase below is run by Text on a new fixture, so its registration cannot affect
// another case.
class GeographyFailures : public GeographyClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GeographyFailures, Text) {
  const FailureCase& c = GetParam();
  api.on("GET", c.path, Reply{c.status, c.body});
  Client client = regions();
  // The registered path picks the operation: "/v1/regions" calls GetRegions, and any other path
  // calls GetRegionsName for "r1".
  Error err = std::string_view(c.path) == "/v1/regions" ? client.GetRegions(GetRegionsParams{}).second
                                                        : client.GetRegionsName(GetRegionsNameParams("r1")).second;
  EXPECT_EQ(errorText(err), c.text);
}

// Statuses an operation does not declare give the "Status code" text with the raw body: 404 on the
// list, 204, 304, 403, and a 401 after the single renewal. Declared statuses print the operation,
// the status and the parsed record. An empty 500 body gives empty Errors and a nil Trace.
INSTANTIATE_TEST_SUITE_P(
    Statuses, GeographyFailures,
    ::testing::Values(
        FailureCase{"UndeclaredNotFound", "/v1/regions", 404, "404 page not found",
                    "Sever error. Status code: 404, message: 404 page not found."},
        FailureCase{"NoContent", "/v1/regions/r1", 204, "", "Sever error. Status code: 204, message: ."},
        FailureCase{"Redirection", "/v1/regions/r1", 304, "", "Sever error. Status code: 304, message: ."},
        FailureCase{"Forbidden", "/v1/regions", 403, R"({"errors":[]})",
                    R"(Sever error. Status code: 403, message: {"errors":[]}.)"},
        FailureCase{
            "NotFoundShowsTheDocument", "/v1/regions/r1", 404,
            R"({"errors":[{"code":"not_found","message":"Region not found","more_info":"https://docs.example/e",)"
            R"("target":{"name":"name","type":"parameter"}},null],"trace":"0f3e2b1a-1111-2222-3333-444455556666"})",
            "[GET /regions/{name}][404] getRegionsNameNotFound  &{Errors:[&{Code:not_found Message:Region not "
            "found MoreInfo:https://docs.example/e Target:&{Name:name Type:parameter}} <nil>] "
            "Trace:0f3e2b1a-1111-2222-3333-444455556666}"},
        FailureCase{"ServerErrorEmptyBody", "/v1/regions", 500, "",
                    "[GET /regions][500] getRegionsInternalServerError  &{Errors:[] Trace:<nil>}"},
        FailureCase{"ServerErrorOfOneRegion", "/v1/regions/r1", 500, R"({"errors":[{"code":"boom"}]})",
                    "[GET /regions/{name}][500] getRegionsNameInternalServerError  &{Errors:[&{Code:boom "
                    "Message:<nil> MoreInfo: Target:<nil>}] Trace:<nil>}"},
        FailureCase{"UnauthorisedAfterRenewal", "/v1/regions", 401, "expired",
                    "Sever error. Status code: 401, message: expired."}),
    [](const ::testing::TestParamInfo<FailureCase>& p) { return std::string(p.param.name); });

// A declared 404 keeps its record type, its status and its parsed body. The undeclared 418 becomes
// a ServerError that keeps the status and the raw body text.
TEST_F(GeographyClientTest, ErrorRecordsKeepTheirStatusAndDocument) {
  api.on("GET", "/v1/regions/r1", Reply{404, R"({"errors":[{"code":"not_found"}]})"});
  Error err = regions().GetRegionsName(GetRegionsNameParams("r1")).second;
  const auto* notFound = errorAs<GetRegionsNameNotFound>(err);
  ASSERT_NE(notFound, nullptr) << errorText(err);
  EXPECT_EQ(notFound->Code(), 404);
  EXPECT_EQ(*(*notFound->Payload.Errors)[0]->Code, "not_found");

  api.on("GET", "/v1/regions", Reply{418, "teapot"});
  err = regions().GetRegions(GetRegionsParams{}).second;
  const auto* other = errorAs<ServerError>(err);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->StatusCode, 418);
  EXPECT_EQ(other->Message, "teapot");
}

// Broken JSON, or JSON of the wrong shape, gives an error and no result. A declared 404 with a
// body that is not JSON is an error but not the NotFound record.
TEST_F(GeographyClientTest, BadAnswerBodiesAreErrors) {
  for (const char* body : {"{", R"({"regions":{"name":"r"}})", R"({"regions":[{"name":7}]})", "[1,2]"}) {
    api.on("GET", "/v1/regions", Reply{200, body});
    auto [ok, err] = regions().GetRegions(GetRegionsParams{});
    EXPECT_TRUE(err) << body;
    EXPECT_FALSE(ok) << body;
  }
  api.on("GET", "/v1/regions/r1", Reply{404, "not json"});
  Error err = regions().GetRegionsName(GetRegionsNameParams("r1")).second;
  EXPECT_TRUE(err);
  EXPECT_FALSE(errorAs<GetRegionsNameNotFound>(err));
}

// The "*" registration answers every path. Each name is escaped into one path segment: "/", "?",
// "#", space and braces are encoded, "=" is kept, and a ".." inside a longer name is left alone.
TEST_F(GeographyClientTest, NamesAreOnePathSegment) {
  api.on("GET", "*", Reply{200, "{}"});
  Client c = regions();
  ASSERT_FALSE(c.GetRegionsName(GetRegionsNameParams("a/../b?x=1#f")).second);
  EXPECT_EQ(api.lastRequest().target, "/v1/regions/a%2F..%2Fb%3Fx=1%23f");
  ASSERT_FALSE(c.GetRegionsName(GetRegionsNameParams("..x")).second);
  EXPECT_EQ(api.lastRequest().target, "/v1/regions/..x");
  ASSERT_FALSE(
      c.GetRegionsRegionNameZonesZoneName(GetRegionsRegionNameZonesZoneNameParams("r 1", "{region_name}")).second);
  EXPECT_EQ(api.lastRequest().target, "/v1/regions/r%201/zones/%7Bregion_name%7D");
}

// An empty name, "." or ".." is refused before any request by each of the three operations,
// whether it is a region or a zone name.
TEST_F(GeographyClientTest, DotNamesAreRefusedBeforeAnyRequest) {
  api.on("GET", "*", Reply{200, "{}"});
  Client c = regions();
  for (const char* name : {".", "..", ""}) {
    Error err = c.GetRegionsName(GetRegionsNameParams(name)).second;
    EXPECT_EQ(errorText(err),
              "invalid region name \"" + std::string(name) + "\": a name cannot be empty, \".\" or \"..\"");
    EXPECT_TRUE(c.GetRegionsRegionNameZones(GetRegionsRegionNameZonesParams(name)).second);
    EXPECT_THAT(
        errorText(c.GetRegionsRegionNameZonesZoneName(GetRegionsRegionNameZonesZoneNameParams("r1", name)).second),
        HasSubstr("invalid zone name"));
  }
  EXPECT_TRUE(api.requests().empty());
}

// Only the renewed token gets 200, so a count of 2 means the first request and exactly one retry.
TEST_F(GeographyClientTest, RenewsOnceOn401ThroughTheOperation) {
  int calls = 0;
  api.on("GET", "/v1/regions/r1", [&calls, this](const strato::test::ReceivedRequest& got) {
    ++calls;
    return got.header("X-Auth-Token") == renewedToken ? Reply{200, R"({"name":"r1"})"} : Reply{401, ""};
  });
  auto [ok, err] = regions().GetRegionsName(GetRegionsNameParams("r1"));
  ASSERT_FALSE(err) << errorText(err);
  EXPECT_EQ(ok->Payload.Name, "r1");
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace strato::client::geography
