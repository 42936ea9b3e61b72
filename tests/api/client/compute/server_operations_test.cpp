// The operations of the older server generation on the wire: servers, their
// actions, network interfaces, interface floating IPs, volume attachments and
// tags.

#include <gtest/gtest.h>

#include "api/client/compute/compute_client.h"
#include "tests/api/client/wire_support.h"

namespace strato::api::client {
namespace {

using test::Reply;
using namespace test::wire;

// Clients wraps the compute client so that every case lambda takes a single const reference.
// WireCase is parameterised on this type, so all four case tables share one call signature. Every
// operation here is therefore called through a const Client.
struct Clients {
  // The only client in the record. Every case in this file calls through it.
  compute::Client compute;
};

// WireTest supplies the recording `server` and `runtimeFor`. The dot-segment test reads
// `server.requests()` to show that nothing was sent.
class ServerOperationsTest : public WireTest {
 protected:
  // The client is built in the member initializer from runtimeFor(server). It exists before any
  // test body runs, and each request it makes is aimed at this fixture's server. Because of that,
  // runWireCases can compare what arrives there against each case's expected request.
  Clients clients{compute::Client(runtimeFor(server))};
};

// The constraint holds only when R has a member named Payload. The floating-IP removal test uses
// it in static_asserts to tell a Success record that carries a decoded body from one that does
// not.
template <class R>
concept HasPayload = requires(R r) { r.Payload; };

// Going by the entries, each WireCase lists a description, a lambda that makes one call, and the
// request expected on the wire: method, path with query, Accept, Content-Type (std::nullopt for
// every GET here) and body. It ends with the replies to play back. A case with an empty reply list
// checks only the request.
TEST_F(ServerOperationsTest, ServerAndActionOperationsOnTheWire) {
  // Each explicit reply gives a status, a body, whether the call should succeed, and the exact
  // outcome text. failed() entries give only a status and text. A status the operation does not
  // declare, such as 201 on a GET or 200 on a POST, is reported under the operation's "default"
  // name rather than a named response.
  std::vector<WireCase<Clients>> cases = {
      {"GetServers without a parameter record asks for one page of 50",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.compute.GetServers(std::nullopt, a)); },
       {"GET", "/v1/servers?limit=50", jsonMedia, std::nullopt, ""},
       {{200, R"({"limit":50,"servers":[]})", true, "[GET /servers][200] getServersOK  &{First:<nil> Limit:50 Next:<nil> Servers:[] TotalCount:<nil>}"},
        failed(404, "[GET /servers][404] GetServers default  "),
        failed(201, "[GET /servers][201] GetServers default  ")}},
      {"GetServers: empty filters are left out",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The record is built but Limit is never touched. The expected query still shows
         // limit=50, so a fresh GetServersParams carries a page size of 50 by default.
         compute::GetServersParams p;
         // Tag and ZoneName are set to empty strings rather than left unset. The expected URL is
         // identical to the no-record case, so an empty filter is dropped from the query instead
         // of being sent as `tag=`.
         p.Tag = "";
         p.ZoneName = "";
         // The reply list is empty, so this case checks only the request line and headers.
         return outcome(c.compute.GetServers(p, a));
       },
       {"GET", "/v1/servers?limit=50", jsonMedia, std::nullopt, ""},
       {}},
      {"GetServers without a limit, with every filter",
       [](const Clients& c, const AuthInfoWriter& a) {
         // This case drops the page size and fills every other filter, to show what the query
         // looks like with all of them present.
         compute::GetServersParams p;
         // Resetting Limit removes `limit=` from the query entirely; nothing stands in for it.
         // Compare the first case, where the same call without a record still sends limit=50.
         p.Limit.reset();
         // The space in "v 1" is encoded as `+` in the query (`vpc.name=v+1`). In a path segment a
         // space becomes %20 instead; see PatchServersID with "s 1".
         p.VpcName = "v 1";
         // The colon in a query value is escaped, so "crn:1" is sent as crn%3A1. The keys in the
         // expected query come out sorted, from network_interfaces.subnet.crn through zone.name.
         // They do not follow the order in which the fields are assigned here: VpcName is set
         // first but vpc.name appears near the end.
         p.NetworkInterfacesSubnetCrn = "crn:1";
         p.NetworkInterfacesSubnetID = "s1";
         p.NetworkInterfacesSubnetName = "sn";
         p.ResourceGroupID = "rg";
         p.Start = "st";
         p.Tag = "t";
         p.VpcCrn = "crn:2";
         p.VpcID = "v1";
         p.ZoneName = "z";
         // The reply list is again empty: only the encoding of the query is checked.
         return outcome(c.compute.GetServers(p, a));
       },
       {"GET",
        "/v1/servers?network_interfaces.subnet.crn=crn%3A1&network_interfaces.subnet.id=s1&network_interfaces.subnet.name=sn"
        "&resource_group.id=rg&start=st&tag=t&vpc.crn=crn%3A2&vpc.id=v1&vpc.name=v+1&zone.name=z",
        jsonMedia, std::nullopt, ""},
       {}},
      {"GetServersID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The path parameter is escaped segment by segment.
         compute::GetServersIDParams p;
         // The slash inside the ID is sent as %2F, so "s/1" stays one path segment:
         // /v1/servers/s%2F1. The decoded reply echoes the raw "s/1".
         p.ID = "s/1";
         // The 200 outcome text prints each unset field at its zero value, such as <nil>, an empty
         // string, 0 or 0001-01-01T00:00:00.000Z. Lists such as Tags print as [] rather than
         // <nil>.
         return outcome(c.compute.GetServersID(p, a));
       },
       {"GET", "/v1/servers/s%2F1", jsonMedia, std::nullopt, ""},
       {{200, R"({"id":"s/1"})", true, "[GET /servers/{id}][200] getServersIdOK  &{BootVolumeAttachment:<nil> CPU:<nil> CreatedAt:0001-01-01T00:00:00.000Z Crn: Flavor:<nil> Generation: Gpu:<nil> Href: ID:s/1 Image:<nil> Memory:0 Name: NetworkInterfaces:[] PrimaryNetworkInterface:<nil> Profile:<nil> ResourceGroup:<nil> Status: Tags:[] Type: VolumeAttachments:[] Vpc:<nil> Zone:<nil>}"},
        failed(404, "[GET /servers/{id}][404] getServersIdNotFound  "),
        failed(201, "[GET /servers/{id}][201] GetServersID default  ")}},
      {"PostServers: an empty Accept and the JSON body; only 201 is success",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Only Name is filled in the body. The expected JSON is exactly {"name":"web"}, so unset
         // body fields are left out of the serialised request rather than written as null.
         compute::PostServersParams p;
         // Body starts out empty. emplace() creates it so that Name can be assigned through the
         // arrow operator.
         p.Body.emplace();
         p.Body->Name = "web";
         // For this POST the expected Accept header is the empty string while Content-Type is
         // JSON, unlike the GETs and the PATCH, which send a JSON Accept. Only 201 counts as
         // success; a 200 falls through to the default response and fails.
         return outcome(c.compute.PostServers(p, a));
       },
       {"POST", "/v1/servers", "", jsonMedia, R"({"name":"web"})"},
       {{201, R"({"id":"s-2","name":"web"})", true, "[POST /servers][201] postServersCreated  &{BootVolumeAttachment:<nil> CPU:<nil> CreatedAt:0001-01-01T00:00:00.000Z Crn: Flavor:<nil> Generation: Gpu:<nil> Href: ID:s-2 Image:<nil> Memory:0 Name:web NetworkInterfaces:[] PrimaryNetworkInterface:<nil> Profile:<nil> ResourceGroup:<nil> Status: Tags:[] Type: VolumeAttachments:[] Vpc:<nil> Zone:<nil>}"},
        failed(400, "[POST /servers][400] postServersBadRequest  "),
        failed(200, "[POST /servers][200] PostServers default  ")}},
      {"PatchServersID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The PATCH expects JSON in both Accept and Content-Type, and its success status is 200.
         compute::PatchServersIDParams p;
         // The space in a path segment is sent as %20 ("s 1" becomes s%201), in contrast to the
         // `+` used for the same character in query values.
         p.ID = "s 1";
         p.Body.emplace();
         p.Body->Name = "new";
         // Two named failures are declared, 400 and 404. A 201 is reported as default.
         return outcome(c.compute.PatchServersID(p, a));
       },
       {"PATCH", "/v1/servers/s%201", jsonMedia, jsonMedia, R"({"name":"new"})"},
       {{200, R"({"id":"s 1","name":"new"})", true, "[PATCH /servers/{id}][200] patchServersIdOK  &{BootVolumeAttachment:<nil> CPU:<nil> CreatedAt:0001-01-01T00:00:00.000Z Crn: Flavor:<nil> Generation: Gpu:<nil> Href: ID:s 1 Image:<nil> Memory:0 Name:new NetworkInterfaces:[] PrimaryNetworkInterface:<nil> Profile:<nil> ResourceGroup:<nil> Status: Tags:[] Type: VolumeAttachments:[] Vpc:<nil> Zone:<nil>}"},
        failed(400, "[PATCH /servers/{id}][400] patchServersIdBadRequest  "),
        failed(404, "[PATCH /servers/{id}][404] patchServersIdNotFound  "),
        failed(201, "[PATCH /servers/{id}][201] PatchServersID default  ")}},
      {"DeleteServersID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // A delete sends no body, yet both Accept and Content-Type are expected to be JSON.
         compute::DeleteServersIDParams p;
         p.ID = "s-1";
         // Success is 204 with no body, written through emptySuccess. A 200 is undeclared and
         // falls to default.
         return outcome(c.compute.DeleteServersID(p, a));
       },
       {"DELETE", "/v1/servers/s-1", jsonMedia, jsonMedia, ""},
       {emptySuccess("[DELETE /servers/{id}][204] deleteServersIdNoContent  "),
        failed(400, "[DELETE /servers/{id}][400] deleteServersIdBadRequest  "),
        failed(404, "[DELETE /servers/{id}][404] deleteServersIdNotFound  "),
        failed(200, "[DELETE /servers/{id}][200] DeleteServersID default  ")}},
      {"GetServersServerIDActions from a fresh record: one page of 50",
       [](const Clients& c, const AuthInfoWriter& a) {
         // A fresh action-list record also carries limit=50 in the query, like GetServers, while
         // the network-interface and volume-attachment lists below send no page size.
         compute::GetServersServerIDActionsParams p;
         p.ServerID = "s-1";
         // The 200 reply body has no "limit" field and the outcome prints Limit:0. The 50 sent in
         // the query is not copied into the decoded result; only the reply body fills it. A 400
         // here is undeclared and reported as default.
         return outcome(c.compute.GetServersServerIDActions(p, a));
       },
       {"GET", "/v1/servers/s-1/actions?limit=50", jsonMedia, std::nullopt, ""},
       {{200, R"({"actions":[{"id":"a-1","type":"start"}]})", true,
         "[GET /servers/{server_id}/actions][200] getServersServerIdActionsOK  &{Actions:[&{CompletedAt:0001-01-01T00:00:00.000Z CreatedAt:0001-01-01T00:00:00.000Z Href: ID:a-1 StartedAt:0001-01-01T00:00:00.000Z Status: Type:start}] First:<nil> Limit:0 Next:<nil> TotalCount:<nil>}"},
        failed(404, "[GET /servers/{server_id}/actions][404] getServersServerIdActionsNotFound  "),
        failed(400, "[GET /servers/{server_id}/actions][400] GetServersServerIDActions default  "),
        failed(201, "[GET /servers/{server_id}/actions][201] GetServersServerIDActions default  ")}},
      {"GetServersServerIDActions: an empty start is left out",
       [](const Clients& c, const AuthInfoWriter& a) {
         // This case combines an escaped server ID with an empty start cursor.
         compute::GetServersServerIDActionsParams p;
         // "s/1" becomes s%2F1 before /actions, so the slash does not add a level to the route.
         p.ServerID = "s/1";
         // The empty Start is dropped, but the default limit=50 stays, so the query is not empty.
         p.Start = "";
         return outcome(c.compute.GetServersServerIDActions(p, a));
       },
       {"GET", "/v1/servers/s%2F1/actions?limit=50", jsonMedia, std::nullopt, ""},
       {}},
      {"GetServersServerIDActionsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Both path parameters are escaped independently.
         compute::GetServersServerIDActionsIDParams p;
         p.ServerID = "s-1";
         // "a 1" becomes a%201 in the last segment. The reply echoes the raw "a 1".
         p.ID = "a 1";
         return outcome(c.compute.GetServersServerIDActionsID(p, a));
       },
       {"GET", "/v1/servers/s-1/actions/a%201", jsonMedia, std::nullopt, ""},
       {{200, R"({"id":"a 1","type":"stop"})", true, "[GET /servers/{server_id}/actions/{id}][200] getServersServerIdActionsIdOK  &{CompletedAt:0001-01-01T00:00:00.000Z CreatedAt:0001-01-01T00:00:00.000Z Href: ID:a 1 StartedAt:0001-01-01T00:00:00.000Z Status: Type:stop}"},
        failed(404, "[GET /servers/{server_id}/actions/{id}][404] getServersServerIdActionsIdNotFound  "),
        failed(201, "[GET /servers/{server_id}/actions/{id}][201] GetServersServerIDActionsID default  ")}},
      {"PostServersServerIDActions",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::PostServersServerIDActionsParams p;
         // The semicolon in "s;1" is escaped to %3B in the path, so the segment is not split on
         // it.
         p.ServerID = "s;1";
         // Only Type is set, so the body is exactly {"type":"start"}.
         p.Body.emplace();
         p.Body->Type = "start";
         // As with PostServers, the expected Accept is empty and only 201 is success; 200 goes to
         // default.
         return outcome(c.compute.PostServersServerIDActions(p, a));
       },
       {"POST", "/v1/servers/s%3B1/actions", "", jsonMedia, R"({"type":"start"})"},
       {{201, R"({"id":"a-2","type":"start"})", true,
         "[POST /servers/{server_id}/actions][201] postServersServerIdActionsCreated  &{CompletedAt:0001-01-01T00:00:00.000Z CreatedAt:0001-01-01T00:00:00.000Z Href: ID:a-2 StartedAt:0001-01-01T00:00:00.000Z Status: Type:start}"},
        failed(400, "[POST /servers/{server_id}/actions][400] postServersServerIdActionsBadRequest  "),
        failed(200, "[POST /servers/{server_id}/actions][200] PostServersServerIDActions default  ")}},
      {"DeleteServersServerIDActionsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Deleting an action follows the server delete: a 204 with no body, JSON headers, and
         // named 400 and 404 failures.
         compute::DeleteServersServerIDActionsIDParams p;
         p.ServerID = "s-1";
         p.ID = "a-1";
         // A 200 is undeclared and reported as default.
         return outcome(c.compute.DeleteServersServerIDActionsID(p, a));
       },
       {"DELETE", "/v1/servers/s-1/actions/a-1", jsonMedia, jsonMedia, ""},
       {emptySuccess("[DELETE /servers/{server_id}/actions/{id}][204] deleteServersServerIdActionsIdNoContent  "),
        failed(400, "[DELETE /servers/{server_id}/actions/{id}][400] deleteServersServerIdActionsIdBadRequest  "),
        failed(404, "[DELETE /servers/{server_id}/actions/{id}][404] deleteServersServerIdActionsIdNotFound  "),
        failed(200, "[DELETE /servers/{server_id}/actions/{id}][200] DeleteServersServerIDActionsID default  ")}},
  };
  // The fixture's server, the clients and the whole table are handed to runWireCases, which drives
  // every case's request check and reply playback.
  runWireCases(server, clients, cases);
}

