// The instance service client against the loopback HTTPS server: the request
// each method makes (target, query, body) and what it hands back, as one
// table; every row answers from the server and states the exact outcome.

#include "clients/compute/instance_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/clients/compute/client_cases.h"
#include "tests/support/https_server.h"

namespace strato::clients::compute {
namespace {

using test::HttpsServer;
using test::Reply;

// The API error document shared by the error rows; each such row expects "VortaError " followed by
// this document verbatim, so the converted error's text carries the raw body the server sent.
const std::string kErrorDocument = R"({"errors":[{"code":"not_found","message":"no such thing"}],"trace":"t-1"})";

// One row per client method and per edge case. Every time member the reply leaves out comes back
// as "0001-01-01T00:00:00.000Z", which is why answers like {"id":"i-1"} are expected with a
// created_at (and actions also with completed_at and started_at).
TEST(InstanceClient, EveryMethodMakesItsRequestAndHandsBackTheAnswer) {
  // An empty list, captured by value in the rows that leave the address, security group and tag
  // lists unset.
  const std::vector<std::string> none;

  // Each row gives a name, the call, the path the server answers on with its reply, then the
  // method, target with query, and body (nullopt for none) the request must carry, and the
  // described result. Filters follow limit=50 in key order, not argument order:
  // ListWithFilter("t","z","v","s","g") sends subnet, resource group, tag, vpc, then zone.
  // Instance lists fall back to "servers" only when "instances" is null or absent; an empty
  // "instances" array wins. Interface and volume attachment lists send no page size.
  checkClientCases<InstanceClient>({
      // Instances
      {"list sends only the page size when every filter is empty",
       [](const InstanceClient& c) { return describe(c.ListWithFilter("", "", "", "", "")); }, "/v1/instances",
       Reply{200, R"({"instances":[{"id":"i-1"}],"servers":[{"id":"s-1"}]})"}, "GET", "/v1/instances?limit=50",
       std::nullopt, R"([{"created_at":"0001-01-01T00:00:00.000Z","id":"i-1"}])"},
      {"list sends each non-empty filter",
       [](const InstanceClient& c) { return describe(c.ListWithFilter("t", "z", "v", "s", "g")); }, "/v1/instances",
       Reply{200, R"({"instances":[]})"}, "GET",
       "/v1/instances?limit=50&network_interfaces.subnet.id=s&resource_group.id=g&tag=t&vpc.id=v&zone.name=z",
       std::nullopt, "[]"},
      {"an empty instances list is the answer even beside servers",
       [](const InstanceClient& c) { return describe(c.List()); }, "/v1/instances",
       Reply{200, R"({"instances":[],"servers":[{"id":"s-1"}]})"}, "GET", "/v1/instances?limit=50", std::nullopt,
       "[]"},
      {"a page without instances gives its servers",
       [](const InstanceClient& c) { return describe(c.List()); }, "/v1/instances",
       Reply{200, R"({"instances":null,"servers":[{"id":"s-1"},null]})"}, "GET", "/v1/instances?limit=50",
       std::nullopt, R"([{"created_at":"0001-01-01T00:00:00.000Z","id":"s-1"},null])"},
      {"a page with neither list is no list", [](const InstanceClient& c) { return describe(c.List()); },
       "/v1/instances", Reply{200, R"({"limit":50})"}, "GET", "/v1/instances?limit=50", std::nullopt, "null"},
      {"get", [](const InstanceClient& c) { return describe(c.Get("i 1")); }, "/v1/instances/i%201",
       Reply{200, R"({"id":"i 1","name":"web"})"}, "GET", "/v1/instances/i%201", std::nullopt,
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"i 1","name":"web"})"},
      {"get converts an error document", [](const InstanceClient& c) { return describe(c.Get("gone")); },
       "/v1/instances/gone", Reply{404, kErrorDocument}, "GET", "/v1/instances/gone", std::nullopt,
       "VortaError " + kErrorDocument},
      {"create sends the body unchanged",
       [](const InstanceClient& c) {
         // Create sends this model as it is, so the expected body is just the members set here, in
         // key order.
         api::models::PostInstancesParamsBody body;
         // Name is set directly and appears as "name":"web".
         body.Name = "web";
         // Zone is optional; emplace creates it so it is sent as {"name":"z"}, while members never
         // set are left out.
         body.Zone.emplace().Name = "z";
         // The 201 reply {"id":"i-9"} comes back with the zero created_at added.
         return describe(c.Create(body));
       },
       "/v1/instances", Reply{201, R"({"id":"i-9"})"}, "POST", "/v1/instances", R"({"name":"web","zone":{"name":"z"}})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"i-9"})"},
      {"create with a name alone", [](const InstanceClient& c) { return describe(c.CreateEasy("web")); },
       "/v1/instances", Reply{201, R"({"id":"i-9"})"}, "POST", "/v1/instances", R"({"name":"web"})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"i-9"})"},
      {"update with neither name nor profile sends the empty object",
       [](const InstanceClient& c) { return describe(c.Update("i-1", "", "")); }, "/v1/instances/i-1",
       Reply{200, R"({"id":"i-1"})"}, "PATCH", "/v1/instances/i-1", "{}",
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"i-1"})"},
      {"update with a profile alone",
       [](const InstanceClient& c) { return describe(c.Update("i-1", "", "bx2")); }, "/v1/instances/i-1",
       Reply{200, R"({"id":"i-1"})"}, "PATCH", "/v1/instances/i-1", R"({"profile":{"name":"bx2"}})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"i-1"})"},
      {"delete", [](const InstanceClient& c) { return describe(c.Delete("i-1")); }, "/v1/instances/i-1",
       Reply{204, ""}, "DELETE", "/v1/instances/i-1", std::nullopt, "done"},
      {"delete converts an error document", [](const InstanceClient& c) { return describe(c.Delete("i-1")); },
       "/v1/instances/i-1", Reply{409, kErrorDocument}, "DELETE", "/v1/instances/i-1", std::nullopt,
       "VortaError " + kErrorDocument},
      // Actions
      {"create an action", [](const InstanceClient& c) { return describe(c.CreateAction("i-1", "stop")); },
       "/v1/instances/i-1/actions", Reply{201, R"({"id":"a-1","type":"stop"})"}, "POST",
       "/v1/instances/i-1/actions", R"({"type":"stop"})",
       R"({"completed_at":"0001-01-01T00:00:00.000Z","created_at":"0001-01-01T00:00:00.000Z","id":"a-1",)"
       R"("started_at":"0001-01-01T00:00:00.000Z","type":"stop"})"},
      {"list actions", [](const InstanceClient& c) { return describe(c.ListActions("i-1")); },
       "/v1/instances/i-1/actions", Reply{200, R"({"actions":[null]})"}, "GET", "/v1/instances/i-1/actions?limit=50",
       std::nullopt, "[null]"},
      {"get an action", [](const InstanceClient& c) { return describe(c.GetAction("i-1", "a-1")); },
       "/v1/instances/i-1/actions/a-1", Reply{200, R"({"id":"a-1"})"}, "GET", "/v1/instances/i-1/actions/a-1",
       std::nullopt,
       R"({"completed_at":"0001-01-01T00:00:00.000Z","created_at":"0001-01-01T00:00:00.000Z","id":"a-1",)"
       R"("started_at":"0001-01-01T00:00:00.000Z"})"},
      {"cancel an action", [](const InstanceClient& c) { return describe(c.DeleteAction("i-1", "a-1")); },
       "/v1/instances/i-1/actions/a-1", Reply{204, ""}, "DELETE", "/v1/instances/i-1/actions/a-1", std::nullopt,
       "done"},
      // Profiles
      {"list profiles", [](const InstanceClient& c) { return describe(c.ListProfiles()); }, "/v1/instance/profiles",
       Reply{200, R"({"profiles":[{"name":"bx2"}]})"}, "GET", "/v1/instance/profiles?limit=50", std::nullopt,
       R"([{"name":"bx2"}])"},
      {"get a profile", [](const InstanceClient& c) { return describe(c.GetProfile("bx2")); },
       "/v1/instance/profiles/bx2", Reply{200, R"({"name":"bx2","family":"balanced"})"}, "GET",
       "/v1/instance/profiles/bx2", std::nullopt, R"({"family":"balanced","name":"bx2"})"},
      // Network interfaces
      {"list interfaces sends no page size",
       [](const InstanceClient& c) { return describe(c.ListInterfaces("i-1")); },
       "/v1/instances/i-1/network_interfaces", Reply{200, R"({"network_interfaces":[{"id":"n-1"}]})"}, "GET",
       "/v1/instances/i-1/network_interfaces", std::nullopt,
       R"([{"created_at":"0001-01-01T00:00:00.000Z","id":"n-1"}])"},
      {"list interfaces with filters",
       [](const InstanceClient& c) { return describe(c.ListInterfacesWithFilter("i-1", "g", "t")); },
       "/v1/instances/i-1/network_interfaces", Reply{200, "{}"}, "GET",
       "/v1/instances/i-1/network_interfaces?resource_group.id=g&tag=t", std::nullopt, "null"},
      {"get an interface", [](const InstanceClient& c) { return describe(c.GetInterface("i-1", "n-1")); },
       "/v1/instances/i-1/network_interfaces/n-1", Reply{200, R"({"id":"n-1"})"}, "GET",
       "/v1/instances/i-1/network_interfaces/n-1", std::nullopt,
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"n-1"})"},
      {"add an interface with every member",
       [](const InstanceClient& c) {
         // Arguments in order: instance, name, subnet, port speed, IPv4, IPv6, secondary
         // addresses, security groups, resource group, tags. The body lists them in key order;
         // each security group id becomes an {"id":...} object, kept in the order given, and the
         // resource group and subnet ids are wrapped the same way.
         return describe(c.AddInterface("i-1", "eth1", "sn-1", 1000, "10.0.0.5", "::5", {"10.0.0.6"}, {"sg-1", "sg-2"},
                                        "g", {"a", "b"}));
       },
       "/v1/instances/i-1/network_interfaces", Reply{201, R"({"id":"n-2"})"}, "POST",
       "/v1/instances/i-1/network_interfaces",
       R"({"name":"eth1","port_speed":1000,"primary_ipv4_address":"10.0.0.5","primary_ipv6_address":"::5",)"
       R"("resource_group":{"id":"g"},"secondary_addresses":["10.0.0.6"],"security_groups":[{"id":"sg-1"},{"id":"sg-2"}],)"
       R"("subnet":{"id":"sn-1"},"tags":["a","b"]})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"n-2"})"},
      {"add an interface with nothing but the instance sends an empty subnet",
       [none](const InstanceClient& c) {
         // Every empty string, the zero port speed and every empty list are left out of the body,
         // but the subnet object is always sent, empty when no subnet id is given.
         return describe(c.AddInterface("i-1", "", "", 0, "", "", none, none, "", none));
       },
       "/v1/instances/i-1/network_interfaces", Reply{201, R"({"id":"n-2"})"}, "POST",
       "/v1/instances/i-1/network_interfaces", R"({"subnet":{}})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"n-2"})"},
      {"update an interface", [](const InstanceClient& c) { return describe(c.UpdateInterface("i-1", "n-1", "", 100)); },
       "/v1/instances/i-1/network_interfaces/n-1", Reply{201, R"({"id":"n-1"})"}, "PATCH",
       "/v1/instances/i-1/network_interfaces/n-1", R"({"port_speed":100})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"n-1"})"},
      {"delete an interface", [](const InstanceClient& c) { return describe(c.DeleteInterface("i-1", "n-1")); },
       "/v1/instances/i-1/network_interfaces/n-1", Reply{204, ""}, "DELETE",
       "/v1/instances/i-1/network_interfaces/n-1", std::nullopt, "done"},
      // Floating IPs of an interface
      {"list an interface's floating IPs",
       [](const InstanceClient& c) { return describe(c.ListInterfaceFloatingIPs("i-1", "n-1")); },
       "/v1/instances/i-1/network_interfaces/n-1/floating_ips",
       Reply{200, R"({"floating_ips":[{"address":"1.2.3.4"}]})"}, "GET",
       "/v1/instances/i-1/network_interfaces/n-1/floating_ips", std::nullopt,
       R"([{"address":"1.2.3.4","created_at":"0001-01-01T00:00:00.000Z"}])"},
      {"get an interface's floating IP",
       [](const InstanceClient& c) { return describe(c.GetInterfaceFloatingIP("i-1", "n-1", "1.2.3.4")); },
       "/v1/instances/i-1/network_interfaces/n-1/floating_ips/1.2.3.4", Reply{200, R"({"address":"1.2.3.4"})"}, "GET",
       "/v1/instances/i-1/network_interfaces/n-1/floating_ips/1.2.3.4", std::nullopt,
       R"({"address":"1.2.3.4","created_at":"0001-01-01T00:00:00.000Z"})"},
      {"add a floating IP to an interface without a body",
       [](const InstanceClient& c) { return describe(c.AddInterfaceFloatingIP("i-1", "n-1", "1.2.3.4")); },
       "/v1/instances/i-1/network_interfaces/n-1/floating_ips/1.2.3.4", Reply{201, R"({"address":"1.2.3.4"})"},
       "PUT", "/v1/instances/i-1/network_interfaces/n-1/floating_ips/1.2.3.4", "",
       R"({"address":"1.2.3.4","created_at":"0001-01-01T00:00:00.000Z"})"},
      {"remove a floating IP from an interface",
       [](const InstanceClient& c) { return describe(c.RemoveInterfaceFloatingIP("i-1", "n-1", "1.2.3.4")); },
       "/v1/instances/i-1/network_interfaces/n-1/floating_ips/1.2.3.4", Reply{204, ""}, "DELETE",
       "/v1/instances/i-1/network_interfaces/n-1/floating_ips/1.2.3.4", std::nullopt, "done"},
      // Volume attachments
      {"list volume attachments sends no page size",
       [](const InstanceClient& c) { return describe(c.ListVolAttachments("i-1")); },
       "/v1/instances/i-1/volume_attachments", Reply{200, R"({"volume_attachments":[]})"}, "GET",
       "/v1/instances/i-1/volume_attachments", std::nullopt, "[]"},
      {"list volume attachments with filters",
       [](const InstanceClient& c) { return describe(c.ListVolAttachmentsWithFilter("i-1", "g", "t")); },
       "/v1/instances/i-1/volume_attachments", Reply{200, "{}"}, "GET",
       "/v1/instances/i-1/volume_attachments?resource_group.id=g&tag=t", std::nullopt, "null"},
      {"get a volume attachment", [](const InstanceClient& c) { return describe(c.GetVolAttachment("i-1", "va-1")); },
       "/v1/instances/i-1/volume_attachments/va-1", Reply{200, R"({"id":"va-1"})"}, "GET",
       "/v1/instances/i-1/volume_attachments/va-1", std::nullopt,
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"va-1"})"},
      {"attach a volume with only its id",
       [none](const InstanceClient& c) { return describe(c.AttachVolume("i-1", "vol-1", "", "", none)); },
       "/v1/instances/i-1/volume_attachments", Reply{201, R"({"id":"va-2"})"}, "POST",
       "/v1/instances/i-1/volume_attachments", R"({"volume":{"id":"vol-1"}})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"va-2"})"},
      {"attach a volume with every member",
       [](const InstanceClient& c) { return describe(c.AttachVolume("i-1", "vol-1", "data", "g", {"t"})); },
       "/v1/instances/i-1/volume_attachments", Reply{201, R"({"id":"va-2"})"}, "POST",
       "/v1/instances/i-1/volume_attachments",
       R"({"name":"data","resource_group":{"id":"g"},"tags":["t"],"volume":{"id":"vol-1"}})",
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"va-2"})"},
      {"rename a volume attachment",
       [](const InstanceClient& c) { return describe(c.UpdateVolAttachment("i-1", "va-1", "")); },
       "/v1/instances/i-1/volume_attachments/va-1", Reply{201, R"({"id":"va-1"})"}, "PATCH",
       "/v1/instances/i-1/volume_attachments/va-1", "{}",
       R"({"created_at":"0001-01-01T00:00:00.000Z","id":"va-1"})"},
      {"detach a volume", [](const InstanceClient& c) { return describe(c.DeleteVolAttachment("i-1", "va-1")); },
       "/v1/instances/i-1/volume_attachments/va-1", Reply{204, ""}, "DELETE",
       "/v1/instances/i-1/volume_attachments/va-1", std::nullopt, "done"},
  });
}

// "." and ".." as a path segment would resolve to the parent or the same path, so the client
// returns an error for them and sends nothing.
TEST(InstanceClient, IdentifiersThatWouldNameAnotherResourceAreRefusedUnsent) {
  // No answer is registered; any request that did get through would still be recorded and caught
  // below.
  HttpsServer server;
  // The client is aimed at this server, so the empty-request check below covers everything it
  // could send.
  auto client = clientOf<InstanceClient>(server);
  // Each literal is copied into a std::string so it can be passed by value and joined into the
  // expected message.
  for (const std::string id : {".", ".."}) {
    // The message names the parameter as "id", the segment of the instance route being checked.
    EXPECT_EQ(describe(client.Get(id)),
              "error invalid value for path parameter \"id\": \"" + id + "\" cannot name a resource");
    // Here the instance segment is the bad one and is reported as "instance_id"; the valid action
    // id "a-1" does not stop the refusal.
    EXPECT_EQ(describe(client.DeleteAction(id, "a-1")),
              "error invalid value for path parameter \"instance_id\": \"" + id + "\" cannot name a resource");
  }
  // Both refusals are proved to happen before any request: the server saw none across all four
  // calls.
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace strato::clients::compute
