// The operations on the parts of an instance (actions, network interfaces and
// their floating IPs, volume attachments, tags) against the loopback HTTPS
// server: every operation's request, and every status it declares plus
// undeclared ones, each with the exact text of the record it gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/client/compute/compute_client.h"
#include "tests/api/client/wire_support.h"

namespace strato::api::client {
namespace {

using test::HttpsServer;
using test::Reply;
using namespace test::wire;

// Holds the compute client that the cases call through c.compute; Case is the case type built over
// it.
struct Clients {
  compute::Client compute;
};
using Case = WireCase<Clients>;

// A record's text from its published format: "%d" takes the status and
// "%+v" the printed payload.
std::string text(std::string format, int status, const std::string& payload = "") {
  // Replaces only the first occurrence of hole, and changes nothing when hole is absent.
  auto put = [&](const std::string& hole, const std::string& value) {
    if (auto at = format.find(hole); at != std::string::npos) format.replace(at, hole.size(), value);
  };
  // The status is filled in before the payload, so a "%d" inside a payload is never replaced. For
  // example, text("[GET /x][%d] okName  %+v", 200, "&{Tags:[]}") gives "[GET /x][200] okName
  // &{Tags:[]}", and a format without "%+v" keeps only the status.
  put("%d", std::to_string(status));
  put("%+v", payload);
  return format;
}

// The printed error document with no errors and no trace. Error-shaped records print it when the
// answer gave them nothing to show: an empty 204, or a body such as an action that holds none of
// the document's fields.
const std::string emptyDocument = "&{Errors:[] Trace:}";
// The zero time, printed for every time field that an answer leaves out.
const std::string zero = "0001-01-01T00:00:00.000Z";

// Identifiers that need escaping as path segments.
const std::string instanceID = "i 1";          // -> i%201
// A slash inside an id would split it into two segments unless it is escaped.
const std::string partID = "p/1";              // -> p%2F1
const std::string tagName = "env:prod b";      // -> env:prod%20b
// The percent sign is itself escaped to %25, while the colons of the address stay as they are.
const std::string address = "fe80::1%eth0";    // -> fe80::1%25eth0

// Gives every test a fresh HTTPS server and a compute client bound to that server.
class InstancePartsTest : public ::testing::Test {
 protected:
  // Runs once for the suite, before any test's fixture constructs its server and client.
  static void SetUpTestSuite() { HttpsServer::trustTestCa(); }
  HttpsServer server;
  // Declared after server, so server is fully constructed when runtimeFor reads it; if the two
  // members were swapped, runtimeFor would be handed a server that does not exist yet.
  Clients clients{compute::Client(runtimeFor(server))};
};

// ---------------------------------------------------------------------------
// Actions
// ---------------------------------------------------------------------------

TEST_F(InstancePartsTest, ActionOperations) {
  // The three record formats of the list. The declared 200 and 404 use the lower-case record name,
  // and any other status uses the operation's own name followed by "default".
  const std::string listFmt = "[GET /instances/{instance_id}/actions][%d] getInstancesInstanceIdActionsOK  %+v";
  const std::string listNotFound =
      "[GET /instances/{instance_id}/actions][%d] getInstancesInstanceIdActionsNotFound  %+v";
  const std::string listDefault =
      "[GET /instances/{instance_id}/actions][%d] GetInstancesInstanceIDActions default  %+v";
  // How actionBody prints: its three fields filled in, every time at zero, and the href empty.
  const std::string action = "&{CompletedAt:" + zero + " CreatedAt:" + zero + " Href: ID:a-1 StartedAt:" + zero +
                             " Status:pending Type:stop}";
  const std::string actionBody = R"({"id":"a-1","status":"pending","type":"stop"})";

  // Each answer below gives the status, the body, whether the call succeeds, and the record's
  // exact text.
  std::vector<Case> cases = {
      {"GetInstancesInstanceIDActions: the page size, an empty start left out",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Besides the query, these answers pin three edges: a 200 with an empty body still
         // succeeds as an empty list with Limit 0, a 400 falls to the default record, and an empty
         // 204 is undeclared and fails with the empty document.
         compute::GetInstancesInstanceIDActionsParams p;
         p.InstanceID = instanceID;
         p.Start = "";
         return outcome(c.compute.GetInstancesInstanceIDActions(p, a));
       },
       {"GET", "/v1/instances/i%201/actions?limit=50", "application/json", std::nullopt, ""},
       {{200, R"({"actions":[)" + actionBody + R"(],"limit":50})", true,
         text(listFmt, 200, "&{Actions:[" + action + "] First:<nil> Limit:50 Next:<nil> TotalCount:<nil>}")},
        {200, "", true, text(listFmt, 200, "&{Actions:[] First:<nil> Limit:0 Next:<nil> TotalCount:<nil>}")},
        {404, errorDocument, false, text(listNotFound, 404, errorDocumentFields)},
        {400, errorDocument, false, text(listDefault, 400, errorDocumentFields)},
        {204, "", false, text(listDefault, 204, emptyDocument)}}},
      {"GetInstancesInstanceIDActions from a fresh parameter record: one page of 50",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Limit is never set here, yet limit=50 is still sent.
         compute::GetInstancesInstanceIDActionsParams p;
         p.InstanceID = "i-1";
         return outcome(c.compute.GetInstancesInstanceIDActions(p, a));
       },
       {"GET", "/v1/instances/i-1/actions?limit=50", "application/json", std::nullopt, ""},
       {{404, errorDocument, false, text(listNotFound, 404, errorDocumentFields)}}},
      {"GetInstancesInstanceIDActions: a page size of 0 is still sent, with the start",
       [](const Clients& c, const AuthInfoWriter& a) {
         // A Limit of 0 counts as set: limit=0 goes first, and "a 2" follows as start=a+2.
         compute::GetInstancesInstanceIDActionsParams p;
         p.InstanceID = instanceID;
         p.Limit = 0;
         p.Start = "a 2";
         return outcome(c.compute.GetInstancesInstanceIDActions(p, a));
       },
       {"GET", "/v1/instances/i%201/actions?limit=0&start=a+2", "application/json", std::nullopt, ""},
       {{200, "{}", true, text(listFmt, 200, "&{Actions:[] First:<nil> Limit:0 Next:<nil> TotalCount:<nil>}")}}},
      {"GetInstancesInstanceIDActionsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The two path values are escaped separately: "i 1" becomes i%201 and "p/1" becomes
         // p%2F1.
         compute::GetInstancesInstanceIDActionsIDParams p;
         p.ID = partID;
         p.InstanceID = instanceID;
         return outcome(c.compute.GetInstancesInstanceIDActionsID(p, a));
       },
       {"GET", "/v1/instances/i%201/actions/p%2F1", "application/json", std::nullopt, ""},
       {{200, actionBody, true,
         text("[GET /instances/{instance_id}/actions/{id}][%d] getInstancesInstanceIdActionsIdOK  %+v", 200, action)},
        {404, errorDocument, false,
         text("[GET /instances/{instance_id}/actions/{id}][%d] getInstancesInstanceIdActionsIdNotFound  %+v", 404,
              errorDocumentFields)},
        {204, "", false,
         text("[GET /instances/{instance_id}/actions/{id}][%d] GetInstancesInstanceIDActionsID default  %+v", 204,
              emptyDocument)}}},
      {"PostInstancesInstanceIDActions: an empty Accept and the JSON body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // 201 is the only success here. A 200 that carries an action is undeclared, and its
         // record prints the empty document, not the action.
         compute::PostInstancesInstanceIDActionsParams p;
         p.InstanceID = instanceID;
         p.Body.emplace();
         p.Body->Type = "stop";
         return outcome(c.compute.PostInstancesInstanceIDActions(p, a));
       },
       {"POST", "/v1/instances/i%201/actions", "", "application/json", R"({"type":"stop"})"},
       {{201, actionBody, true,
         text("[POST /instances/{instance_id}/actions][%d] postInstancesInstanceIdActionsCreated  %+v", 201, action)},
        {400, errorDocument, false,
         text("[POST /instances/{instance_id}/actions][%d] postInstancesInstanceIdActionsBadRequest  %+v", 400,
              errorDocumentFields)},
        {200, actionBody, false,
         text("[POST /instances/{instance_id}/actions][%d] PostInstancesInstanceIDActions default  %+v", 200,
              emptyDocument)},
        {404, errorDocument, false,
         text("[POST /instances/{instance_id}/actions][%d] PostInstancesInstanceIDActions default  %+v", 404,
              errorDocumentFields)}}},
      {"DeleteInstancesInstanceIDActionsID: 204 with the error document type, 400 and 404 declared",
       [](const Clients& c, const AuthInfoWriter& a) {
         // A 200 is not a success for this removal, and it prints the same empty document as the
         // declared 204.
         compute::DeleteInstancesInstanceIDActionsIDParams p;
         p.ID = partID;
         p.InstanceID = instanceID;
         return outcome(c.compute.DeleteInstancesInstanceIDActionsID(p, a));
       },
       {"DELETE", "/v1/instances/i%201/actions/p%2F1", "application/json", "application/json", ""},
       {{204, "", true,
         text("[DELETE /instances/{instance_id}/actions/{id}][%d] deleteInstancesInstanceIdActionsIdNoContent  %+v",
              204, emptyDocument)},
        {400, errorDocument, false,
         text("[DELETE /instances/{instance_id}/actions/{id}][%d] deleteInstancesInstanceIdActionsIdBadRequest  %+v",
              400, errorDocumentFields)},
        {404, errorDocument, false,
         text("[DELETE /instances/{instance_id}/actions/{id}][%d] deleteInstancesInstanceIdActionsIdNotFound  %+v",
              404, errorDocumentFields)},
        {200, "", false,
         text("[DELETE /instances/{instance_id}/actions/{id}][%d] DeleteInstancesInstanceIDActionsID default  %+v",
              200, emptyDocument)}}},
  };
  runWireCases(server, clients, cases);
}

