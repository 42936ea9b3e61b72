// The root API client: making its runtime, and one runtime under all four
// area clients.

#include "api/client/vorta.h"

#include <gtest/gtest.h>

#include "api/client/runtime_impl.h"
#include "tests/api/client/wire_support.h"

namespace strato::api::client {
namespace {

using test::HttpsServer;
using test::Reply;
using namespace test::wire;

// A region lookup declared here so that the geography area client can be
// driven before its own operations exist; swap it for the area's region
// operation once that lands.
inline constexpr Operation RegionProbeOperation{"GetRegionsName", "GET", "/regions/{name}"};
struct RegionProbeParams : Params {
  std::string Name;
  static constexpr auto wire = std::tuple{path("name", &RegionProbeParams::Name)};
};
using RegionProbeOp = Op<RegionProbeOperation, RegionProbeParams, NoContentEmpty<RegionProbeOperation>>;

void expectOneTransport(const Vorta& v) {
  ASSERT_TRUE(v.Transport);
  EXPECT_EQ(v.Compute.transport, v.Transport);
  EXPECT_EQ(v.Geography.transport, v.Transport);
  EXPECT_EQ(v.Network.transport, v.Transport);
  EXPECT_EQ(v.Storage.transport, v.Transport);
}

TEST(RootClient, WithoutAConfigurationItTalksPlainHTTPToTheLoopbackHost) {
  auto v = NewHTTPClient();
  expectOneTransport(*v);
  EXPECT_EQ(v->Transport->host(), "localhost");
  EXPECT_EQ(v->Transport->basePath(), "/v1");
  EXPECT_EQ(v->Transport->scheme(), "http");
}

TEST(RootClient, AConfigurationChangesOnlyWhatItSays) {
  auto v = NewHTTPClientWithConfig(DefaultTransportConfig().WithHost("api.example:8443").WithBasePath("/v2"));
  expectOneTransport(*v);
  EXPECT_EQ(v->Transport->host(), "api.example:8443");
  EXPECT_EQ(v->Transport->basePath(), "/v2");
  EXPECT_EQ(v->Transport->scheme(), "http");

  // A configuration's scheme list is its own: changing it leaves the defaults.
  TransportConfig c = DefaultTransportConfig();
  c.Schemes.push_back("https");
  c.WithSchemes({"ws"});
  EXPECT_EQ(DefaultSchemes(), std::vector<std::string>{"http"});
  EXPECT_EQ(DefaultTransportConfig().Schemes, std::vector<std::string>{"http"});
  // With "https" among the schemes, it is the one used.
  EXPECT_EQ(NewHTTPClientWithConfig(DefaultTransportConfig().WithSchemes({"http", "https"}))->Transport->scheme(),
            "https");
}

class RootClientTest : public ServerTest {
 protected:

  // One request through each area client; every one must reach `server`
  // under `base`.
  void sendThroughEveryArea(const Vorta& v, const std::string& base) {
    server.on("GET", base + "/instances", Reply{200, R"({"limit":50,"instances":[]})"});
    server.on("GET", base + "/regions/us-south", Reply{204, ""});
    server.on("GET", base + "/vpcs/vpc-1/tags", Reply{200, R"({"tags":["a"]})"});
    server.on("GET", base + "/volumes", Reply{200, R"({"limit":50,"volumes":[]})"});
    server.clearRequests();

    EXPECT_EQ(errorText(v.Compute.GetInstances(std::nullopt, testAuth()).second), "");
    RegionProbeParams region;
    region.Name = "us-south";
    EXPECT_EQ(errorText(v.Geography.submit<RegionProbeOp>(region, testAuth()).second), "");
    network::GetVpcsIDTagsParams vpc;
    vpc.ID = "vpc-1";
    EXPECT_EQ(errorText(v.Network.GetVpcsIDTags(vpc, testAuth()).second), "");
    EXPECT_EQ(errorText(v.Storage.GetVolumes(std::nullopt, testAuth()).second), "");

    std::vector<std::string> targets;
    for (const auto& r : server.requests()) {
      EXPECT_EQ(r.header("X-Auth-Token"), "tok-123");
      targets.push_back(r.target);
    }
    EXPECT_EQ(targets, (std::vector<std::string>{base + "/instances?limit=50", base + "/regions/us-south",
                                                 base + "/vpcs/vpc-1/tags", base + "/volumes?limit=50"}));
  }
};

TEST_F(RootClientTest, EveryAreaSendsThroughTheConfiguredRuntime) {
  auto v = NewHTTPClientWithConfig(
      DefaultTransportConfig().WithHost(server.hostPort()).WithBasePath("/v1").WithSchemes({"https"}));
  sendThroughEveryArea(*v, "/v1");
}

TEST_F(RootClientTest, SetTransportMovesEveryArea) {
  auto v = Vorta::New(std::make_shared<Runtime>("127.0.0.1:" + std::to_string(HttpsServer::unusedPort()), "/v1"));
  expectOneTransport(*v);
  auto moved = std::make_shared<Runtime>(server.hostPort(), "/v9");
  v->SetTransport(moved);
  expectOneTransport(*v);
  EXPECT_EQ(v->Transport, moved);
  sendThroughEveryArea(*v, "/v9");
}

}  // namespace
}  // namespace strato::api::client