// Network interfaces and their floating IPs are covered here. Several operations declare a
// different set of statuses from their siblings.
TEST_F(ServerOperationsTest, NetworkInterfaceAndFloatingIPOperationsOnTheWire) {
  // fip is the route template with its braces left in, not a sent path. Like every outcome text in
  // this file it omits the /v1 prefix, and it is joined with the status and operation name to
  // build the expected texts below.
  const std::string fip = "/servers/{server_id}/network_interfaces/{network_interface_id}/floating_ips";
  // Some floating-IP entries build their text by concatenating with fip, so those entries are
  // std::string values rather than literals.
  std::vector<WireCase<Clients>> cases = {
      {"GetServersServerIDNetworkInterfaces with a tag",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The interface list has no page size. With only a tag set, the query is just tag=t, with
         // no limit.
         compute::GetServersServerIDNetworkInterfacesParams p;
         p.ServerID = "s-1";
         // A non-empty tag is sent as the only query parameter.
         p.Tag = "t";
         return outcome(c.compute.GetServersServerIDNetworkInterfaces(p, a));
       },
       {"GET", "/v1/servers/s-1/network_interfaces?tag=t", jsonMedia, std::nullopt, ""},
       {{200, R"({"network_interfaces":[]})", true,
         "[GET /servers/{server_id}/network_interfaces][200] getServersServerIdNetworkInterfacesOK  &{NetworkInterfaces:[]}"},
        failed(404, "[GET /servers/{server_id}/network_interfaces][404] getServersServerIdNetworkInterfacesNotFound  "),
        failed(201, "[GET /servers/{server_id}/network_interfaces][201] GetServersServerIDNetworkInterfaces default  ")}},
      {"GetServersServerIDNetworkInterfaces: empty filters, no query, no page size",
       [](const Clients& c, const AuthInfoWriter& a) {
         // This case shows that an empty filter and the absence of a default limit together leave
         // the URL with no query at all.
         compute::GetServersServerIDNetworkInterfacesParams p;
         p.ServerID = "s-1";
         // The empty ResourceGroupID is dropped. Since this operation adds no limit, the path ends
         // at /network_interfaces with no `?`.
         p.ResourceGroupID = "";
         return outcome(c.compute.GetServersServerIDNetworkInterfaces(p, a));
       },
       {"GET", "/v1/servers/s-1/network_interfaces", jsonMedia, std::nullopt, ""},
       {}},
      {"GetServersServerIDNetworkInterfacesID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The interface ID is the last segment and is escaped like any other.
         compute::GetServersServerIDNetworkInterfacesIDParams p;
         p.ServerID = "s-1";
         // "n/1" is sent as n%2F1. The decoded reply shows the raw ID alongside zero-valued fields
         // such as PortSpeed:0.
         p.ID = "n/1";
         return outcome(c.compute.GetServersServerIDNetworkInterfacesID(p, a));
       },
       {"GET", "/v1/servers/s-1/network_interfaces/n%2F1", jsonMedia, std::nullopt, ""},
       {{200, R"({"id":"n/1","name":"eth0"})", true,
         "[GET /servers/{server_id}/network_interfaces/{id}][200] getServersServerIdNetworkInterfacesIdOK  &{CreatedAt:0001-01-01T00:00:00.000Z Crn: FloatingIps:[] Href: ID:n/1 Name:eth0 PortSpeed:0 PrimaryIPV4Address: PrimaryIPV6Address: ResourceGroup:<nil> SecondaryAddresses:[] SecurityGroups:[] Status: Subnet:<nil> Tags:[] Type:}"},
        failed(404, "[GET /servers/{server_id}/network_interfaces/{id}][404] getServersServerIdNetworkInterfacesIdNotFound  "),
        failed(201, "[GET /servers/{server_id}/network_interfaces/{id}][201] GetServersServerIDNetworkInterfacesID default  ")}},
      {"PostServersServerIDNetworkInterfaces: an empty Accept and the JSON body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Creating an interface mirrors the other POSTs: empty Accept and a JSON body holding
         // only the name.
         compute::PostServersServerIDNetworkInterfacesParams p;
         p.ServerID = "s-1";
         p.Body.emplace();
         p.Body->Name = "eth1";
         // Here only 201 and 400 are declared, so a 404 is reported as default, as is 200.
         return outcome(c.compute.PostServersServerIDNetworkInterfaces(p, a));
       },
       {"POST", "/v1/servers/s-1/network_interfaces", "", jsonMedia, R"({"name":"eth1"})"},
       {{201, R"({"id":"n-2","name":"eth1"})", true,
         "[POST /servers/{server_id}/network_interfaces][201] postServersServerIdNetworkInterfacesCreated  &{CreatedAt:0001-01-01T00:00:00.000Z Crn: FloatingIps:[] Href: ID:n-2 Name:eth1 PortSpeed:0 PrimaryIPV4Address: PrimaryIPV6Address: ResourceGroup:<nil> SecondaryAddresses:[] SecurityGroups:[] Status: Subnet:<nil> Tags:[] Type:}"},
        failed(400, "[POST /servers/{server_id}/network_interfaces][400] postServersServerIdNetworkInterfacesBadRequest  "),
        failed(404, "[POST /servers/{server_id}/network_interfaces][404] PostServersServerIDNetworkInterfaces default  "),
        failed(200, "[POST /servers/{server_id}/network_interfaces][200] PostServersServerIDNetworkInterfaces default  ")}},
      {"PatchServersServerIDNetworkInterfacesID answers 201, not 200",
       [](const Clients& c, const AuthInfoWriter& a) {
         // This PATCH succeeds on 201. The named response ends in "Created", and a 200 falls to
         // default.
         compute::PatchServersServerIDNetworkInterfacesIDParams p;
         p.ServerID = "s-1";
         p.ID = "n-1";
         p.Body.emplace();
         p.Body->Name = "eth2";
         // 400 and 404 are named failures. A maintainer changing the status table must keep 201,
         // not 200, as the success code.
         return outcome(c.compute.PatchServersServerIDNetworkInterfacesID(p, a));
       },
       {"PATCH", "/v1/servers/s-1/network_interfaces/n-1", jsonMedia, jsonMedia, R"({"name":"eth2"})"},
       {{201, R"({"id":"n-1","name":"eth2"})", true,
         "[PATCH /servers/{server_id}/network_interfaces/{id}][201] patchServersServerIdNetworkInterfacesIdCreated  &{CreatedAt:0001-01-01T00:00:00.000Z Crn: FloatingIps:[] Href: ID:n-1 Name:eth2 PortSpeed:0 PrimaryIPV4Address: PrimaryIPV6Address: ResourceGroup:<nil> SecondaryAddresses:[] SecurityGroups:[] Status: Subnet:<nil> Tags:[] Type:}"},
        failed(400, "[PATCH /servers/{server_id}/network_interfaces/{id}][400] patchServersServerIdNetworkInterfacesIdBadRequest  "),
        failed(404, "[PATCH /servers/{server_id}/network_interfaces/{id}][404] patchServersServerIdNetworkInterfacesIdNotFound  "),
        failed(200, "[PATCH /servers/{server_id}/network_interfaces/{id}][200] PatchServersServerIDNetworkInterfacesID default  ")}},
      {"DeleteServersServerIDNetworkInterfacesID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Deleting an interface declares only 404 besides the 204 success, so a 400 is reported
         // as default.
         compute::DeleteServersServerIDNetworkInterfacesIDParams p;
         p.ServerID = "s-1";
         p.ID = "n-1";
         // Both path segments here are plain and need no escaping.
         return outcome(c.compute.DeleteServersServerIDNetworkInterfacesID(p, a));
       },
       {"DELETE", "/v1/servers/s-1/network_interfaces/n-1", jsonMedia, jsonMedia, ""},
       {emptySuccess("[DELETE /servers/{server_id}/network_interfaces/{id}][204] deleteServersServerIdNetworkInterfacesIdNoContent  "),
        failed(404, "[DELETE /servers/{server_id}/network_interfaces/{id}][404] deleteServersServerIdNetworkInterfacesIdNotFound  "),
        failed(400, "[DELETE /servers/{server_id}/network_interfaces/{id}][400] DeleteServersServerIDNetworkInterfacesID default  "),
        failed(200, "[DELETE /servers/{server_id}/network_interfaces/{id}][200] DeleteServersServerIDNetworkInterfacesID default  ")}},
      {"GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIps: an empty tag, no query",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The floating-IP list is nested two IDs deep, and each ID is escaped on its own.
         compute::GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsParams p;
         p.ServerID = "s-1";
         // "n/1" becomes n%2F1 between network_interfaces and floating_ips.
         p.NetworkInterfaceID = "n/1";
         // An empty tag is dropped. No page size is added either, so the URL ends at
         // /floating_ips.
         p.Tag = "";
         // The failure texts are built from fip, so they show the templated route rather than the
         // escaped path that was sent.
         return outcome(c.compute.GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIps(p, a));
       },
       {"GET", "/v1/servers/s-1/network_interfaces/n%2F1/floating_ips", jsonMedia, std::nullopt, ""},
       {{200, R"({"floating_ips":[]})", true,
         "[GET " + fip + "][200] getServersServerIdNetworkInterfacesNetworkInterfaceIdFloatingIpsOK  &{FloatingIps:[]}"},
        failed(404, "[GET " + fip + "][404] getServersServerIdNetworkInterfacesNetworkInterfaceIdFloatingIpsNotFound  "),
        failed(201, "[GET " + fip + "][201] GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIps default  ")}},
      {"GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIps with a tag",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The same list is called with a tag that needs query encoding.
         compute::GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsParams p;
         p.ServerID = "s-1";
         p.NetworkInterfaceID = "n-1";
         // "a b" is sent as tag=a+b, using the same space rule as vpc.name in GetServers.
         p.Tag = "a b";
         return outcome(c.compute.GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIps(p, a));
       },
       {"GET", "/v1/servers/s-1/network_interfaces/n-1/floating_ips?tag=a+b", jsonMedia, std::nullopt, ""},
       {}},
      {"GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The floating IP address is the last path segment.
         compute::GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams p;
         p.ServerID = "s-1";
         p.NetworkInterfaceID = "n-1";
         p.Address = "10.0.0.1";
         // A 400 is not declared for this GET, so it is reported as default, as is a 201.
         return outcome(c.compute.GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress(p, a));
       },
       {"GET", "/v1/servers/s-1/network_interfaces/n-1/floating_ips/10.0.0.1", jsonMedia, std::nullopt, ""},
       {{200, R"({"address":"10.0.0.1"})", true,
         "[GET " + fip + "/{address}][200] getServersServerIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressOK  &{Address:10.0.0.1 CreatedAt:0001-01-01T00:00:00.000Z Crn: Href: ID: Name: ResourceGroup:<nil> Status: Tags:[] Target:<nil> Zone:<nil>}"},
        failed(404, "[GET " + fip + "/{address}][404] getServersServerIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressNotFound  "),
        failed(400, "[GET " + fip + "/{address}][400] GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress default  "),
        failed(201, "[GET " + fip + "/{address}][201] GetServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress default  ")}},
      {"PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress: no body, 201, no 404",
       [](const Clients& c, const AuthInfoWriter& a) {
         // This PUT carries no body: the record has no Body field set. Success is 201. 404 is not
         // declared, and 204 fails via failedEmpty. Only 201 and 400 have named responses.
         compute::PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams p;
         p.ServerID = "s-1";
         p.NetworkInterfaceID = "n-1";
         // In "fe80::1/64" the colons pass through the path unescaped, while the slash becomes
         // %2F. The segment is sent as fe80::1%2F64.
         p.Address = "fe80::1/64";
         // Even with no body, the PUT expects JSON in both Accept and Content-Type and an empty
         // request body.
         return outcome(c.compute.PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress(p, a));
       },
       {"PUT", "/v1/servers/s-1/network_interfaces/n-1/floating_ips/fe80::1%2F64", jsonMedia, jsonMedia, ""},
       {{201, R"({"address":"fe80::1"})", true,
         "[PUT " + fip + "/{address}][201] putServersServerIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressCreated  &{Address:fe80::1 CreatedAt:0001-01-01T00:00:00.000Z Crn: Href: ID: Name: ResourceGroup:<nil> Status: Tags:[] Target:<nil> Zone:<nil>}"},
        failed(400, "[PUT " + fip + "/{address}][400] putServersServerIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressBadRequest  "),
        failed(404, "[PUT " + fip + "/{address}][404] PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress default  "),
        failed(200, "[PUT " + fip + "/{address}][200] PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress default  "),
        failedEmpty("[PUT " + fip + "/{address}][204] PutServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress default  ")}},
      {"DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress: the 204 reads no body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The floating-IP removal declares 204, 400 and 404.
         compute::DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams p;
         p.ServerID = "s-1";
         p.NetworkInterfaceID = "n-1";
         // The address is a plain dotted quad and is sent unescaped.
         p.Address = "10.0.0.9";
         // The 204 reply is written out in full with an empty body and success set to true.
         // Reading its body is exercised separately in TheFloatingIPRemovalRecordReadsNoBody
         // below.
         return outcome(c.compute.DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress(p, a));
       },
       {"DELETE", "/v1/servers/s-1/network_interfaces/n-1/floating_ips/10.0.0.9", jsonMedia, jsonMedia, ""},
       {{204, "", true, "[DELETE " + fip + "/{address}][204] deleteServersServerIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressNoContent "},
        failed(400, "[DELETE " + fip + "/{address}][400] deleteServersServerIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressBadRequest  "),
        failed(404, "[DELETE " + fip + "/{address}][404] deleteServersServerIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressNotFound  "),
        failed(200, "[DELETE " + fip + "/{address}][200] DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress default  ")}},
  };
  // The whole network-interface table is run against the same fixture server.
  runWireCases(server, clients, cases);
}

