// The network service clients against the loopback HTTPS server: what each
// method sends, what it hands back, and the refusal made before any request.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clients/network/floating_ip_client.h"
#include "clients/network/public_gateway_client.h"
#include "clients/network/subnet_client.h"
#include "clients/network/vpc_client.h"
#include "errors/vorta_error.h"
#include "session/session.h"
#include "tests/api/client/wire_support.h"
#include "tests/support/command_cases.h"

namespace strato::clients::network {
namespace {

using test::Reply;

// One client of each kind, all built from the same session in clients(), so every row can reach
// any service.
struct Clients {
  VPCClient vpcs;
  SubnetClient subnets;
  PublicGatewayClient gateways;
  FloatingIPClient ips;
};

// What a call handed back, as text: the identifiers of the records, "done"
// for a deletion, or the failure (marked when it is a VortaError).
template <class T>
std::string got(const std::pair<T, Error>& r) {
  // A set Error wins over any payload. errorAs tells a VortaError ("api: ") from any other failure
  // ("error: "), and the message follows.
  if (r.second) return (errorAs<errors::VortaError>(r.second) ? "api: " : "error: ") + r.second->message();
  // Chosen at compile time: a result with an ID member is one record, anything else is walked as a
  // list.
  if constexpr (requires { r.first.ID; }) {
    return r.first.ID;
  } else {
    std::string ids;
    // Ids are joined by commas and a null entry shows as "null", so two records give "[v-1,v-2]"
    // and an empty list gives "[]".
    for (const auto& item : r.first) ids += (ids.empty() ? "" : ",") + (item ? item->ID : std::string("null"));
    return "[" + ids + "]";
  }
}
// Deletions hand back only an Error; it is paired with an empty Vpc to reuse the failure
// formatting above, and no error means "done".
std::string got(const Error& e) { return e ? got(std::pair<models::Vpc, Error>{{}, e}) : "done"; }

struct ClientCase {
  // Shown by SCOPED_TRACE so a failure names its row.
  std::string name;
  // Makes the call through the shared clients and returns its got() text.
  std::function<std::string(const Clients&)> call;
  std::optional<test::CannedAnswer> answer;  // none: no request may be made
  std::string target;                        // path and query as sent
  std::optional<std::string> body;           // nullopt: none sent
  // The expected got() text, compared whether or not a request is made.
  std::string result;
};

// The fixture's server records every request and serves the answers registered on it.
class NetworkClients : public test::wire::ServerTest {
 protected:
  Clients clients() {
    // The token is checked later as the X-Auth-Token header of every request; a failed session
    // would fail the test here.
    auto [s, err] = session::New("tok-123", server.hostPort(), false);
    EXPECT_EQ(err, nullptr);
    // Each client is built from the same session, so all share the server address and token.
    return {{s}, {s}, {s}, {s}};
  }