// ---------------------------------------------------------------------------
// Network interfaces
// ---------------------------------------------------------------------------

TEST_F(InstancePartsTest, NetworkInterfaceOperations) {
  // Interface lists take no page size, so their only query values are the two filters.
  const std::string listFmt =
      "[GET /instances/{instance_id}/network_interfaces][%d] getInstancesInstanceIdNetworkInterfacesOK  %+v";
  const std::string listNotFound =
      "[GET /instances/{instance_id}/network_interfaces][%d] getInstancesInstanceIdNetworkInterfacesNotFound  %+v";
  const std::string listDefault =
      "[GET /instances/{instance_id}/network_interfaces][%d] GetInstancesInstanceIDNetworkInterfaces default  %+v";
  // Shared prefixes of the PATCH and DELETE formats; each case appends its record name to them.
  const std::string patchPath = "[PATCH /instances/{instance_id}/network_interfaces/{id}][%d] ";
  const std::string deletePath = "[DELETE /instances/{instance_id}/network_interfaces/{id}][%d] ";
  const std::string nicBody = R"({"id":"n-1","name":"eth1","port_speed":1000})";
  // How nicBody prints: absent lists as [], absent objects as <nil>, absent strings as empty, and
  // absent times at zero.
  const std::string nic = "&{CreatedAt:" + zero +
                          " Crn: FloatingIps:[] Href: ID:n-1 Name:eth1 PortSpeed:1000 PrimaryIPV4Address: "
                          "PrimaryIPV6Address: ResourceGroup:<nil> SecondaryAddresses:[] SecurityGroups:[] Status: "
                          "Subnet:<nil> Tags:[] Type:}";

  std::vector<Case> cases = {
      {"GetInstancesInstanceIDNetworkInterfaces: both filters, names in order",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Query names go out in name order, resource_group.id before tag, whatever order they are
         // set in; the space becomes "+" and the ampersand becomes %26.
         compute::GetInstancesInstanceIDNetworkInterfacesParams p;
         p.InstanceID = instanceID;
         p.Tag = "t&1";
         p.ResourceGroupID = "rg 1";
         return outcome(c.compute.GetInstancesInstanceIDNetworkInterfaces(p, a));
       },
       {"GET", "/v1/instances/i%201/network_interfaces?resource_group.id=rg+1&tag=t%261", "application/json",
        std::nullopt, ""},
       {{200, R"({"network_interfaces":[]})", true, text(listFmt, 200, "&{NetworkInterfaces:[]}")},
        {200, "{}", true, text(listFmt, 200, "&{NetworkInterfaces:[]}")},
        {404, errorDocument, false, text(listNotFound, 404, errorDocumentFields)},
        {204, "", false, text(listDefault, 204, emptyDocument)}}},
      {"GetInstancesInstanceIDNetworkInterfaces: empty filters and no page size",
       [](const Clients& c, const AuthInfoWriter& a) {
         // With both filters empty and no limit field, the request has no query at all. A 400 is
         // undeclared here.
         compute::GetInstancesInstanceIDNetworkInterfacesParams p;
         p.InstanceID = instanceID;
         p.Tag = "";
         p.ResourceGroupID = "";
         return outcome(c.compute.GetInstancesInstanceIDNetworkInterfaces(p, a));
       },
       {"GET", "/v1/instances/i%201/network_interfaces", "application/json", std::nullopt, ""},
       {{400, errorDocument, false, text(listDefault, 400, errorDocumentFields)}}},
      {"GetInstancesInstanceIDNetworkInterfaces from a fresh parameter record: no query",
       [](const Clients& c, const AuthInfoWriter& a) {
         // A fresh record leaves both filters unset, which also gives no query.
         compute::GetInstancesInstanceIDNetworkInterfacesParams p;
         p.InstanceID = "i-1";
         return outcome(c.compute.GetInstancesInstanceIDNetworkInterfaces(p, a));
       },
       {"GET", "/v1/instances/i-1/network_interfaces", "application/json", std::nullopt, ""},
       {{404, errorDocument, false, text(listNotFound, 404, errorDocumentFields)}}},
      {"GetInstancesInstanceIDNetworkInterfacesID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // An undeclared 201 that carries an interface prints the empty document rather than the
         // interface.
         compute::GetInstancesInstanceIDNetworkInterfacesIDParams p;
         p.ID = partID;
         p.InstanceID = instanceID;
         return outcome(c.compute.GetInstancesInstanceIDNetworkInterfacesID(p, a));
       },
       {"GET", "/v1/instances/i%201/network_interfaces/p%2F1", "application/json", std::nullopt, ""},
       {{200, nicBody, true,
         text("[GET /instances/{instance_id}/network_interfaces/{id}][%d] getInstancesInstanceIdNetworkInterfacesIdOK  "
              "%+v",
              200, nic)},
        {404, errorDocument, false,
         text("[GET /instances/{instance_id}/network_interfaces/{id}][%d] "
              "getInstancesInstanceIdNetworkInterfacesIdNotFound  %+v",
              404, errorDocumentFields)},
        {201, nicBody, false,
         text("[GET /instances/{instance_id}/network_interfaces/{id}][%d] GetInstancesInstanceIDNetworkInterfacesID "
              "default  %+v",
              201, emptyDocument)}}},
      {"PostInstancesInstanceIDNetworkInterfaces: an empty Accept and the JSON body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The nested subnet is emplaced before its id is set, and the JSON nests it as an object
         // holding only that id.
         compute::PostInstancesInstanceIDNetworkInterfacesParams p;
         p.InstanceID = instanceID;
         p.Body.emplace();
         p.Body->Name = "eth1";
         p.Body->Subnet.emplace();
         p.Body->Subnet->ID = "s-1";
         return outcome(c.compute.PostInstancesInstanceIDNetworkInterfaces(p, a));
       },
       {"POST", "/v1/instances/i%201/network_interfaces", "", "application/json",
        R"({"name":"eth1","subnet":{"id":"s-1"}})"},
       {{201, nicBody, true,
         text("[POST /instances/{instance_id}/network_interfaces][%d] postInstancesInstanceIdNetworkInterfacesCreated  "
              "%+v",
              201, nic)},
        {400, errorDocument, false,
         text("[POST /instances/{instance_id}/network_interfaces][%d] "
              "postInstancesInstanceIdNetworkInterfacesBadRequest  %+v",
              400, errorDocumentFields)},
        {200, nicBody, false,
         text("[POST /instances/{instance_id}/network_interfaces][%d] PostInstancesInstanceIDNetworkInterfaces default  "
              "%+v",
              200, emptyDocument)}}},
      {"PatchInstancesInstanceIDNetworkInterfacesID: the update answers 201",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The declared success of this update is 201, so a 200 that carries the interface fails
         // as the default record.
         compute::PatchInstancesInstanceIDNetworkInterfacesIDParams p;
         p.ID = partID;
         p.InstanceID = instanceID;
         p.Body.emplace();
         p.Body->Name = "eth9";
         p.Body->PortSpeed = 1000;
         return outcome(c.compute.PatchInstancesInstanceIDNetworkInterfacesID(p, a));
       },
       {"PATCH", "/v1/instances/i%201/network_interfaces/p%2F1", "application/json", "application/json",
        R"({"name":"eth9","port_speed":1000})"},
       {{201, nicBody, true, text(patchPath + "patchInstancesInstanceIdNetworkInterfacesIdCreated  %+v", 201, nic)},
        {400, errorDocument, false,
         text(patchPath + "patchInstancesInstanceIdNetworkInterfacesIdBadRequest  %+v", 400, errorDocumentFields)},
        {404, errorDocument, false,
         text(patchPath + "patchInstancesInstanceIdNetworkInterfacesIdNotFound  %+v", 404, errorDocumentFields)},
        {200, nicBody, false,
         text(patchPath + "PatchInstancesInstanceIDNetworkInterfacesID default  %+v", 200, emptyDocument)}}},
      {"PatchInstancesInstanceIDNetworkInterfacesID without a body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Without a body nothing is sent, and a 201 with an empty body still succeeds with every
         // field at its zero or empty value.
         compute::PatchInstancesInstanceIDNetworkInterfacesIDParams p;
         p.ID = partID;
         p.InstanceID = instanceID;
         return outcome(c.compute.PatchInstancesInstanceIDNetworkInterfacesID(p, a));
       },
       {"PATCH", "/v1/instances/i%201/network_interfaces/p%2F1", "application/json", "application/json", ""},
       {{201, "", true, text(patchPath + "patchInstancesInstanceIdNetworkInterfacesIdCreated  %+v", 201,
                             "&{CreatedAt:" + zero +
                                 " Crn: FloatingIps:[] Href: ID: Name: PortSpeed:0 PrimaryIPV4Address: "
                                 "PrimaryIPV6Address: ResourceGroup:<nil> SecondaryAddresses:[] SecurityGroups:[] "
                                 "Status: Subnet:<nil> Tags:[] Type:}")}}},
      {"DeleteInstancesInstanceIDNetworkInterfacesID: 404 declared, 400 not",
       [](const Clients& c, const AuthInfoWriter& a) {
         // 404 is a declared failure, while 400 falls to the default record; both print the error
         // document.
         compute::DeleteInstancesInstanceIDNetworkInterfacesIDParams p;
         p.ID = partID;
         p.InstanceID = instanceID;
         return outcome(c.compute.DeleteInstancesInstanceIDNetworkInterfacesID(p, a));
       },
       {"DELETE", "/v1/instances/i%201/network_interfaces/p%2F1", "application/json", "application/json", ""},
       {{204, "", true,
         text(deletePath + "deleteInstancesInstanceIdNetworkInterfacesIdNoContent  %+v", 204, emptyDocument)},
        {404, errorDocument, false,
         text(deletePath + "deleteInstancesInstanceIdNetworkInterfacesIdNotFound  %+v", 404, errorDocumentFields)},
        {400, errorDocument, false,
         text(deletePath + "DeleteInstancesInstanceIDNetworkInterfacesID default  %+v", 400, errorDocumentFields)},
        {200, "", false,
         text(deletePath + "DeleteInstancesInstanceIDNetworkInterfacesID default  %+v", 200, emptyDocument)}}},
  };
  runWireCases(server, clients, cases);
}