// The volume-attachment operations follow the interface pattern, including a PATCH that succeeds
// on 201.
TEST_F(ServerOperationsTest, VolumeAttachmentOperationsOnTheWire) {
  // The first two cases show the list query with both filters present and with both empty.
  std::vector<WireCase<Clients>> cases = {
      {"GetServersServerIDVolumeAttachments with both filters, no page size",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The volume-attachment list has no default page size.
         compute::GetServersServerIDVolumeAttachmentsParams p;
         p.ServerID = "s-1";
         p.ResourceGroupID = "rg";
         // With both filters set, the query is resource_group.id=rg&tag=t, in key order, with no
         // limit.
         p.Tag = "t";
         return outcome(c.compute.GetServersServerIDVolumeAttachments(p, a));
       },
       {"GET", "/v1/servers/s-1/volume_attachments?resource_group.id=rg&tag=t", jsonMedia, std::nullopt, ""},
       {{200, R"({"volume_attachments":[]})", true,
         "[GET /servers/{server_id}/volume_attachments][200] getServersServerIdVolumeAttachmentsOK  &{VolumeAttachments:[]}"},
        failed(404, "[GET /servers/{server_id}/volume_attachments][404] getServersServerIdVolumeAttachmentsNotFound  "),
        failed(201, "[GET /servers/{server_id}/volume_attachments][201] GetServersServerIDVolumeAttachments default  ")}},
      {"GetServersServerIDVolumeAttachments: empty filters, no query",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Both filters are set to the empty string.
         compute::GetServersServerIDVolumeAttachmentsParams p;
         p.ServerID = "s-1";
         p.ResourceGroupID = "";
         p.Tag = "";
         // Both empty filters are dropped, leaving the bare path with no `?`.
         return outcome(c.compute.GetServersServerIDVolumeAttachments(p, a));
       },
       {"GET", "/v1/servers/s-1/volume_attachments", jsonMedia, std::nullopt, ""},
       {}},
      {"GetServersServerIDVolumeAttachmentsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The attachment ID needs no escaping here.
         compute::GetServersServerIDVolumeAttachmentsIDParams p;
         p.ServerID = "s-1";
         p.ID = "va-1";
         // A 201 on this GET is reported as default.
         return outcome(c.compute.GetServersServerIDVolumeAttachmentsID(p, a));
       },
       {"GET", "/v1/servers/s-1/volume_attachments/va-1", jsonMedia, std::nullopt, ""},
       {{200, R"({"id":"va-1"})", true,
         "[GET /servers/{server_id}/volume_attachments/{id}][200] getServersServerIdVolumeAttachmentsIdOK  &{CreatedAt:0001-01-01T00:00:00.000Z Crn: Href: ID:va-1 Name: ResourceGroup:<nil> Status: Tags:[] Volume:<nil>}"},
        failed(404, "[GET /servers/{server_id}/volume_attachments/{id}][404] getServersServerIdVolumeAttachmentsIdNotFound  "),
        failed(201, "[GET /servers/{server_id}/volume_attachments/{id}][201] GetServersServerIDVolumeAttachmentsID default  ")}},
      {"PostServersServerIDVolumeAttachments: an empty Accept and the JSON body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Creating an attachment under a server ID that contains a space.
         compute::PostServersServerIDVolumeAttachmentsParams p;
         // "s 1" becomes s%201 in the path.
         p.ServerID = "s 1";
         p.Body.emplace();
         p.Body->Name = "att";
         // As with the other POSTs, Accept is empty and the body holds only the name. 404 and 200
         // are undeclared and reported as default.
         return outcome(c.compute.PostServersServerIDVolumeAttachments(p, a));
       },
       {"POST", "/v1/servers/s%201/volume_attachments", "", jsonMedia, R"({"name":"att"})"},
       {{201, R"({"id":"va-2","name":"att"})", true,
         "[POST /servers/{server_id}/volume_attachments][201] postServersServerIdVolumeAttachmentsCreated  &{CreatedAt:0001-01-01T00:00:00.000Z Crn: Href: ID:va-2 Name:att ResourceGroup:<nil> Status: Tags:[] Volume:<nil>}"},
        failed(400, "[POST /servers/{server_id}/volume_attachments][400] postServersServerIdVolumeAttachmentsBadRequest  "),
        failed(404, "[POST /servers/{server_id}/volume_attachments][404] PostServersServerIDVolumeAttachments default  "),
        failed(200, "[POST /servers/{server_id}/volume_attachments][200] PostServersServerIDVolumeAttachments default  ")}},
      {"PatchServersServerIDVolumeAttachmentsID answers 201, not 200",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Updating an attachment whose ID contains a slash.
         compute::PatchServersServerIDVolumeAttachmentsIDParams p;
         p.ServerID = "s-1";
         // "va/1" is sent as va%2F1. The decoded reply echoes the raw ID.
         p.ID = "va/1";
         p.Body.emplace();
         p.Body->Name = "renamed";
         // Success is 201 ("Created"). A 200 falls to default, as with the interface PATCH.
         return outcome(c.compute.PatchServersServerIDVolumeAttachmentsID(p, a));
       },
       {"PATCH", "/v1/servers/s-1/volume_attachments/va%2F1", jsonMedia, jsonMedia, R"({"name":"renamed"})"},
       {{201, R"({"id":"va/1","name":"renamed"})", true,
         "[PATCH /servers/{server_id}/volume_attachments/{id}][201] patchServersServerIdVolumeAttachmentsIdCreated  &{CreatedAt:0001-01-01T00:00:00.000Z Crn: Href: ID:va/1 Name:renamed ResourceGroup:<nil> Status: Tags:[] Volume:<nil>}"},
        failed(400, "[PATCH /servers/{server_id}/volume_attachments/{id}][400] patchServersServerIdVolumeAttachmentsIdBadRequest  "),
        failed(404, "[PATCH /servers/{server_id}/volume_attachments/{id}][404] patchServersServerIdVolumeAttachmentsIdNotFound  "),
        failed(200, "[PATCH /servers/{server_id}/volume_attachments/{id}][200] PatchServersServerIDVolumeAttachmentsID default  ")}},
      {"DeleteServersServerIDVolumeAttachmentsID: no 400 declared",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Deleting an attachment declares only 204 and 404, so 400 and 200 are both reported as
         // default.
         compute::DeleteServersServerIDVolumeAttachmentsIDParams p;
         p.ServerID = "s-1";
         p.ID = "va-1";
         // The request carries JSON headers and an empty body, like every delete here.
         return outcome(c.compute.DeleteServersServerIDVolumeAttachmentsID(p, a));
       },
       {"DELETE", "/v1/servers/s-1/volume_attachments/va-1", jsonMedia, jsonMedia, ""},
       {emptySuccess("[DELETE /servers/{server_id}/volume_attachments/{id}][204] deleteServersServerIdVolumeAttachmentsIdNoContent  "),
        failed(404, "[DELETE /servers/{server_id}/volume_attachments/{id}][404] deleteServersServerIdVolumeAttachmentsIdNotFound  "),
        failed(400, "[DELETE /servers/{server_id}/volume_attachments/{id}][400] DeleteServersServerIDVolumeAttachmentsID default  "),
        failed(200, "[DELETE /servers/{server_id}/volume_attachments/{id}][200] DeleteServersServerIDVolumeAttachmentsID default  ")}},
  };
  // The attachment table runs after the interface table, in its own test.
  runWireCases(server, clients, cases);
}