  void check(const std::vector<ClientCase>& cases) {
    // The clients are built once and reused across rows.
    Clients c = clients();
    for (const auto& row : cases) {
      SCOPED_TRACE(row.name);
      // Cleared per row so each row's count and checks see only its own request.
      server.clearRequests();
      // A row without an answer registers nothing, so any request it made would still be counted
      // below.
      if (row.answer) server.on(row.answer->method, row.answer->path, row.answer->reply);
      EXPECT_EQ(row.call(c), row.result);
      auto requests = server.requests();
      // Exactly one request with an answer, none without. ASSERT returns from check on a wrong
      // count, skipping later rows, before requests[0] could be read out of range.
      ASSERT_EQ(requests.size(), row.answer ? 1u : 0u);
      if (!row.answer) continue;
      EXPECT_EQ(requests[0].method, row.answer->method);
      EXPECT_EQ(requests[0].target, row.target);
      EXPECT_EQ(requests[0].header("X-Auth-Token"), "tok-123");
      // A missing body is compared as the empty string, so no body and an empty body read the same
      // here.
      EXPECT_EQ(requests[0].body, row.body.value_or(""));
    }
  }
};

// Expected back as "api: " plus this document, so the VortaError's message is the raw body.
const std::string kNotFound = R"({"errors":[{"code":"not_found","message":"gone"}]})";

// Each row makes one request and checks its method, path and query, token, body and what the call
// hands back.
TEST_F(NetworkClients, SendOneRequestAndHandBackThePayload) {
  // Notable rows: a list answered with a total_count of 90 and a next link still makes one request
  // and hands back that page; a gateway tag left out or empty sends no tag; "a/b c" goes out
  // escaped as one segment; a VPC resource group argument never reaches the body; a subnet
  // creation sends "ipv4" as ip_version with every empty argument left out; a failed PUT hands
  // back only the error.
  check({
      {"a list asks for 50 and hands back the first page whatever the total",
       [](const Clients& c) { return got(c.vpcs.List()); },
       test::CannedAnswer{"GET", "/v1/vpcs",
                          Reply{200, R"({"vpcs":[{"id":"v-1"},{"id":"v-2"}],"total_count":90,)"
                                     R"("next":{"href":"https://x/v1/vpcs?start=2"}})"}},
       "/v1/vpcs?limit=50", std::nullopt, "[v-1,v-2]"},
      {"every subnet filter empty: the page size alone", [](const Clients& c) { return got(c.subnets.List()); },
       test::CannedAnswer{"GET", "/v1/subnets", Reply{200, R"({"subnets":[]})"}}, "/v1/subnets?limit=50", std::nullopt,
       "[]"},
      {"a gateway list without a tag", [](const Clients& c) { return got(c.gateways.ListWithFilter(std::nullopt)); },
       test::CannedAnswer{"GET", "/v1/public_gateways", Reply{200, R"({"public_gateways":[{"id":"g-1"}]})"}},
       "/v1/public_gateways?limit=50", std::nullopt, "[g-1]"},
      {"a gateway list with an empty tag sends none",
       [](const Clients& c) { return got(c.gateways.ListWithFilter(std::string())); },
       test::CannedAnswer{"GET", "/v1/public_gateways", Reply{200, R"({"public_gateways":[]})"}},
       "/v1/public_gateways?limit=50", std::nullopt, "[]"},
      {"the address prefixes of a VPC: no page size", [](const Clients& c) { return got(c.vpcs.ListPrefixes("v-1")); },
       test::CannedAnswer{"GET", "/v1/vpcs/v-1/address_prefixes",
                          Reply{200, R"({"address_prefixes":[{"id":"p-1"},{"id":"p-2"}]})"}},
       "/v1/vpcs/v-1/address_prefixes", std::nullopt, "[p-1,p-2]"},
      {"an identifier is one escaped path segment", [](const Clients& c) { return got(c.ips.Get("a/b c")); },
       test::CannedAnswer{"GET", "/v1/floating_ips/a%2Fb%20c", Reply{200, R"({"id":"f-1"})"}},
       "/v1/floating_ips/a%2Fb%20c", std::nullopt, "f-1"},
      {"a VPC rename with an empty name sends an empty object",
       [](const Clients& c) { return got(c.vpcs.Update("v-1", "")); },
       test::CannedAnswer{"PATCH", "/v1/vpcs/v-1", Reply{200, R"({"id":"v-1"})"}}, "/v1/vpcs/v-1", "{}", "v-1"},
      {"a floating IP update with neither name nor target sends an empty object",
       [](const Clients& c) { return got(c.ips.Update("f-1", "", "")); },
       test::CannedAnswer{"PATCH", "/v1/floating_ips/f-1", Reply{200, R"({"id":"f-1"})"}}, "/v1/floating_ips/f-1", "{}",
       "f-1"},
      {"a subnet update with nothing to change sends an empty object",
       [](const Clients& c) { return got(c.subnets.Update("s-1", "", "", "")); },
       test::CannedAnswer{"PATCH", "/v1/subnets/s-1", Reply{200, R"({"id":"s-1"})"}}, "/v1/subnets/s-1", "{}", "s-1"},
      {"a VPC creation never names the resource group",
       [](const Clients& c) { return got(c.vpcs.Create("web", false, "", "rg-1")); },
       test::CannedAnswer{"POST", "/v1/vpcs", Reply{201, R"({"id":"v-1"})"}}, "/v1/vpcs", R"({"name":"web"})", "v-1"},
      {"a floating IP reserved with nothing but a name",
       [](const Clients& c) { return got(c.ips.Create("ip", "", "", "")); },
       test::CannedAnswer{"POST", "/v1/floating_ips", Reply{201, R"({"id":"f-1"})"}}, "/v1/floating_ips",
       R"({"name":"ip"})", "f-1"},
      {"a subnet creation with neither block nor count leaves both out",
       [](const Clients& c) { return got(c.subnets.Create("s", "z-1", "v-1", "", "", "", "", "", 0)); },
       test::CannedAnswer{"POST", "/v1/subnets", Reply{201, R"({"id":"s-1"})"}}, "/v1/subnets",
       R"({"ip_version":"ipv4","name":"s","vpc":{"id":"v-1"},"zone":{"name":"z-1"}})", "s-1"},
      {"a deletion answered 204 is done", [](const Clients& c) { return got(c.gateways.Delete("g-1")); },
       test::CannedAnswer{"DELETE", "/v1/public_gateways/g-1", Reply{204, ""}}, "/v1/public_gateways/g-1", std::nullopt,
       "done"},
      {"a deletion answered with the API error document gives a VortaError",
       [](const Clients& c) { return got(c.subnets.Delete("s-9")); },
       test::CannedAnswer{"DELETE", "/v1/subnets/s-9", Reply{404, kNotFound}}, "/v1/subnets/s-9", std::nullopt,
       "api: " + kNotFound},
      {"a failed read hands back no record",
       [](const Clients& c) { return got(c.vpcs.UpdateDefaultNWACL("v-9", "acl-1")); },
       test::CannedAnswer{"PUT", "/v1/vpcs/v-9/default_network_acl", Reply{400, kNotFound}},
       "/v1/vpcs/v-9/default_network_acl", R"({"id":"acl-1"})", "api: " + kNotFound},
  });
}

// Rows without an answer: the call must fail and the server must see no request.
TEST_F(NetworkClients, RefuseBeforeAnyRequest) {
  // A CIDR block with any count given, 8 or even -1, is refused, while the earlier row shows a
  // count of 0 with no block passing; a ".." identifier is refused the same way as in the compute
  // clients.
  check({
      {"a subnet with both a CIDR block and an address count",
       [](const Clients& c) { return got(c.subnets.Create("s", "z-1", "v-1", "", "", "", "", "10.0.0.0/24", 8)); },
       std::nullopt, "", std::nullopt, "error: only one of ipv4CIDR or totalIpv4AddressCount can be set"},
      {"a negative count counts as given",
       [](const Clients& c) { return got(c.subnets.Create("s", "z-1", "v-1", "", "", "", "", "10.0.0.0/24", -1)); },
       std::nullopt, "", std::nullopt, "error: only one of ipv4CIDR or totalIpv4AddressCount can be set"},
      {"an identifier that is a dot segment", [](const Clients& c) { return got(c.vpcs.Delete("..")); }, std::nullopt,
       "", std::nullopt, R"(error: invalid value for path parameter "id": ".." cannot name a resource)"},
  });
}

}  // namespace
}  // namespace strato::clients::network
