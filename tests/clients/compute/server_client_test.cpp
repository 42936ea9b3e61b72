// The server service client against the loopback HTTPS server: each method's
// request (target, query, body) under /servers and what it hands back, as
// one table.

#include "clients/compute/server_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/clients/compute/client_cases.h"
#include "tests/support/https_server.h"

namespace strato::clients::compute {
namespace {

using test::HttpsServer;
using test::Reply;

const std::string kErrorDocument = R"({"errors":[{"code":"not_found","message":"no such thing"}],"trace":"t-1"})";
// The timestamp every record shows for a time member the reply left out.
const std::string kZero = "0001-01-01T00:00:00.000Z";
// A record answered as {"id": id}, as the client hands it back.
std::string record(const std::string& id) { return R"({"created_at":")" + kZero + R"(","id":")" + id + R"("})"; }
// An action answered as {"id": id}, as the client hands it back: unlike a plain record it also
// gets zero completed_at and started_at, all keys in alphabetical order.
std::string action(const std::string& id) {
  // Keys appear as completed_at, created_at, id, started_at, matching the sorted order the
  // client's output uses.
  return R"({"completed_at":")" + kZero + R"(","created_at":")" + kZero + R"(","id":")" + id +
         R"(","started_at":")" + kZero + R"("})";
}