// ---------------------------------------------------------------------------
// Floating IPs of a network interface
// ---------------------------------------------------------------------------

TEST_F(InstancePartsTest, InterfaceFloatingIPOperations) {
  // Format prefixes for the four floating IP operations; each case appends its record name.
  const std::string listPath =
      "[GET /instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips][%d] ";
  const std::string getPath =
      "[GET /instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips/{address}][%d] ";
  const std::string putPath =
      "[PUT /instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips/{address}][%d] ";
  const std::string deletePath =
      "[DELETE /instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips/{address}][%d] ";
  const std::string fipBody = R"({"address":"203.0.113.5","id":"f-1"})";
  const std::string fip =
      "&{Address:203.0.113.5 CreatedAt:" + zero +
      " Crn: Href: ID:f-1 Name: ResourceGroup:<nil> Status: Tags:[] Target:<nil> Zone:<nil>}";
  // Every single-address request goes to this target: the instance, the interface and the address,
  // each escaped as one segment.
  const std::string target = "/v1/instances/i%201/network_interfaces/p%2F1/floating_ips/fe80::1%25eth0";

  // Fills the three path values of any single-address record. The lambda is generic, so one copy
  // serves the get, put and delete record types.
  auto params = [](auto& p) {
    p.Address = address;
    p.InstanceID = instanceID;
    p.NetworkInterfaceID = partID;
  };

  // The single-address cases capture params. The two list cases set their values by hand, with no
  // address.
  std::vector<Case> cases = {
      {"GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIps: the tag filter",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The tag's colon is escaped in the query as tag=env%3Aprod, while a path segment keeps a
         // colon as it is.
         compute::GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsParams p;
         p.InstanceID = instanceID;
         p.NetworkInterfaceID = partID;
         p.Tag = "env:prod";
         return outcome(c.compute.GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIps(p, a));
       },
       {"GET", "/v1/instances/i%201/network_interfaces/p%2F1/floating_ips?tag=env%3Aprod", "application/json",
        std::nullopt, ""},
       {{200, R"({"floating_ips":[)" + fipBody + "]}", true,
         text(listPath + "getInstancesInstanceIdNetworkInterfacesNetworkInterfaceIdFloatingIpsOK  %+v", 200,
              "&{FloatingIps:[" + fip + "]}")},
        {200, "{}", true,
         text(listPath + "getInstancesInstanceIdNetworkInterfacesNetworkInterfaceIdFloatingIpsOK  %+v", 200,
              "&{FloatingIps:[]}")},
        {404, errorDocument, false,
         text(listPath + "getInstancesInstanceIdNetworkInterfacesNetworkInterfaceIdFloatingIpsNotFound  %+v", 404,
              errorDocumentFields)},
        {201, "{}", false,
         text(listPath + "GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIps default  %+v", 201,
              emptyDocument)}}},
      {"GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIps: an empty tag is not sent",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsParams p;
         p.InstanceID = instanceID;
         p.NetworkInterfaceID = partID;
         p.Tag = "";
         return outcome(c.compute.GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIps(p, a));
       },
       {"GET", "/v1/instances/i%201/network_interfaces/p%2F1/floating_ips", "application/json", std::nullopt, ""},
       {{400, errorDocument, false,
         text(listPath + "GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIps default  %+v", 400,
              errorDocumentFields)}}},
      {"GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress",
       [params](const Clients& c, const AuthInfoWriter& a) {
         compute::GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams p;
         params(p);
         return outcome(c.compute.GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress(p, a));
       },
       {"GET", target, "application/json", std::nullopt, ""},
       {{200, fipBody, true,
         text(getPath + "getInstancesInstanceIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressOK  %+v", 200,
              fip)},
        {404, errorDocument, false,
         text(getPath + "getInstancesInstanceIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressNotFound  %+v",
              404, errorDocumentFields)},
        {204, "", false,
         text(getPath + "GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress default  %+v",
              204, emptyDocument)}}},
      {"PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress: a PUT without a body",
       [params](const Clients& c, const AuthInfoWriter& a) {
         // This PUT declares 201 as success and 400 as failure, while 404, 200 and 204 are all
         // undeclared.
         compute::PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams p;
         params(p);
         return outcome(c.compute.PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress(p, a));
       },
       {"PUT", target, "application/json", "application/json", ""},
       {{201, fipBody, true,
         text(putPath + "putInstancesInstanceIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressCreated  %+v",
              201, fip)},
        {400, errorDocument, false,
         text(putPath + "putInstancesInstanceIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressBadRequest  %+v",
              400, errorDocumentFields)},
        {404, errorDocument, false,
         text(putPath + "PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress default  %+v",
              404, errorDocumentFields)},
        {200, fipBody, false,
         text(putPath + "PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress default  %+v",
              200, emptyDocument)},
        {204, "", false,
         text(putPath + "PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress default  %+v",
              204, emptyDocument)}}},
      {"DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress: a 204 without a payload",
       [params](const Clients& c, const AuthInfoWriter& a) {
         // The success record has no payload, so its text ends after the record name and one
         // space; text() gets no payload because the format has no "%+v".
         compute::DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams p;
         params(p);
         return outcome(
             c.compute.DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress(p, a));
       },
       {"DELETE", target, "application/json", "application/json", ""},
       {{204, "", true,
         text(deletePath + "deleteInstancesInstanceIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressNoContent ",
              204)},
        // The body of the 204 is never read, whatever it holds.
        {204, "<html>not json</html>", true,
         text(deletePath + "deleteInstancesInstanceIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressNoContent ",
              204)},
        {400, errorDocument, false,
         text(deletePath +
                  "deleteInstancesInstanceIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressBadRequest  %+v",
              400, errorDocumentFields)},
        {404, errorDocument, false,
         text(deletePath + "deleteInstancesInstanceIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressNotFound  %+v",
              404, errorDocumentFields)},
        {200, "", false,
         text(deletePath + "DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress default  %+v",
              200, emptyDocument)}}},
  };
  runWireCases(server, clients, cases);
}

