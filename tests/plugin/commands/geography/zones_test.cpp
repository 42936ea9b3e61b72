// The zone commands end to end: the built executable against the loopback
// API, one row per command line.
#include <gtest/gtest.h>

#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::test {
namespace {

// A zone answer with every member the table reads, whose region.name fills the Region column. The
// json row shows members printed in key order, whatever order they arrive in. The answer gives
// name, href, region, status and the output gives href, name, region, status, with the nested
// region also reordered to href then name.
const std::string kZone1 =
    R"({"name":"us-south-1","href":"https://z/1","region":{"name":"us-south","href":"https://r/1"},"status":"available"})";
// A zone whose answer names no region.
const std::string kZone2 = R"({"name":"us-south-2","status":"impaired"})";

// The error table expected once kNotFound is rendered. apiError gets one row holding the message,
// the code and three empty fields, then the trace t-2, which are the same values the document
// carries.
std::string zoneError() { return apiError({{"No such region", "not_found", "", "", ""}}, "t-2"); }
// Served with status 404 to both the list and the show command. Either way the command exits with
// 2, prints its heading line, then zoneError() where the table or detail would go.
const std::string kNotFound = R"({"errors":[{"code":"not_found","message":"No such region"}],"trace":"t-2"})";

// zones takes exactly one region and zone takes exactly a region and a zone. A wrong count fails
// with status 1, prints only the FAILED block and lists no request.
TEST(ZoneCommands, EveryCommandLine) {
  // One world serves every row. Its home supplies the account suffix kUnderAccount that ends each
  // heading line.
  CommandWorld world;
  // The zones list path carries no limit query, which the first row's requests pin down. A region
  // without a region member shows "-" in table and detail, and json leaves the absent members out
  // entirely. Path values ".." and "" fail with status 1 after the heading has printed. The
  // empty-region row registers an answer for the doubled-slash path but lists no request, so the
  // refusal must come before that GET.
  world.check({
      {.name = "zones lists the zones of one answer, without page size",
       .args = {"zones", "us-south"},
       .answers = {{"GET", "/v1/regions/us-south/zones", Reply{200, R"({"zones":[)" + kZone1 + "," + kZone2 + "]}"}}},
       .requests = {{"GET", "/v1/regions/us-south/zones"}},
       .out = "Listing zones in region us-south" + kUnderAccount +
              table({{"Name", "Region", "Status"}, {"us-south-1", "us-south", "available"}, {"us-south-2", "-", "impaired"}})},
      {.name = "zones with json leaves out empty members",
       .args = {"zones", "us-south", "--json"},
       .answers = {{"GET", "/v1/regions/us-south/zones", Reply{200, R"({"zones":[)" + kZone2 + "]}"}}},
       .requests = {{"GET", "/v1/regions/us-south/zones"}},
       .out = "[\n    {\n        \"name\": \"us-south-2\",\n        \"status\": \"impaired\"\n    }\n]"},
      {.name = "zones without a region", .args = {"zones"}, .status = 1, .out = failed("region name is required")},
      {.name = "zones with two arguments",
       .args = {"zones", "us-south", "us-east"},
       .status = 1,
       .out = failed("region name is required")},
      {.name = "zones of an unknown region is the API error table",
       .args = {"zones", "mars"},
       .answers = {{"GET", "/v1/regions/mars/zones", Reply{404, kNotFound}}},
       .requests = {{"GET", "/v1/regions/mars/zones"}},
       .status = 2,
       .out = "Listing zones in region mars" + kUnderAccount + zoneError()},

      {.name = "zone shows one zone",
       .args = {"zone", "us-south", "us-south-1"},
       .answers = {{"GET", "/v1/regions/us-south/zones/us-south-1", Reply{200, kZone1}}},
       .requests = {{"GET", "/v1/regions/us-south/zones/us-south-1"}},
       .out = "Getting zones us-south-1 in region us-south" + kUnderAccount +
              detail({{"Name", "us-south-1"}, {"Region", "us-south"}, {"Status", "available"}})},
      {.name = "zone without a region reference",
       .args = {"zone", "us-south", "us-south-2"},
       .answers = {{"GET", "/v1/regions/us-south/zones/us-south-2", Reply{200, kZone2}}},
       .requests = {{"GET", "/v1/regions/us-south/zones/us-south-2"}},
       .out = "Getting zones us-south-2 in region us-south" + kUnderAccount +
              detail({{"Name", "us-south-2"}, {"Region", "-"}, {"Status", "impaired"}})},
      {.name = "zone with json",
       .args = {"zone", "us-south", "us-south-1", "--json"},
       .answers = {{"GET", "/v1/regions/us-south/zones/us-south-1", Reply{200, kZone1}}},
       .requests = {{"GET", "/v1/regions/us-south/zones/us-south-1"}},
       .out = "{\n    \"href\": \"https://z/1\",\n    \"name\": \"us-south-1\",\n    \"region\": {\n"
              "        \"href\": \"https://r/1\",\n        \"name\": \"us-south\"\n    },\n"
              "    \"status\": \"available\"\n}"},
      {.name = "zone with one argument",
       .args = {"zone", "us-south"},
       .status = 1,
       .out = failed("region name and zone name are required")},
      {.name = "zone with three arguments",
       .args = {"zone", "a", "b", "c"},
       .status = 1,
       .out = failed("region name and zone name are required")},
      {.name = "zone of an unknown region is the API error table",
       .args = {"zone", "mars", "m-1"},
       .answers = {{"GET", "/v1/regions/mars/zones/m-1", Reply{404, kNotFound}}},
       .requests = {{"GET", "/v1/regions/mars/zones/m-1"}},
       .status = 2,
       .out = "Getting zones m-1 in region mars" + kUnderAccount + zoneError()},
      {.name = "zone refuses a dot segment before any request",
       .args = {"zone", "us-south", ".."},
       .status = 1,
       .out = "Getting zones .. in region us-south" + kUnderAccount +
              failed(R"(invalid value for path parameter "zone_name": ".." cannot name a resource)")},
      {.name = "zone with an empty region name is refused before any request",
       .args = {"zone", "", "z-1"},
       .answers = {{"GET", "/v1/regions//zones/z-1", Reply{200, "{}"}}},
       .status = 1,
       .out = "Getting zones z-1 in region " + kUnderAccount +
              failed(R"(invalid value for path parameter "region_name": "" cannot name a resource)")},
  });
}

}  // namespace
}  // namespace strato::test