// Each row gives a name, the call, the path the server answers on with its reply, then the method,
// target with query and body (nullopt for none) the request must carry, and the described result.
TEST(ServerClient, EveryMethodMakesItsRequestAndHandsBackTheAnswer) {
  // An empty list, captured by value where addresses, security groups and tags are left unset.
  const std::vector<std::string> none;
  // The one interface every interface and floating IP row addresses.
  const std::string nic = "/v1/servers/s-1/network_interfaces/n-1";
  const std::string fip = nic + "/floating_ips/169.1.1.1";

  // The first row answers with a next link and a total_count of 90, yet the list makes one request
  // and hands back only the servers of that page. Filters follow limit=50 in key order rather than
  // argument order, an absent "servers" member gives null rather than an empty list, and updates
  // or attachments answered 201 count as success.
  checkClientCases<ServerClient>({
      // Servers
      {"list sends only the page size; the first page's servers",
       [](const ServerClient& c) { return describe(c.ListWithFilter("", "", "", "", "")); }, "/v1/servers",
       Reply{200, R"({"servers":[{"id":"s-1"}],"next":{"href":"https://x/v1/servers?start=2"},"total_count":90})"},
       "GET", "/v1/servers?limit=50", std::nullopt, "[" + record("s-1") + "]"},
      {"list sends each non-empty filter",
       [](const ServerClient& c) { return describe(c.ListWithFilter("t", "z", "v", "s", "g")); }, "/v1/servers",
       Reply{200, R"({"servers":[]})"}, "GET",
       "/v1/servers?limit=50&network_interfaces.subnet.id=s&resource_group.id=g&tag=t&vpc.id=v&zone.name=z",
       std::nullopt, "[]"},
      {"a page without servers is no list", [](const ServerClient& c) { return describe(c.List()); }, "/v1/servers",
       Reply{200, R"({"limit":50})"}, "GET", "/v1/servers?limit=50", std::nullopt, "null"},
      {"get", [](const ServerClient& c) { return describe(c.Get("s-1")); }, "/v1/servers/s-1",
       Reply{200, R"({"id":"s-1"})"}, "GET", "/v1/servers/s-1", std::nullopt, record("s-1")},
      {"get converts a 404 document", [](const ServerClient& c) { return describe(c.Get("gone")); },
       "/v1/servers/gone", Reply{404, kErrorDocument}, "GET", "/v1/servers/gone", std::nullopt,
       "VortaError " + kErrorDocument},
      {"create sends the body unchanged",
       [](const ServerClient& c) {
         // Create sends the model as it is, in key order, so this row shows which members survive
         // serialisation.
         api::models::PostServersParamsBody body;
         // Sent as "name":"web".
         body.Name = "web";
         // Once Flavor is emplaced it is sent even though its name is empty, as {"name":""};
         // emptiness drops members only in the methods that take plain strings, as in the
         // empty-update and AttachVolume rows.
         body.Flavor.emplace().Name = "";
         // The 201 reply becomes record("s-9"), with the zero created_at added.
         return describe(c.Create(body));
       },
       "/v1/servers", Reply{201, R"({"id":"s-9"})"}, "POST", "/v1/servers", R"({"flavor":{"name":""},"name":"web"})",
       record("s-9")},
      {"create with a name alone", [](const ServerClient& c) { return describe(c.CreateEasy("web")); },
       "/v1/servers", Reply{201, R"({"id":"s-9"})"}, "POST", "/v1/servers", R"({"name":"web"})", record("s-9")},
      {"update with neither name nor profile sends the empty object",
       [](const ServerClient& c) { return describe(c.Update("s-1", "", "")); }, "/v1/servers/s-1",
       Reply{200, R"({"id":"s-1"})"}, "PATCH", "/v1/servers/s-1", "{}", record("s-1")},
      {"update with both", [](const ServerClient& c) { return describe(c.Update("s-1", "db", "bp2")); },
       "/v1/servers/s-1", Reply{200, R"({"id":"s-1"})"}, "PATCH", "/v1/servers/s-1",
       R"({"name":"db","profile":{"name":"bp2"}})", record("s-1")},
      {"delete drops the 204 payload", [](const ServerClient& c) { return describe(c.Delete("s-1")); },
       "/v1/servers/s-1", Reply{204, ""}, "DELETE", "/v1/servers/s-1", std::nullopt, "done"},
      // Actions
      {"create an action", [](const ServerClient& c) { return describe(c.CreateAction("s-1", "reboot")); },
       "/v1/servers/s-1/actions", Reply{201, R"({"id":"a-1"})"}, "POST", "/v1/servers/s-1/actions",
       R"({"type":"reboot"})", action("a-1")},
      {"list actions", [](const ServerClient& c) { return describe(c.ListActions("s-1")); },
       "/v1/servers/s-1/actions", Reply{200, R"({"actions":[{"id":"a-1"}]})"}, "GET",
       "/v1/servers/s-1/actions?limit=50", std::nullopt, "[" + action("a-1") + "]"},
      {"get an action", [](const ServerClient& c) { return describe(c.GetAction("s-1", "a-1")); },
       "/v1/servers/s-1/actions/a-1", Reply{200, R"({"id":"a-1"})"}, "GET", "/v1/servers/s-1/actions/a-1",
       std::nullopt, action("a-1")},
      {"cancel an action", [](const ServerClient& c) { return describe(c.DeleteAction("s-1", "a-1")); },
       "/v1/servers/s-1/actions/a-1", Reply{204, ""}, "DELETE", "/v1/servers/s-1/actions/a-1", std::nullopt,
       "done"},
      // Profiles
      {"list profiles", [](const ServerClient& c) { return describe(c.ListProfiles()); }, "/v1/server/profiles",
       Reply{200, R"({"profiles":[{"name":"bp2","family":"balanced"}]})"}, "GET", "/v1/server/profiles?limit=50",
       std::nullopt, R"([{"family":"balanced","name":"bp2"}])"},
      {"get a profile", [](const ServerClient& c) { return describe(c.GetProfile("bp2")); },
       "/v1/server/profiles/bp2", Reply{200, R"({"name":"bp2"})"}, "GET", "/v1/server/profiles/bp2", std::nullopt,
       R"({"name":"bp2"})"},
      // Network interfaces
      {"list interfaces with both filters",
       [](const ServerClient& c) { return describe(c.ListInterfacesWithFilter("s-1", "g", "t")); },
       "/v1/servers/s-1/network_interfaces", Reply{200, "{}"}, "GET",
       "/v1/servers/s-1/network_interfaces?resource_group.id=g&tag=t", std::nullopt, "null"},
      {"list interfaces without filters", [](const ServerClient& c) { return describe(c.ListInterfaces("s-1")); },
       "/v1/servers/s-1/network_interfaces", Reply{200, R"({"network_interfaces":[{"id":"n-1"}]})"}, "GET",
       "/v1/servers/s-1/network_interfaces", std::nullopt, "[" + record("n-1") + "]"},
      {"get an interface", [](const ServerClient& c) { return describe(c.GetInterface("s-1", "n-1")); }, nic,
       Reply{200, R"({"id":"n-1"})"}, "GET", nic, std::nullopt, record("n-1")},
      {"add an interface with no name and no speed: the subnet object alone",
       [none](const ServerClient& c) { return describe(c.AddInterface("s-1", "", "", 0, "", "", none, none, "", none)); },
       "/v1/servers/s-1/network_interfaces", Reply{201, R"({"id":"n-2"})"}, "POST",
       "/v1/servers/s-1/network_interfaces", R"({"subnet":{}})", record("n-2")},
      {"add an interface with every member, the groups in order",
       [](const ServerClient& c) {
         // Arguments in order: server, name, subnet, port speed, IPv4, IPv6, secondary addresses,
         // security groups, resource group, tags. Groups "a" then "b" must come out as
         // {"id":"a"},{"id":"b"} in that order, and the body keys are sorted.
         return describe(c.AddInterface("s-1", "eth1", "sn", 1000, "10.0.0.9", "fe80::9", {"10.0.0.10"}, {"a", "b"},
                                        "g", {"t"}));
       },
       "/v1/servers/s-1/network_interfaces", Reply{201, R"({"id":"n-2"})"}, "POST",
       "/v1/servers/s-1/network_interfaces",
       R"({"name":"eth1","port_speed":1000,"primary_ipv4_address":"10.0.0.9","primary_ipv6_address":"fe80::9",)"
       R"("resource_group":{"id":"g"},"secondary_addresses":["10.0.0.10"],"security_groups":[{"id":"a"},{"id":"b"}],)"
       R"("subnet":{"id":"sn"},"tags":["t"]})",
       record("n-2")},
      {"update an interface with nothing sends the empty object; 201 is the success",
       [](const ServerClient& c) { return describe(c.UpdateInterface("s-1", "n-1", "", 0)); }, nic,
       Reply{201, R"({"id":"n-1"})"}, "PATCH", nic, "{}", record("n-1")},
      {"remove an interface", [](const ServerClient& c) { return describe(c.DeleteInterface("s-1", "n-1")); }, nic,
       Reply{204, ""}, "DELETE", nic, std::nullopt, "done"},
      // Floating IPs of an interface
      {"list floating IPs, never with a tag",
       [](const ServerClient& c) { return describe(c.ListInterfaceFloatingIPs("s-1", "n-1")); },
       nic + "/floating_ips", Reply{200, R"({"floating_ips":[{"id":"f-1"}]})"}, "GET", nic + "/floating_ips",
       std::nullopt, "[" + record("f-1") + "]"},
      {"get a floating IP",
       [](const ServerClient& c) { return describe(c.GetInterfaceFloatingIP("s-1", "n-1", "169.1.1.1")); }, fip,
       Reply{200, R"({"id":"f-1"})"}, "GET", fip, std::nullopt, record("f-1")},
      {"add a floating IP: PUT without a body",
       [](const ServerClient& c) { return describe(c.AddInterfaceFloatingIP("s-1", "n-1", "169.1.1.1")); }, fip,
       Reply{201, R"({"id":"f-1"})"}, "PUT", fip, std::nullopt, record("f-1")},
      {"remove a floating IP",
       [](const ServerClient& c) { return describe(c.RemoveInterfaceFloatingIP("s-1", "n-1", "169.1.1.1")); }, fip,
       Reply{204, ""}, "DELETE", fip, std::nullopt, "done"},
      // Volume attachments
      {"list attachments without filters", [](const ServerClient& c) { return describe(c.ListVolAttachments("s-1")); },
       "/v1/servers/s-1/volume_attachments", Reply{200, R"({"volume_attachments":[]})"}, "GET",
       "/v1/servers/s-1/volume_attachments", std::nullopt, "[]"},
      {"list attachments with both filters",
       [](const ServerClient& c) { return describe(c.ListVolAttachmentsWithFilter("s-1", "g", "t")); },
       "/v1/servers/s-1/volume_attachments", Reply{200, "{}"}, "GET",
       "/v1/servers/s-1/volume_attachments?resource_group.id=g&tag=t", std::nullopt, "null"},
      {"get an attachment", [](const ServerClient& c) { return describe(c.GetVolAttachment("s-1", "va-1")); },
       "/v1/servers/s-1/volume_attachments/va-1", Reply{200, R"({"id":"va-1"})"}, "GET",
       "/v1/servers/s-1/volume_attachments/va-1", std::nullopt, record("va-1")},
      {"attach with an empty volume id: an empty volume object",
       [none](const ServerClient& c) { return describe(c.AttachVolume("s-1", "", "", "", none)); },
       "/v1/servers/s-1/volume_attachments", Reply{201, R"({"id":"va-2"})"}, "POST",
       "/v1/servers/s-1/volume_attachments", R"({"volume":{}})", record("va-2")},
      {"rename an attachment", [](const ServerClient& c) { return describe(c.UpdateVolAttachment("s-1", "va-1", "d")); },
       "/v1/servers/s-1/volume_attachments/va-1", Reply{201, R"({"id":"va-1"})"}, "PATCH",
       "/v1/servers/s-1/volume_attachments/va-1", R"({"name":"d"})", record("va-1")},
      {"detach", [](const ServerClient& c) { return describe(c.DeleteVolAttachment("s-1", "va-1")); },
       "/v1/servers/s-1/volume_attachments/va-1", Reply{204, ""}, "DELETE", "/v1/servers/s-1/volume_attachments/va-1",
       std::nullopt, "done"},
      {"detach converts an error document",
       [](const ServerClient& c) { return describe(c.DeleteVolAttachment("s-1", "va-1")); },
       "/v1/servers/s-1/volume_attachments/va-1", Reply{404, kErrorDocument}, "DELETE",
       "/v1/servers/s-1/volume_attachments/va-1", std::nullopt, "VortaError " + kErrorDocument},
  });
}

// The refusal of "." and ".." holds for whichever path parameter carries it, and the message names
// that parameter.
TEST(ServerClient, IdentifiersThatWouldNameAnotherResourceAreRefusedUnsent) {
  // No answer is registered; the server only records what reaches it.
  HttpsServer server;
  // The client is aimed at this server so any request that slipped through would show up below.
  auto client = clientOf<ServerClient>(server);
  // Each literal is copied into a std::string to be joined into the expected message.
  for (const std::string id : {".", ".."}) {
    // The server's own segment is reported as "id".
    EXPECT_EQ(describe(client.Delete(id)),
              "error invalid value for path parameter \"id\": \"" + id + "\" cannot name a resource");
    // The last segment of a floating IP route is reported as "address"; valid server and interface
    // ids do not prevent the refusal.
    EXPECT_EQ(describe(client.RemoveInterfaceFloatingIP("s-1", "n-1", id)),
              "error invalid value for path parameter \"address\": \"" + id + "\" cannot name a resource");
    // As the parent of the actions route, the same segment is reported as "server_id", not "id".
    EXPECT_EQ(describe(client.ListActions(id)),
              "error invalid value for path parameter \"server_id\": \"" + id + "\" cannot name a resource");
  }
  // None of the six calls sent a request.
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace strato::clients::compute