// ---------------------------------------------------------------------------
// Volume attachments
// ---------------------------------------------------------------------------

TEST_F(InstancePartsTest, VolumeAttachmentOperations) {
  const std::string listPath = "[GET /instances/{instance_id}/volume_attachments][%d] ";
  const std::string getPath = "[GET /instances/{instance_id}/volume_attachments/{id}][%d] ";
  const std::string postPath = "[POST /instances/{instance_id}/volume_attachments][%d] ";
  const std::string patchPath = "[PATCH /instances/{instance_id}/volume_attachments/{id}][%d] ";
  const std::string deletePath = "[DELETE /instances/{instance_id}/volume_attachments/{id}][%d] ";
  // An attachment with a nested volume. va is how it prints, with the volume's absent href and
  // name left empty.
  const std::string vaBody = R"({"id":"va-1","name":"data","volume":{"id":"v-1"}})";
  const std::string va = "&{CreatedAt:" + zero +
                         " Crn: Href: ID:va-1 Name:data ResourceGroup:<nil> Status: Tags:[] Volume:&{Crn: Href: "
                         "ID:v-1 Name:}}";

  std::vector<Case> cases = {
      {"GetInstancesInstanceIDVolumeAttachments: both filters",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Values with no reserved characters go out unescaped: resource_group.id=rg-1&tag=db.
         compute::GetInstancesInstanceIDVolumeAttachmentsParams p;
         p.InstanceID = instanceID;
         p.ResourceGroupID = "rg-1";
         p.Tag = "db";
         return outcome(c.compute.GetInstancesInstanceIDVolumeAttachments(p, a));
       },
       {"GET", "/v1/instances/i%201/volume_attachments?resource_group.id=rg-1&tag=db", "application/json",
        std::nullopt, ""},
       {{200, R"({"volume_attachments":[)" + vaBody + "]}", true,
         text(listPath + "getInstancesInstanceIdVolumeAttachmentsOK  %+v", 200, "&{VolumeAttachments:[" + va + "]}")},
        {200, "", true, text(listPath + "getInstancesInstanceIdVolumeAttachmentsOK  %+v", 200, "&{VolumeAttachments:[]}")},
        {404, errorDocument, false,
         text(listPath + "getInstancesInstanceIdVolumeAttachmentsNotFound  %+v", 404, errorDocumentFields)},
        {204, "", false, text(listPath + "GetInstancesInstanceIDVolumeAttachments default  %+v", 204, emptyDocument)}}},
      {"GetInstancesInstanceIDVolumeAttachments from a fresh parameter record: no query at all",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Attachment lists send no page size, so a fresh record gives no query at all. A 500 is
         // undeclared.
         compute::GetInstancesInstanceIDVolumeAttachmentsParams p;
         p.InstanceID = "i-1";
         return outcome(c.compute.GetInstancesInstanceIDVolumeAttachments(p, a));
       },
       {"GET", "/v1/instances/i-1/volume_attachments", "application/json", std::nullopt, ""},
       {{500, errorDocument, false,
         text(listPath + "GetInstancesInstanceIDVolumeAttachments default  %+v", 500, errorDocumentFields)}}},
      {"GetInstancesInstanceIDVolumeAttachmentsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // A 400, and a 201 that carries an attachment, both fall to the default record.
         compute::GetInstancesInstanceIDVolumeAttachmentsIDParams p;
         p.ID = partID;
         p.InstanceID = instanceID;
         return outcome(c.compute.GetInstancesInstanceIDVolumeAttachmentsID(p, a));
       },
       {"GET", "/v1/instances/i%201/volume_attachments/p%2F1", "application/json", std::nullopt, ""},
       {{200, vaBody, true, text(getPath + "getInstancesInstanceIdVolumeAttachmentsIdOK  %+v", 200, va)},
        {404, errorDocument, false,
         text(getPath + "getInstancesInstanceIdVolumeAttachmentsIdNotFound  %+v", 404, errorDocumentFields)},
        {400, errorDocument, false,
         text(getPath + "GetInstancesInstanceIDVolumeAttachmentsID default  %+v", 400, errorDocumentFields)},
        {201, vaBody, false,
         text(getPath + "GetInstancesInstanceIDVolumeAttachmentsID default  %+v", 201, emptyDocument)}}},
      {"PostInstancesInstanceIDVolumeAttachments: an empty Accept and the JSON body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Volume is emplaced as a nested object that carries only its id.
         compute::PostInstancesInstanceIDVolumeAttachmentsParams p;
         p.InstanceID = instanceID;
         p.Body.emplace();
         p.Body->Name = "data";
         p.Body->Volume.emplace();
         p.Body->Volume->ID = "v-1";
         return outcome(c.compute.PostInstancesInstanceIDVolumeAttachments(p, a));
       },
       {"POST", "/v1/instances/i%201/volume_attachments", "", "application/json",
        R"({"name":"data","volume":{"id":"v-1"}})"},
       {{201, vaBody, true, text(postPath + "postInstancesInstanceIdVolumeAttachmentsCreated  %+v", 201, va)},
        {400, errorDocument, false,
         text(postPath + "postInstancesInstanceIdVolumeAttachmentsBadRequest  %+v", 400, errorDocumentFields)},
        {404, errorDocument, false,
         text(postPath + "PostInstancesInstanceIDVolumeAttachments default  %+v", 404, errorDocumentFields)},
        {200, vaBody, false,
         text(postPath + "PostInstancesInstanceIDVolumeAttachments default  %+v", 200, emptyDocument)}}},
      {"PostInstancesInstanceIDVolumeAttachments without a body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Without Body the POST sends nothing, while Accept stays empty and the content type
         // stays JSON.
         compute::PostInstancesInstanceIDVolumeAttachmentsParams p;
         p.InstanceID = instanceID;
         return outcome(c.compute.PostInstancesInstanceIDVolumeAttachments(p, a));
       },
       {"POST", "/v1/instances/i%201/volume_attachments", "", "application/json", ""},
       {{400, errorDocument, false,
         text(postPath + "postInstancesInstanceIdVolumeAttachmentsBadRequest  %+v", 400, errorDocumentFields)}}},
      {"PatchInstancesInstanceIDVolumeAttachmentsID: a rename answered 201",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The declared success of the rename is 201, so a 200 that carries the attachment is
         // undeclared.
         compute::PatchInstancesInstanceIDVolumeAttachmentsIDParams p;
         p.ID = partID;
         p.InstanceID = instanceID;
         p.Body.emplace();
         p.Body->Name = "renamed";
         return outcome(c.compute.PatchInstancesInstanceIDVolumeAttachmentsID(p, a));
       },
       {"PATCH", "/v1/instances/i%201/volume_attachments/p%2F1", "application/json", "application/json",
        R"({"name":"renamed"})"},
       {{201, vaBody, true, text(patchPath + "patchInstancesInstanceIdVolumeAttachmentsIdCreated  %+v", 201, va)},
        {400, errorDocument, false,
         text(patchPath + "patchInstancesInstanceIdVolumeAttachmentsIdBadRequest  %+v", 400, errorDocumentFields)},
        {404, errorDocument, false,
         text(patchPath + "patchInstancesInstanceIdVolumeAttachmentsIdNotFound  %+v", 404, errorDocumentFields)},
        {200, vaBody, false,
         text(patchPath + "PatchInstancesInstanceIDVolumeAttachmentsID default  %+v", 200, emptyDocument)}}},
      {"PatchInstancesInstanceIDVolumeAttachmentsID: an empty name sends the empty object",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::PatchInstancesInstanceIDVolumeAttachmentsIDParams p;
         p.ID = partID;
         p.InstanceID = instanceID;
         // An emplaced but empty body sends {}, because the empty name is left out; a body that is
         // never emplaced sends nothing.
         p.Body.emplace();
         return outcome(c.compute.PatchInstancesInstanceIDVolumeAttachmentsID(p, a));
       },
       {"PATCH", "/v1/instances/i%201/volume_attachments/p%2F1", "application/json", "application/json", "{}"},
       {{400, errorDocument, false,
         text(patchPath + "patchInstancesInstanceIdVolumeAttachmentsIdBadRequest  %+v", 400, errorDocumentFields)}}},
      {"DeleteInstancesInstanceIDVolumeAttachmentsID: 404 declared, 400 not",
       [](const Clients& c, const AuthInfoWriter& a) {
         // A 202 is no success for this removal either.
         compute::DeleteInstancesInstanceIDVolumeAttachmentsIDParams p;
         p.ID = partID;
         p.InstanceID = instanceID;
         return outcome(c.compute.DeleteInstancesInstanceIDVolumeAttachmentsID(p, a));
       },
       {"DELETE", "/v1/instances/i%201/volume_attachments/p%2F1", "application/json", "application/json", ""},
       {{204, "", true,
         text(deletePath + "deleteInstancesInstanceIdVolumeAttachmentsIdNoContent  %+v", 204, emptyDocument)},
        {404, errorDocument, false,
         text(deletePath + "deleteInstancesInstanceIdVolumeAttachmentsIdNotFound  %+v", 404, errorDocumentFields)},
        {400, errorDocument, false,
         text(deletePath + "DeleteInstancesInstanceIDVolumeAttachmentsID default  %+v", 400, errorDocumentFields)},
        {202, "", false,
         text(deletePath + "DeleteInstancesInstanceIDVolumeAttachmentsID default  %+v", 202, emptyDocument)}}},
  };
  runWireCases(server, clients, cases);
}

