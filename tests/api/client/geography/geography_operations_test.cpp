// The region and zone operations of the geography client on the wire.

#include <gtest/gtest.h>

#include "api/client/geography/geography_client.h"
#include "tests/api/client/wire_support.h"

namespace strato::api::client {
namespace {

using test::HttpsServer;
using test::Reply;
using namespace test::wire;

// The clients a WireCase hands to each call; this suite calls only the geography client.
struct Clients {
  geography::Client geography;
};

class GeographyOperationsTest : public WireTest {
 protected:
  // Points the client at server, the loopback server whose requests the tests inspect, through
  // runtimeFor.
  Clients clients{geography::Client(runtimeFor(server))};
};

// Each case names a call, the request it must send (method, path, Accept, content type, body) and
// the answers it is then checked against: status, body, whether the call succeeds, and the text
// its outcome must carry.
TEST_F(GeographyOperationsTest, RegionAndZoneOperationsOnTheWire) {
  // GetRegions has no record of its own for 404 or 500, so those and the unexpected 201 all print
  // as GetRegions default. GetRegionsName has its own 404 text, and the zones call reads an empty
  // 200 body as an empty Zones list.
  std::vector<WireCase<Clients>> cases = {
      {"GetRegions without a parameter record sends no query",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.geography.GetRegions(std::nullopt, a)); },
       {"GET", "/v1/regions", jsonMedia, std::nullopt, ""},
       {{200, R"({"regions":[{"name":"us-south","status":"available"}]})", true,
         "[GET /regions][200] getRegionsOK  &{Regions:[&{Endpoint: Href: Name:us-south Status:available}]}"},
        failed(404, "[GET /regions][404] GetRegions default  "),
        failed(500, "[GET /regions][500] GetRegions default  "),
        failed(201, "[GET /regions][201] GetRegions default  ")}},
      {"GetRegionsName",
       [](const Clients& c, const AuthInfoWriter& a) {
         geography::GetRegionsNameParams p;
         // In the path the space is written %20 and the slash %2F, so the whole name stays one
         // segment: /v1/regions/us%20south%2F1.
         p.Name = "us south/1";
         return outcome(c.geography.GetRegionsName(p, a));
       },
       {"GET", "/v1/regions/us%20south%2F1", jsonMedia, std::nullopt, ""},
       {{200, R"({"name":"us-south","endpoint":"https://us-south"})", true,
         "[GET /regions/{name}][200] getRegionsNameOK  &{Endpoint:https://us-south Href: Name:us-south Status:}"},
        failed(404, "[GET /regions/{name}][404] getRegionsNameNotFound  "),
        failed(500, "[GET /regions/{name}][500] GetRegionsName default  "),
        failedEmpty("[GET /regions/{name}][204] GetRegionsName default  ")}},
      {"GetRegionsRegionNameZones: an empty body is an empty list",
       [](const Clients& c, const AuthInfoWriter& a) {
         geography::GetRegionsRegionNameZonesParams p;
         // An empty 200 body and a body with one zone are both checked; the first prints Zones:[]
         // rather than failing to decode.
         p.RegionName = "us-south";
         return outcome(c.geography.GetRegionsRegionNameZones(p, a));
       },
       {"GET", "/v1/regions/us-south/zones", jsonMedia, std::nullopt, ""},
       {{200, "", true, "[GET /regions/{region_name}/zones][200] getRegionsRegionNameZonesOK  &{Zones:[]}"},
        {200, R"({"zones":[{"name":"us-south-1"}]})", true,
         "[GET /regions/{region_name}/zones][200] getRegionsRegionNameZonesOK  &{Zones:[&{Href: Name:us-south-1 Region:<nil> Status:}]}"},
        failed(404, "[GET /regions/{region_name}/zones][404] getRegionsRegionNameZonesNotFound  "),
        failed(201, "[GET /regions/{region_name}/zones][201] GetRegionsRegionNameZones default  ")}},
      {"GetRegionsRegionNameZonesZoneName: both names in their places",
       [](const Clients& c, const AuthInfoWriter& a) {
         geography::GetRegionsRegionNameZonesZoneNameParams p;
         p.RegionName = "us-south";
         // The space and the question mark become %20 and %3F, so the zone name cannot open a
         // query, while the region name keeps its place before /zones/.
         p.ZoneName = "us-south 1?";
         return outcome(c.geography.GetRegionsRegionNameZonesZoneName(p, a));
       },
       {"GET", "/v1/regions/us-south/zones/us-south%201%3F", jsonMedia, std::nullopt, ""},
       {{200, R"({"name":"us-south-1","region":{"name":"us-south"}})", true,
         "[GET /regions/{region_name}/zones/{zone_name}][200] getRegionsRegionNameZonesZoneNameOK  &{Href: Name:us-south-1 Region:&{Href: Name:us-south} Status:}"},
        failed(404, "[GET /regions/{region_name}/zones/{zone_name}][404] getRegionsRegionNameZonesZoneNameNotFound  "),
        failed(201, "[GET /regions/{region_name}/zones/{zone_name}][201] GetRegionsRegionNameZonesZoneName default  ")}},
  };
  runWireCases(server, clients, cases);

  // Without a parameter record both names are empty: the first is refused
  // and nothing is sent.
  server.clearRequests();
  // With no record both names are empty, and the error names only region_name, the first path
  // parameter in the path.
  EXPECT_EQ(errorText(clients.geography.GetRegionsRegionNameZonesZoneName(std::nullopt, testAuth()).second),
            "invalid value for path parameter \"region_name\": \"\" cannot name a resource");
  // clearRequests above emptied the list, so an empty list here shows that the refused call sent
  // nothing.
  EXPECT_TRUE(server.requests().empty());
}

// After SetTransport the next operation goes to the new runtime.
TEST_F(GeographyOperationsTest, SetTransportRedirectsTheNextOperation) {
  // A second server that answers the list call, so a request that lands there succeeds.
  HttpsServer other;
  other.on("GET", "/v1/regions", Reply{200, R"({"regions":[]})"});
  geography::Client client(runtimeFor(server));
  // Swapped before the first call: the client was built for server and must now send to other.
  client.SetTransport(runtimeFor(other));
  auto [ok, err] = client.GetRegions(std::nullopt, testAuth());
  ASSERT_FALSE(err) << err->message();
  // server saw nothing and other exactly one request, so the runtime given last carried the call.
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(other.requests().size(), 1u);
}

}  // namespace
}  // namespace strato::api::client