// Tags are covered at three levels: the server, a network interface and a volume attachment. Each
// offers list, check, put and delete.
TEST_F(ServerOperationsTest, TagOperationsOnTheWire) {
  // The per-tag check, put and delete all succeed on 204 with no body.
  std::vector<WireCase<Clients>> cases = {
      {"GetServersIDTags",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The server's tag list.
         compute::GetServersIDTagsParams p;
         p.ID = "s-1";
         // The reply ["b","a"] prints as [b a]: order is kept as received, not sorted. A 204 is
         // undeclared and fails through failedEmpty.
         return outcome(c.compute.GetServersIDTags(p, a));
       },
       {"GET", "/v1/servers/s-1/tags", jsonMedia, std::nullopt, ""},
       {{200, R"({"tags":["b","a"]})", true, "[GET /servers/{id}/tags][200] getServersIdTagsOK  &{Tags:[b a]}"},
        failed(404, "[GET /servers/{id}/tags][404] getServersIdTagsNotFound  "),
        failedEmpty("[GET /servers/{id}/tags][204] GetServersIDTags default  ")}},
      {"GetServersIDTagsTagName",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Checking a single tag succeeds on 204 ("NoContent") rather than 200. A 200 is reported
         // as default.
         compute::GetServersIDTagsTagNameParams p;
         p.ID = "s-1";
         // "a/b c" is escaped to a%2Fb%20c, so both the slash and the space stay inside the one
         // tag_name segment.
         p.TagName = "a/b c";
         return outcome(c.compute.GetServersIDTagsTagName(p, a));
       },
       {"GET", "/v1/servers/s-1/tags/a%2Fb%20c", jsonMedia, std::nullopt, ""},
       {emptySuccess("[GET /servers/{id}/tags/{tag_name}][204] getServersIdTagsTagNameNoContent  "),
        failed(404, "[GET /servers/{id}/tags/{tag_name}][404] getServersIdTagsTagNameNotFound  "),
        failed(200, "[GET /servers/{id}/tags/{tag_name}][200] GetServersIDTagsTagName default  ")}},
      {"PutServersIDTagsTagName sends no body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Adding a tag sends no body at all, only the escaped tag name in the path.
         compute::PutServersIDTagsTagNameParams p;
         p.ID = "s-1";
         p.TagName = "a/b c";
         // JSON headers are still expected. 400 and 404 are named failures, and 201 falls to
         // default.
         return outcome(c.compute.PutServersIDTagsTagName(p, a));
       },
       {"PUT", "/v1/servers/s-1/tags/a%2Fb%20c", jsonMedia, jsonMedia, ""},
       {emptySuccess("[PUT /servers/{id}/tags/{tag_name}][204] putServersIdTagsTagNameNoContent  "),
        failed(400, "[PUT /servers/{id}/tags/{tag_name}][400] putServersIdTagsTagNameBadRequest  "),
        failed(404, "[PUT /servers/{id}/tags/{tag_name}][404] putServersIdTagsTagNameNotFound  "),
        failed(201, "[PUT /servers/{id}/tags/{tag_name}][201] PutServersIDTagsTagName default  ")}},
      {"DeleteServersIDTagsTagName: no 400 declared",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Deleting a tag declares only 404 among the failures.
         compute::DeleteServersIDTagsTagNameParams p;
         p.ID = "s-1";
         p.TagName = "env";
         // "env" needs no escaping. 400 and 200 are both reported as default.
         return outcome(c.compute.DeleteServersIDTagsTagName(p, a));
       },
       {"DELETE", "/v1/servers/s-1/tags/env", jsonMedia, jsonMedia, ""},
       {emptySuccess("[DELETE /servers/{id}/tags/{tag_name}][204] deleteServersIdTagsTagNameNoContent  "),
        failed(404, "[DELETE /servers/{id}/tags/{tag_name}][404] deleteServersIdTagsTagNameNotFound  "),
        failed(400, "[DELETE /servers/{id}/tags/{tag_name}][400] DeleteServersIDTagsTagName default  "),
        failed(200, "[DELETE /servers/{id}/tags/{tag_name}][200] DeleteServersIDTagsTagName default  ")}},
      {"GetServersServerIDNetworkInterfacesIDTags",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The interface-level tag list, on an interface ID that contains a space.
         compute::GetServersServerIDNetworkInterfacesIDTagsParams p;
         p.ServerID = "s-1";
         // "n 1" becomes n%201.
         p.ID = "n 1";
         // The reply "{}" has no tags field and still prints Tags:[], so a missing list decodes as
         // empty.
         return outcome(c.compute.GetServersServerIDNetworkInterfacesIDTags(p, a));
       },
       {"GET", "/v1/servers/s-1/network_interfaces/n%201/tags", jsonMedia, std::nullopt, ""},
       {{200, "{}", true, "[GET /servers/{server_id}/network_interfaces/{id}/tags][200] getServersServerIdNetworkInterfacesIdTagsOK  &{Tags:[]}"},
        failed(404, "[GET /servers/{server_id}/network_interfaces/{id}/tags][404] getServersServerIdNetworkInterfacesIdTagsNotFound  "),
        failed(201, "[GET /servers/{server_id}/network_interfaces/{id}/tags][201] GetServersServerIDNetworkInterfacesIDTags default  ")}},
      {"GetServersServerIDNetworkInterfacesIDTagsTagName",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Checking an interface tag escapes two segments in one path: the ID and the tag name.
         compute::GetServersServerIDNetworkInterfacesIDTagsTagNameParams p;
         p.ServerID = "s-1";
         p.ID = "n 1";
         p.TagName = "a/b c";
         // Success is 204 and a 200 is default, matching the server-level check.
         return outcome(c.compute.GetServersServerIDNetworkInterfacesIDTagsTagName(p, a));
       },
       {"GET", "/v1/servers/s-1/network_interfaces/n%201/tags/a%2Fb%20c", jsonMedia, std::nullopt, ""},
       {emptySuccess("[GET /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}][204] getServersServerIdNetworkInterfacesIdTagsTagNameNoContent  "),
        failed(404, "[GET /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}][404] getServersServerIdNetworkInterfacesIdTagsTagNameNotFound  "),
        failed(200, "[GET /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}][200] GetServersServerIDNetworkInterfacesIDTagsTagName default  ")}},
      {"PutServersServerIDNetworkInterfacesIDTagsTagName sends no body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Putting an interface tag sends no body.
         compute::PutServersServerIDNetworkInterfacesIDTagsTagNameParams p;
         p.ServerID = "s-1";
         p.ID = "n 1";
         p.TagName = "a/b c";
         // 400 and 404 are named; 201 is reported as default.
         return outcome(c.compute.PutServersServerIDNetworkInterfacesIDTagsTagName(p, a));
       },
       {"PUT", "/v1/servers/s-1/network_interfaces/n%201/tags/a%2Fb%20c", jsonMedia, jsonMedia, ""},
       {emptySuccess("[PUT /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}][204] putServersServerIdNetworkInterfacesIdTagsTagNameNoContent  "),
        failed(400, "[PUT /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}][400] putServersServerIdNetworkInterfacesIdTagsTagNameBadRequest  "),
        failed(404, "[PUT /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}][404] putServersServerIdNetworkInterfacesIdTagsTagNameNotFound  "),
        failed(201, "[PUT /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}][201] PutServersServerIDNetworkInterfacesIDTagsTagName default  ")}},
      {"DeleteServersServerIDNetworkInterfacesIDTagsTagName: no 400 declared",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Deleting an interface tag declares 204 and 404 only.
         compute::DeleteServersServerIDNetworkInterfacesIDTagsTagNameParams p;
         p.ServerID = "s-1";
         p.ID = "n 1";
         p.TagName = "env";
         // Both 400 and 200 fall through to default.
         return outcome(c.compute.DeleteServersServerIDNetworkInterfacesIDTagsTagName(p, a));
       },
       {"DELETE", "/v1/servers/s-1/network_interfaces/n%201/tags/env", jsonMedia, jsonMedia, ""},
       {emptySuccess("[DELETE /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}][204] deleteServersServerIdNetworkInterfacesIdTagsTagNameNoContent  "),
        failed(404, "[DELETE /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}][404] deleteServersServerIdNetworkInterfacesIdTagsTagNameNotFound  "),
        failed(400, "[DELETE /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}][400] DeleteServersServerIDNetworkInterfacesIDTagsTagName default  "),
        failed(200, "[DELETE /servers/{server_id}/network_interfaces/{id}/tags/{tag_name}][200] DeleteServersServerIDNetworkInterfacesIDTagsTagName default  ")}},
      {"GetServersServerIDVolumeAttachmentsIDTags",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The attachment-level tag list, under an escaped server ID.
         compute::GetServersServerIDVolumeAttachmentsIDTagsParams p;
         // "s/1" becomes s%2F1.
         p.ServerID = "s/1";
         p.ID = "va-1";
         // As at the interface level, a "{}" reply prints Tags:[].
         return outcome(c.compute.GetServersServerIDVolumeAttachmentsIDTags(p, a));
       },
       {"GET", "/v1/servers/s%2F1/volume_attachments/va-1/tags", jsonMedia, std::nullopt, ""},
       {{200, "{}", true, "[GET /servers/{server_id}/volume_attachments/{id}/tags][200] getServersServerIdVolumeAttachmentsIdTagsOK  &{Tags:[]}"},
        failed(404, "[GET /servers/{server_id}/volume_attachments/{id}/tags][404] getServersServerIdVolumeAttachmentsIdTagsNotFound  "),
        failed(201, "[GET /servers/{server_id}/volume_attachments/{id}/tags][201] GetServersServerIDVolumeAttachmentsIDTags default  ")}},
      {"GetServersServerIDVolumeAttachmentsIDTagsTagName",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Checking an attachment tag escapes both the server ID and the tag name.
         compute::GetServersServerIDVolumeAttachmentsIDTagsTagNameParams p;
         p.ServerID = "s/1";
         p.ID = "va-1";
         p.TagName = "a/b c";
         // The expected path carries s%2F1 and a%2Fb%20c. Success is 204 with no body.
         return outcome(c.compute.GetServersServerIDVolumeAttachmentsIDTagsTagName(p, a));
       },
       {"GET", "/v1/servers/s%2F1/volume_attachments/va-1/tags/a%2Fb%20c", jsonMedia, std::nullopt, ""},
       {emptySuccess("[GET /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}][204] getServersServerIdVolumeAttachmentsIdTagsTagNameNoContent  "),
        failed(404, "[GET /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}][404] getServersServerIdVolumeAttachmentsIdTagsTagNameNotFound  "),
        failed(200, "[GET /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}][200] GetServersServerIDVolumeAttachmentsIDTagsTagName default  ")}},
      {"PutServersServerIDVolumeAttachmentsIDTagsTagName sends no body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Putting an attachment tag sends no body.
         compute::PutServersServerIDVolumeAttachmentsIDTagsTagNameParams p;
         p.ServerID = "s/1";
         p.ID = "va-1";
         p.TagName = "a/b c";
         // JSON headers are expected. The status table matches the interface-level put.
         return outcome(c.compute.PutServersServerIDVolumeAttachmentsIDTagsTagName(p, a));
       },
       {"PUT", "/v1/servers/s%2F1/volume_attachments/va-1/tags/a%2Fb%20c", jsonMedia, jsonMedia, ""},
       {emptySuccess("[PUT /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}][204] putServersServerIdVolumeAttachmentsIdTagsTagNameNoContent  "),
        failed(400, "[PUT /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}][400] putServersServerIdVolumeAttachmentsIdTagsTagNameBadRequest  "),
        failed(404, "[PUT /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}][404] putServersServerIdVolumeAttachmentsIdTagsTagNameNotFound  "),
        failed(201, "[PUT /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}][201] PutServersServerIDVolumeAttachmentsIDTagsTagName default  ")}},
      {"DeleteServersServerIDVolumeAttachmentsIDTagsTagName: no 400 declared",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Deleting an attachment tag declares only 404 besides 204.
         compute::DeleteServersServerIDVolumeAttachmentsIDTagsTagNameParams p;
         p.ServerID = "s/1";
         p.ID = "va-1";
         p.TagName = "env";
         // 400 and 200 are reported as default.
         return outcome(c.compute.DeleteServersServerIDVolumeAttachmentsIDTagsTagName(p, a));
       },
       {"DELETE", "/v1/servers/s%2F1/volume_attachments/va-1/tags/env", jsonMedia, jsonMedia, ""},
       {emptySuccess("[DELETE /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}][204] deleteServersServerIdVolumeAttachmentsIdTagsTagNameNoContent  "),
        failed(404, "[DELETE /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}][404] deleteServersServerIdVolumeAttachmentsIdTagsTagNameNotFound  "),
        failed(400, "[DELETE /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}][400] DeleteServersServerIDVolumeAttachmentsIDTagsTagName default  "),
        failed(200, "[DELETE /servers/{server_id}/volume_attachments/{id}/tags/{tag_name}][200] DeleteServersServerIDVolumeAttachmentsIDTagsTagName default  ")}},
  };
  // The attachment tag cases are the last ones handed to runWireCases in this file.
  runWireCases(server, clients, cases);
}