// ---------------------------------------------------------------------------
// Tags
// ---------------------------------------------------------------------------

// The four tag operations of one resource: list, test, attach, detach.
struct TagFamily {
  // Put in front of each case name of the family.
  std::string name;
  std::string pattern;      // path pattern of the list, e.g. "/instances/{id}/tags"
  std::string recordName;   // e.g. "getInstancesIdTags" without its verb
  std::string operationID;  // e.g. "InstancesIDTags" without its verb
  std::string target;       // the list's path as sent
  // One call per operation. tagCases only stores these calls in its cases and never invokes them,
  // so they may stay empty when only the texts are built.
  std::function<Outcome(const Clients&, const AuthInfoWriter&)> list, test, attach, detach;
};

// The cases of one family, from the published formats of its texts.
std::vector<Case> tagCases(const TagFamily& f) {
  // The single-tag target: tagName "env:prod b", escaped to env:prod%20b, added after the list's
  // path.
  const std::string one = f.target + "/env:prod%20b";
  // Example: prefix("DELETE", true) on "/instances/{id}/tags" gives "[DELETE
  // /instances/{id}/tags/{tag_name}][%d] ".
  auto prefix = [&](const std::string& method, bool single) {
    return "[" + method + " " + f.pattern + (single ? "/{tag_name}" : "") + "][%d] ";
  };
  // A declared format is the method prefix, the lower-case verb, recordName, "TagName" for
  // single-tag operations, and then the status word. For example, declared("GET", "get", false,
  // "OK") on the instance family gives "[GET /instances/{id}/tags][%d] getInstancesIdTagsOK  %+v".
  auto declared = [&](const std::string& method, const std::string& verb, bool single, const std::string& word) {
    return prefix(method, single) + verb + f.recordName + (single ? "TagName" : "") + word + "  %+v";
  };
  // Undeclared statuses use the capitalised verb with operationID. For example, fallback("PUT",
  // "Put", true) gives the prefix plus "PutInstancesIDTagsTagName default  %+v".
  auto fallback = [&](const std::string& method, const std::string& verb, bool single) {
    return prefix(method, single) + verb + f.operationID + (single ? "TagName" : "") + " default  %+v";
  };
  // Always four cases in the fixed order list, test, attach, detach, which the text test indexes
  // into. Every family gets the same set of declared statuses.
  return {
      {f.name + " list",
       f.list,
       {"GET", f.target, "application/json", std::nullopt, ""},
       {{200, R"({"tags":["env:prod","db"]})", true, text(declared("GET", "get", false, "OK"), 200, "&{Tags:[env:prod db]}")},
        {200, "{}", true, text(declared("GET", "get", false, "OK"), 200, "&{Tags:[]}")},
        {404, errorDocument, false, text(declared("GET", "get", false, "NotFound"), 404, errorDocumentFields)},
        {204, "", false, text(fallback("GET", "Get", false), 204, emptyDocument)}}},
      {f.name + " test",
       f.test,
       {"GET", one, "application/json", std::nullopt, ""},
       {{204, "", true, text(declared("GET", "get", true, "NoContent"), 204, emptyDocument)},
        {404, errorDocument, false, text(declared("GET", "get", true, "NotFound"), 404, errorDocumentFields)},
        {200, "", false, text(fallback("GET", "Get", true), 200, emptyDocument)},
        {400, errorDocument, false, text(fallback("GET", "Get", true), 400, errorDocumentFields)}}},
      {f.name + " attach: a PUT without a body",
       f.attach,
       {"PUT", one, "application/json", "application/json", ""},
       {{204, "", true, text(declared("PUT", "put", true, "NoContent"), 204, emptyDocument)},
        {400, errorDocument, false, text(declared("PUT", "put", true, "BadRequest"), 400, errorDocumentFields)},
        {404, errorDocument, false, text(declared("PUT", "put", true, "NotFound"), 404, errorDocumentFields)},
        {201, "", false, text(fallback("PUT", "Put", true), 201, emptyDocument)}}},
      {f.name + " detach",
       f.detach,
       {"DELETE", one, "application/json", "application/json", ""},
       {{204, "", true, text(declared("DELETE", "delete", true, "NoContent"), 204, emptyDocument)},
        {404, errorDocument, false, text(declared("DELETE", "delete", true, "NotFound"), 404, errorDocumentFields)},
        {400, errorDocument, false, text(fallback("DELETE", "Delete", true), 400, errorDocumentFields)},
        {200, "", false, text(fallback("DELETE", "Delete", true), 200, emptyDocument)}}},
  };
}

