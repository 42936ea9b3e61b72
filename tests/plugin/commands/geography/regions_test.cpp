// The region commands end to end: the built executable against the loopback
// API, through the older regions client. Their failures all end with
// "FAILED", the error's text and status 1.
#include <gtest/gtest.h>

#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::test {
namespace {

// Two regions: the first has all four keys, and the second has no endpoint or href. The list cases
// below show a missing key printed as an empty table cell and as "" in JSON. The table leaves href
// out, while JSON writes it.
const std::string kRegions =
    R"({"regions":[{"name":"us-south","endpoint":"https://us-south.api","status":"available","href":"https://r/1"},)"
    R"({"name":"eu-de","status":"available"}]})";
// A single region with no href key, so the JSON detail case expects "href": "". It is also the
// reply given to the escaped-name and empty-name cases.
const std::string kRegion = R"({"name":"us-south","endpoint":"https://us-south.api","status":"available"})";

// The expected detail block for kRegion, shared by each case that prints it. In the escaped-name
// case the block shows us-south, not the name that was asked for, because the printed fields come
// from the reply body.
std::string regionDetail() {
  return detail({{"Name", "us-south"}, {"Endpoint", "https://us-south.api"}, {"Status", "available"}});
}

// A single test runs every command line through CommandWorld::check. Each case names its
// arguments, the replies served by method and path, the requests it expects, an exit status where
// it is not the default, and the full expected output.
TEST(RegionCommands, EveryCommandLine) {
  CommandWorld world;
  // The expected outputs follow patterns the code must keep. JSON sorts keys and indents by four
  // spaces. An empty "{}" reply prints the headings alone as a table but "null" as JSON. API
  // errors print the method, the path template, the status and the decoded error body. "region"
  // with no name fails before its heading. For "..", the heading prints but no request is made.
  // For an empty name, a reply is served at "/v1/regions/" yet no request is expected, so the name
  // check must run before any request goes out.
  world.check({
      {.name = "regions lists every region, an empty endpoint as an empty cell",
       .args = {"regions"},
       .answers = {{"GET", "/v1/regions", Reply{200, kRegions}}},
       .requests = {{"GET", "/v1/regions"}},
       .out = "Listing regions" + kUnderAccount +
              table({{"Name", "Endpoint", "Status"},
                     {"us-south", "https://us-south.api", "available"},
                     {"eu-de", "", "available"}})},
      {.name = "regions ignores arguments",
       .args = {"regions", "us-south"},
       .answers = {{"GET", "/v1/regions", Reply{200, kRegions}}},
       .requests = {{"GET", "/v1/regions"}},
       .out = "Listing regions" + kUnderAccount +
              table({{"Name", "Endpoint", "Status"},
                     {"us-south", "https://us-south.api", "available"},
                     {"eu-de", "", "available"}})},
      {.name = "regions with json writes all four keys of every region",
       .args = {"regions", "--json"},
       .answers = {{"GET", "/v1/regions", Reply{200, kRegions}}},
       .requests = {{"GET", "/v1/regions"}},
       .out = "[\n    {\n        \"endpoint\": \"https://us-south.api\",\n        \"href\": \"https://r/1\",\n"
              "        \"name\": \"us-south\",\n        \"status\": \"available\"\n    },\n"
              "    {\n        \"endpoint\": \"\",\n        \"href\": \"\",\n        \"name\": \"eu-de\",\n"
              "        \"status\": \"available\"\n    }\n]"},
      {.name = "regions of an empty answer prints the headings alone",
       .args = {"regions"},
       .answers = {{"GET", "/v1/regions", Reply{200, "{}"}}},
       .requests = {{"GET", "/v1/regions"}},
       .out = "Listing regions" + kUnderAccount + table({{"Name", "Endpoint", "Status"}})},
      {.name = "regions of an empty answer with json is null",
       .args = {"regions", "--json"},
       .answers = {{"GET", "/v1/regions", Reply{200, "{}"}}},
       .requests = {{"GET", "/v1/regions"}},
       .out = "null"},
      {.name = "regions refused by the API is the error's text, status 1",
       .args = {"regions"},
       .answers = {{"GET", "/v1/regions", Reply{500, R"({"errors":[{"code":"boom","message":"Broken"}],"trace":"t-1"})"}}},
       .requests = {{"GET", "/v1/regions"}},
       .status = 1,
       .out = "Listing regions" + kUnderAccount +
              failed("[GET /regions][500] getRegionsInternalServerError  &{Errors:[&{Code:boom Message:Broken "
                     "MoreInfo: Target:<nil>}] Trace:t-1}")},

      {.name = "region shows the first argument",
       .args = {"region", "us-south", "ignored"},
       .answers = {{"GET", "/v1/regions/us-south", Reply{200, kRegion}}},
       .requests = {{"GET", "/v1/regions/us-south"}},
       .out = "Getting region us-south" + kUnderAccount + regionDetail()},
      {.name = "region with json",
       .args = {"region", "--json", "us-south"},
       .answers = {{"GET", "/v1/regions/us-south", Reply{200, kRegion}}},
       .requests = {{"GET", "/v1/regions/us-south"}},
       .out = "{\n    \"endpoint\": \"https://us-south.api\",\n    \"href\": \"\",\n    \"name\": \"us-south\",\n"
              "    \"status\": \"available\"\n}"},
      {.name = "region without a name", .args = {"region"}, .status = 1, .out = failed("region name is required")},
      {.name = "region that does not exist is the error's text, status 1",
       .args = {"region", "mars"},
       .answers = {{"GET", "/v1/regions/mars", Reply{404, R"({"errors":[{"code":"not_found","message":"No region"}]})"}}},
       .requests = {{"GET", "/v1/regions/mars"}},
       .status = 1,
       .out = "Getting region mars" + kUnderAccount +
              failed("[GET /regions/{name}][404] getRegionsNameNotFound  &{Errors:[&{Code:not_found Message:No "
                     "region MoreInfo: Target:<nil>}] Trace:<nil>}")},
      {.name = "region name keeps to one path segment",
       .args = {"region", "us/../../keys"},
       .answers = {{"GET", "/v1/regions/us%2F..%2F..%2Fkeys", Reply{200, kRegion}}},
       .requests = {{"GET", "/v1/regions/us%2F..%2F..%2Fkeys"}},
       .out = "Getting region us/../../keys" + kUnderAccount + regionDetail()},
      {.name = "region refuses a dot segment before any request",
       .args = {"region", ".."},
       .status = 1,
       .out = "Getting region .." + kUnderAccount + failed(R"(invalid region name "..": a name cannot be empty, "." or "..")")},
      {.name = "region with an empty name does not list the regions",
       .args = {"region", ""},
       .answers = {{"GET", "/v1/regions/", Reply{200, kRegion}}},
       .status = 1,
       .out = "Getting region " + kUnderAccount + failed(R"(invalid region name "": a name cannot be empty, "." or "..")")},
  });
}

}  // namespace
}  // namespace strato::test