// The removal of an interface floating IP answers 204 with a record that has
// no payload at all: whatever body comes with it is not read. (A server on
// the wire sends no body with 204, so the answer is handed to the reader
// directly.)
TEST_F(ServerOperationsTest, TheFloatingIPRemovalRecordReadsNoBody) {
  using Removal = compute::DeleteServersServerIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp;
  using InterfaceRemoval = compute::DeleteServersServerIDNetworkInterfacesIDOp;
  // Checked at compile time: the floating-IP removal's Success record has no Payload member, so
  // there is nothing for read() to decode into.
  static_assert(!HasPayload<Removal::Success>);
  // The interface removal's Success record does have a Payload. It serves as the contrast case
  // below, where a bad body must fail.
  static_assert(HasPayload<InterfaceRemoval::Success>);
  // Three bodies are tried: an empty one, text that is not JSON, and errorDocument. Each must
  // produce a success with no error, which shows the body is never decoded.
  for (std::string body : {"", "<html>not json", errorDocument}) {
    // SCOPED_TRACE adds the current body to any failure message, so a failing iteration can be
    // identified.
    SCOPED_TRACE(body);
    // The ClientResponse is built by hand with status 204 and a body, with Runtime::decodeJSON as
    // the decoder. A server on the wire sends no body with 204, so this is the only way to pass
    // one in.
    auto [ok, err] = Removal::read(ClientResponse{204, nullptr, body}, &Runtime::decodeJSON);
    EXPECT_FALSE(err);
    // ASSERT_NE stops the test on a null result, so nothing later in the test runs against a
    // missing record.
    ASSERT_NE(ok, nullptr);
  }
  // A removal whose 204 record has a payload does read it.
  auto [ok, err] = InterfaceRemoval::read(ClientResponse{204, nullptr, "<html>"}, &Runtime::decodeJSON);
  // The same 204 with a "<html>" body leaves ok null when the Success record has a Payload.
  EXPECT_EQ(ok, nullptr);
  // An error is returned instead, because the body is handed to decodeJSON and does not parse.
  EXPECT_TRUE(err);
}

// A tag that would be a dot segment is refused before anything is sent.
TEST_F(ServerOperationsTest, DotSegmentTagsAreRefused) {
  // A tag name of ".." is refused before anything is sent.
  compute::PutServersServerIDVolumeAttachmentsIDTagsTagNameParams p;
  p.ServerID = "s-1";
  p.ID = "va-1";
  // ".." would act as a dot segment in the path.
  p.TagName = "..";
  // testAuth() supplies the auth writer. The call goes straight through the fixture's client
  // rather than through runWireCases.
  auto [ok, err] = clients.compute.PutServersServerIDVolumeAttachmentsIDTagsTagName(p, testAuth());
  // ASSERT_TRUE stops the test before err->message() is called on an empty error.
  ASSERT_TRUE(err);
  // The message names the parameter, tag_name, and quotes the rejected value.
  EXPECT_EQ(err->message(), "invalid value for path parameter \"tag_name\": \"..\" cannot name a resource");
  // No request reached the fixture's server, so the value is checked on the client side before
  // sending.
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace strato::api::client