// Fills a parameter record of the tag operations: the resource's id, its
// instance where it has one, the tag where it has one.
template <class P>
P tagParams() {
  // Interface and attachment records carry InstanceID, so their ID takes the part's id and
  // InstanceID the instance's; the instance's own records carry only ID.
  P p;
  if constexpr (requires { p.InstanceID; }) {
    p.ID = partID;
    p.InstanceID = instanceID;
  } else {
    p.ID = instanceID;
  }
  // Only records that have a TagName get the tag; the list records skip this step.
  if constexpr (requires { p.TagName; }) p.TagName = tagName;
  return p;
}

// Turns an operation name into a case call. The token paste forms its parameter record type, so
// GetInstancesIDTags gives compute::GetInstancesIDTagsParams, which tagParams fills.
#define TAG_CALL(Operation)                                                                    \
  [](const Clients& c, const AuthInfoWriter& a) {                                              \
    return outcome(c.compute.Operation(tagParams<compute::Operation##Params>(), a));           \
  }

TEST_F(InstancePartsTest, TagOperations) {
  // One entry per tagged resource. recordName and operationID differ only in "Id" against "ID",
  // for example InstancesIdTags against InstancesIDTags.
  std::vector<TagFamily> families = {
      {"instance", "/instances/{id}/tags", "InstancesIdTags", "InstancesIDTags", "/v1/instances/i%201/tags",
       TAG_CALL(GetInstancesIDTags), TAG_CALL(GetInstancesIDTagsTagName), TAG_CALL(PutInstancesIDTagsTagName),
       TAG_CALL(DeleteInstancesIDTagsTagName)},
      {"network interface", "/instances/{instance_id}/network_interfaces/{id}/tags",
       "InstancesInstanceIdNetworkInterfacesIdTags", "InstancesInstanceIDNetworkInterfacesIDTags",
       "/v1/instances/i%201/network_interfaces/p%2F1/tags", TAG_CALL(GetInstancesInstanceIDNetworkInterfacesIDTags),
       TAG_CALL(GetInstancesInstanceIDNetworkInterfacesIDTagsTagName),
       TAG_CALL(PutInstancesInstanceIDNetworkInterfacesIDTagsTagName),
       TAG_CALL(DeleteInstancesInstanceIDNetworkInterfacesIDTagsTagName)},
      {"volume attachment", "/instances/{instance_id}/volume_attachments/{id}/tags",
       "InstancesInstanceIdVolumeAttachmentsIdTags", "InstancesInstanceIDVolumeAttachmentsIDTags",
       "/v1/instances/i%201/volume_attachments/p%2F1/tags", TAG_CALL(GetInstancesInstanceIDVolumeAttachmentsIDTags),
       TAG_CALL(GetInstancesInstanceIDVolumeAttachmentsIDTagsTagName),
       TAG_CALL(PutInstancesInstanceIDVolumeAttachmentsIDTagsTagName),
       TAG_CALL(DeleteInstancesInstanceIDVolumeAttachmentsIDTagsTagName)},
  };
  // Every family runs on the same server and client.
  for (const auto& f : families) runWireCases(server, clients, tagCases(f));
}

// The texts the tag family's helper builds, against two of the published
// formats written out in full.
TEST(TagTexts, TheFamilyHelperMatchesThePublishedFormats) {
  // The four calls stay empty, since only the texts are compared and nothing is sent.
  TagFamily f{"network interface", "/instances/{instance_id}/network_interfaces/{id}/tags",
              "InstancesInstanceIdNetworkInterfacesIdTags", "InstancesInstanceIDNetworkInterfacesIDTags", "/x",
              {}, {}, {}, {}};
  auto cases = tagCases(f);
  // cases[3] is the detach case, and answers[0] is its declared 204.
  EXPECT_EQ(cases[3].answers[0].text,
            "[DELETE /instances/{instance_id}/network_interfaces/{id}/tags/{tag_name}][204] "
            "deleteInstancesInstanceIdNetworkInterfacesIdTagsTagNameNoContent  &{Errors:[] Trace:}");
  f = {"volume attachment", "/instances/{instance_id}/volume_attachments/{id}/tags",
       "InstancesInstanceIdVolumeAttachmentsIdTags", "InstancesInstanceIDVolumeAttachmentsIDTags", "/x", {}, {}, {}, {}};
  cases = tagCases(f);
  // cases[0] is the list case, and answers[3] is its undeclared 204.
  EXPECT_EQ(cases[0].answers[3].text,
            "[GET /instances/{instance_id}/volume_attachments/{id}/tags][204] "
            "GetInstancesInstanceIDVolumeAttachmentsIDTags default  &{Errors:[] Trace:}");
}

// ---------------------------------------------------------------------------
// Points particular to these operations
// ---------------------------------------------------------------------------

// A PUT without a body still says how long its (empty) body is, so that no
// proxy or server waits for one.
TEST_F(InstancePartsTest, BodylessPutsSendAnEmptyBodyWithItsLength) {
  // One catch-all route answers both PUTs with an empty 204.
  server.on("PUT", "*", Reply{204, ""});
  compute::PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams fip;
  fip.Address = "203.0.113.5";
  fip.InstanceID = "i-1";
  fip.NetworkInterfaceID = "n-1";
  // The instance tag PUT sits beside the floating IP PUT, so both body-less PUT shapes are
  // checked.
  compute::PutInstancesIDTagsTagNameParams tag;
  tag.ID = "i-1";
  tag.TagName = "db";

  (void)clients.compute.PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress(fip, testAuth());
  (void)clients.compute.PutInstancesIDTagsTagName(tag, testAuth());
  // Only the requests matter here, which is why the two outcomes were discarded.
  auto got = server.requests();
  ASSERT_EQ(got.size(), 2u);
  for (const auto& r : got) {
    SCOPED_TRACE(r.target);
    EXPECT_EQ(r.method, "PUT");
    EXPECT_EQ(r.body, "");
    EXPECT_EQ(r.header("Content-Length"), "0");
    // The zero Content-Length alone frames the empty body, so no chunked framing may appear.
    EXPECT_FALSE(r.hasHeader("Transfer-Encoding"));
  }
}

// True when R has a Payload member; used only by the static_assert below.
template <class R>
concept HasPayload = requires(R r) { r.Payload; };

// The body-less 204 of a floating IP's removal is a record without fields;
// its text carries only the status.
TEST_F(InstancePartsTest, TheRemovalOfAFloatingIPGivesARecordWithoutPayload) {
  // The 204 carries an error-shaped body, yet the call must still succeed.
  server.on("DELETE", "/v1/instances/i-1/network_interfaces/n-1/floating_ips/203.0.113.5",
            Reply{204, R"({"errors":[{"code":"x"}]})"});
  compute::DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams p;
  p.Address = "203.0.113.5";
  p.InstanceID = "i-1";
  p.NetworkInterfaceID = "n-1";
  auto [ok, err] =
      clients.compute.DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress(p, testAuth());
  // err->message() runs only if the assertion fails, so it never touches an empty err.
  ASSERT_FALSE(err) << err->message();
  ASSERT_TRUE(ok);
  using Record = compute::DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNoContent;
  // Checked at compile time: giving this record a Payload would break the build.
  static_assert(!HasPayload<Record>, "the body-less record has no payload");
  // The Error() of the success record gives the same text that the table cases expect, ending in
  // one space.
  EXPECT_EQ(ok->Error(),
            "[DELETE /instances/{instance_id}/network_interfaces/{network_interface_id}/floating_ips/{address}][204] "
            "deleteInstancesInstanceIdNetworkInterfacesNetworkInterfaceIdFloatingIpsAddressNoContent ");
}

// Success payloads arrive as typed records the callers read directly.
TEST_F(InstancePartsTest, SuccessPayloadsAreTypedRecords) {
  // Routes are registered by path alone, while the actions call below also sends ?limit=50.
  server.on("GET", "/v1/instances/i-1/actions",
            Reply{200, R"({"actions":[{"id":"a-1","type":"reboot","status":"running"}],"limit":1,"total_count":7})"});
  server.on("GET", "/v1/instances/i-1/network_interfaces",
            Reply{200, R"({"network_interfaces":[{"id":"n-1","primary_ipv4_address":"10.0.0.4",)"
                       R"("floating_ips":[{"id":"f-1","name":"fip"}]}]})"});
  server.on("GET", "/v1/instances/i-1/volume_attachments/va-1/tags", Reply{200, R"({"tags":["a","b:c"]})"});

  compute::GetInstancesInstanceIDActionsParams actions;
  actions.InstanceID = "i-1";
  auto [a, aerr] = clients.compute.GetInstancesInstanceIDActions(actions, testAuth());
  ASSERT_FALSE(aerr) << aerr->message();
  ASSERT_EQ(a->Payload->Actions.size(), 1u);
  EXPECT_EQ(a->Payload->Actions[0]->Type, "reboot");
  EXPECT_EQ(a->Payload->Actions[0]->Status, "running");
  // total_count from the answer arrives as 7, while the limit of 1 in the body is not checked
  // here.
  EXPECT_EQ(a->Payload->TotalCount, 7);

  compute::GetInstancesInstanceIDNetworkInterfacesParams nics;
  nics.InstanceID = "i-1";
  auto [n, nerr] = clients.compute.GetInstancesInstanceIDNetworkInterfaces(nics, testAuth());
  ASSERT_FALSE(nerr) << nerr->message();
  ASSERT_EQ(n->Payload->NetworkInterfaces.size(), 1u);
  EXPECT_EQ(n->Payload->NetworkInterfaces[0]->PrimaryIPV4Address, "10.0.0.4");
  ASSERT_EQ(n->Payload->NetworkInterfaces[0]->FloatingIps.size(), 1u);
  EXPECT_EQ(n->Payload->NetworkInterfaces[0]->FloatingIps[0]->Name, "fip");

  // Here ID names the attachment and InstanceID its instance.
  compute::GetInstancesInstanceIDVolumeAttachmentsIDTagsParams tags;
  tags.ID = "va-1";
  tags.InstanceID = "i-1";
  auto [t, terr] = clients.compute.GetInstancesInstanceIDVolumeAttachmentsIDTags(tags, testAuth());
  ASSERT_FALSE(terr) << terr->message();
  // The tags keep the answer's order and their colons.
  EXPECT_EQ(t->Payload->Tags, (std::vector<std::string>{"a", "b:c"}));
}

// A tag, address or identifier that is a dot segment would name another
// resource once a path is normalised: it is refused before anything is sent.
TEST_F(InstancePartsTest, DotSegmentsAreRefusedInEveryPathValue) {
  // Each of the three calls must fail before anything is sent; the final check that the server saw
  // no request covers all three.
  compute::DeleteInstancesIDTagsTagNameParams tag;
  tag.ID = "i-1";
  tag.TagName = "..";
  auto [ok, err] = clients.compute.DeleteInstancesIDTagsTagName(tag, testAuth());
  EXPECT_FALSE(ok);
  // The message names the parameter as the path spells it, tag_name, not by the record's field.
  EXPECT_EQ(errorText(err), "invalid value for path parameter \"tag_name\": \"..\" cannot name a resource");

  compute::PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams fip;
  fip.Address = "203.0.113.5";
  fip.InstanceID = "i-1";
  // A single dot is refused as well as a double one.
  fip.NetworkInterfaceID = ".";
  auto [ok2, err2] =
      clients.compute.PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress(fip, testAuth());
  EXPECT_FALSE(ok2);
  EXPECT_EQ(errorText(err2), "invalid value for path parameter \"network_interface_id\": \".\" cannot name a resource");

  compute::DeleteInstancesInstanceIDVolumeAttachmentsIDParams va;
  va.ID = "..";
  va.InstanceID = "i-1";
  // For the attachment id only the presence of an error is checked.
  EXPECT_TRUE(clients.compute.DeleteInstancesInstanceIDVolumeAttachmentsID(va, testAuth()).second);
  EXPECT_TRUE(server.requests().empty());
}

// Error records of these operations offer the document and status the
// service layer's error conversion reads.
TEST_F(InstancePartsTest, ErrorRecordsOfferTheirDocumentAndStatus) {
  // 200 is undeclared for this PATCH, whose success is 201, so it gives the default record
  // carrying errorDocument.
  server.on("PATCH", "/v1/instances/i-1/volume_attachments/va-1", Reply{200, errorDocument});
  server.on("PUT", "/v1/instances/i-1/tags/db", Reply{400, errorDocument});
  compute::PatchInstancesInstanceIDVolumeAttachmentsIDParams patch;
  patch.ID = "va-1";
  patch.InstanceID = "i-1";
  auto [ok, err] = clients.compute.PatchInstancesInstanceIDVolumeAttachmentsID(patch, testAuth());
  EXPECT_FALSE(ok);
  // errorAs finds the concrete default record behind err. Its Code() is the undeclared status, and
  // its Payload is the decoded error document.
  const auto* def = errorAs<compute::PatchInstancesInstanceIDVolumeAttachmentsIDDefault>(err);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->Code(), 200);
  ASSERT_TRUE(def->Payload);
  // errorDocument's trace, which shows that the body was decoded into the record.
  EXPECT_EQ(def->Payload->Trace, "t-1");

  compute::PutInstancesIDTagsTagNameParams tag;
  tag.ID = "i-1";
  tag.TagName = "db";
  auto [ok2, err2] = clients.compute.PutInstancesIDTagsTagName(tag, testAuth());
  // Seen as an ErrorRecord, the declared 400 gives status() 400 and its decoded payload with one
  // error, while statusCode() must test false.
  const auto* rec = errorAs<ErrorRecord>(err2);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->status(), 400);
  EXPECT_FALSE(rec->statusCode());
  ASSERT_NE(rec->errorPayload(), nullptr);
  ASSERT_EQ(rec->errorPayload()->Errors.size(), 1u);
  // The same err also resolves to the concrete declared BadRequest record.
  EXPECT_NE(errorAs<compute::PutInstancesIDTagsTagNameBadRequest>(err2), nullptr);
}

}  // namespace
}  // namespace strato::api::client
