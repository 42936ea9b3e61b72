// The network area's operations on the wire, against the loopback HTTPS
// server: the request each one makes, and the record each answer gives.

#include <gtest/gtest.h>

#include "api/client/network/network_client.h"
#include "api/models/engine.h"
#include "tests/api/client/wire_support.h"

namespace strato::api::client::network {
namespace {

using test::HttpsServer;
using test::Reply;
using namespace test::wire;

// The clients a Case hands to its call; here only the network client is needed.
struct Clients {
  Client network;
};

using Case = WireCase<Clients>;

// A status text format ("[GET /vpcs][%d] getVpcsOK  %+v") filled with the
// status and the printed payload.
std::string fill(std::string_view format, int status, std::string_view payload) {
  // Replaces the first %d with the status and then the first %+v with the payload, leaving a
  // format that lacks either unchanged. Example: fill("[GET /vpcs][%d] getVpcsOK  %+v", 200,
  // "&{X}") gives "[GET /vpcs][200] getVpcsOK  &{X}".
  std::string out(format);
  // The status goes in first: if the payload were inserted first, a %d inside its printed text
  // would be taken for the status slot.
  if (auto at = out.find("%d"); at != std::string::npos) out.replace(at, 2, std::to_string(status));
  // Only the first %+v is replaced, and the inserted payload is not scanned again, so a %+v inside
  // it stays as written.
  if (auto at = out.find("%+v"); at != std::string::npos) out.replace(at, 3, payload);
  return out;
}

// The printed form of a record of type T read from a body.
template <class T>
std::string printed(std::string_view body) {
  // Value-initialized, so an empty body prints the default fields, which is what the 204 answers
  // with no body expect.
  T record{};
  if (!body.empty()) {
    // A body that does not decode fails the running test through EXPECT_FALSE, but the record is
    // still printed and the case list still gets built.
    Error e = models::fromJSON(record, body);
    EXPECT_FALSE(e) << errorText(e);
  }
  return models::printFields(record);
}

// The success status, its payload of type T read from the body.
template <class T>
Answer succeeded(int status, std::string body, std::string_view format) {
  // The text is built from body before body is moved into the Answer below; swapping the two lines
  // would print from a moved-from string.
  std::string text = fill(format, status, printed<T>(body));
  // Fields in order: the status, the body the server sends, that the call must succeed, and the
  // text its outcome must carry.
  return {status, std::move(body), true, std::move(text)};
}

// An error status (declared, or not and so the default record) answered with
// the API error document.
Answer failed(int status, std::string_view format) {
  // Each answer built here sends errorDocument, so its printed payload is always
  // errorDocumentFields; whether the format names a declared record or the default one is chosen
  // by each case.
  return {status, errorDocument, false, fill(format, status, errorDocumentFields)};
}

// Bodies of the success answers.
const std::string resource = R"({"id":"r-1","name":"web"})";
// Body of the single-rule answers for security group rules and network ACL rules.
const std::string rule = R"({"id":"rule-1"})";
// Body of the network interface answers; SuccessRecordsHoldTheDecodedPayload reads its id and name
// back out of the decoded record.
const std::string nic = R"({"id":"nic-1","name":"eth0"})";

// Expected in the Accept and content type slots of a request.
const std::string appJSON = "application/json";
// Expected content type of the GET requests, which carry no body; DELETE and body-less PUT and
// PATCH requests still expect appJSON.
const std::optional<std::string> none = std::nullopt;

// Derives straight from the gtest base and owns its server, unlike the geography suite, which
// builds on WireTest.
class NetworkOperationsTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so HttpsServer::trustTestCa takes effect before any
  // runtime is built or request sent.
  static void SetUpTestSuite() { HttpsServer::trustTestCa(); }
  // Declared before clients: members are initialized in declaration order, so runtimeFor sees a
  // constructed server; moving this below clients would hand it an unbuilt one.
  HttpsServer server;
  // Every test gets a new fixture, and so a new server and client with no requests or routes left
  // from another test.
  Clients clients{Client(runtimeFor(server))};
};

// The VPC calls, from the list to the default network ACL, each checked for its request and for
// one success and several failure answers.
TEST_F(NetworkOperationsTest, VpcOperations) {
  // Each case also lists a status the operation does not declare, such as 201 for a GET or 200 for
  // a creation, which must fail and print the operation's default record.
  std::vector<Case> cases = {
      {"GetVpcs: every filter, an empty one left out",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetVpcsParams p;
         // The space in the start token is written + in the query, not %20 as in a path.
         p.Start = "next page";
         // An empty filter is left out entirely, so no tag= appears, while limit=50 is sent
         // although never set, from the record's own default.
         p.Tag = "";
         return outcome(c.network.GetVpcs(p, a));
       },
       {"GET", "/v1/vpcs?limit=50&start=next+page", appJSON, none, ""},
       {succeeded<models::GetVpcsOKBody>(200, R"({"limit":50,"vpcs":[{"id":"r-1"}],"total_count":1})",
                                         "[GET /vpcs][%d] getVpcsOK  %+v"),
        failed(404, "[GET /vpcs][%d] GetVpcs default  %+v"),
        failed(201, "[GET /vpcs][%d] GetVpcs default  %+v")}},
      {"GetVpcsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetVpcsIDParams p;
         // The slash and the space become %2F and %20, keeping the identifier one path segment.
         p.ID = "a/b c";
         return outcome(c.network.GetVpcsID(p, a));
       },
       {"GET", "/v1/vpcs/a%2Fb%20c", appJSON, none, ""},
       {succeeded<models::Vpc>(200, resource, "[GET /vpcs/{id}][%d] getVpcsIdOK  %+v"),
        failed(404, "[GET /vpcs/{id}][%d] getVpcsIdNotFound  %+v"),
        failed(201, "[GET /vpcs/{id}][%d] GetVpcsID default  %+v")}},
      {"PostVpcs: an empty Accept",
       [](const Clients& c, const AuthInfoWriter& a) {
         PostVpcsParams p;
         // Only Name is set and the body holds just that key; the expected request has an empty
         // Accept and a JSON content type.
         p.Body.emplace();
         p.Body->Name = "my-vpc";
         return outcome(c.network.PostVpcs(p, a));
       },
       {"POST", "/v1/vpcs", "", appJSON, R"({"name":"my-vpc"})"},
       {succeeded<models::Vpc>(201, resource, "[POST /vpcs][%d] postVpcsCreated  %+v"),
        failed(400, "[POST /vpcs][%d] postVpcsBadRequest  %+v"),
        failed(200, "[POST /vpcs][%d] PostVpcs default  %+v"),
        failed(404, "[POST /vpcs][%d] PostVpcs default  %+v")}},
      {"PatchVpcsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         PatchVpcsIDParams p;
         p.ID = "a/b c";
         p.Body.emplace();
         p.Body->Name = "renamed";
         return outcome(c.network.PatchVpcsID(p, a));
       },
       {"PATCH", "/v1/vpcs/a%2Fb%20c", appJSON, appJSON, R"({"name":"renamed"})"},
       {succeeded<models::Vpc>(200, resource, "[PATCH /vpcs/{id}][%d] patchVpcsIdOK  %+v"),
        failed(400, "[PATCH /vpcs/{id}][%d] patchVpcsIdBadRequest  %+v"),
        failed(404, "[PATCH /vpcs/{id}][%d] patchVpcsIdNotFound  %+v"),
        failed(201, "[PATCH /vpcs/{id}][%d] PatchVpcsID default  %+v")}},
      {"DeleteVpcsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The 204 is read into models::Vortaerror, and the empty body prints that record's
         // default fields.
         DeleteVpcsIDParams p;
         p.ID = "a/b c";
         return outcome(c.network.DeleteVpcsID(p, a));
       },
       {"DELETE", "/v1/vpcs/a%2Fb%20c", appJSON, appJSON, ""},
       {succeeded<models::Vortaerror>(204, "", "[DELETE /vpcs/{id}][%d] deleteVpcsIdNoContent  %+v"),
        failed(400, "[DELETE /vpcs/{id}][%d] deleteVpcsIdBadRequest  %+v"),
        failed(404, "[DELETE /vpcs/{id}][%d] deleteVpcsIdNotFound  %+v"),
        failed(200, "[DELETE /vpcs/{id}][%d] DeleteVpcsID default  %+v")}},
      {"GetVpcsVpcIDDefaultNetworkACL",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetVpcsVpcIDDefaultNetworkACLParams p;
         // The semicolon is written %3B in the path.
         p.VpcID = "v;1";
         return outcome(c.network.GetVpcsVpcIDDefaultNetworkACL(p, a));
       },
       {"GET", "/v1/vpcs/v%3B1/default_network_acl", appJSON, none, ""},
       {succeeded<models::NetworkACL>(
            200, resource, "[GET /vpcs/{vpc_id}/default_network_acl][%d] getVpcsVpcIdDefaultNetworkAclOK  %+v"),
        failed(404, "[GET /vpcs/{vpc_id}/default_network_acl][%d] getVpcsVpcIdDefaultNetworkAclNotFound  %+v"),
        failed(400, "[GET /vpcs/{vpc_id}/default_network_acl][%d] GetVpcsVpcIDDefaultNetworkACL default  %+v"),
        failed(201, "[GET /vpcs/{vpc_id}/default_network_acl][%d] GetVpcsVpcIDDefaultNetworkACL default  %+v")}},
      {"PutVpcsVpcIDDefaultNetworkACL: the body names the ACL",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The new default ACL is named by id in the body; this call succeeds with 201, so a 200
         // falls to the default record.
         PutVpcsVpcIDDefaultNetworkACLParams p;
         p.VpcID = "v;1";
         p.Body.emplace();
         p.Body->ID = "acl-1";
         return outcome(c.network.PutVpcsVpcIDDefaultNetworkACL(p, a));
       },
       {"PUT", "/v1/vpcs/v%3B1/default_network_acl", appJSON, appJSON, R"({"id":"acl-1"})"},
       {succeeded<models::NetworkACL>(
            201, resource, "[PUT /vpcs/{vpc_id}/default_network_acl][%d] putVpcsVpcIdDefaultNetworkAclCreated  %+v"),
        failed(400, "[PUT /vpcs/{vpc_id}/default_network_acl][%d] putVpcsVpcIdDefaultNetworkAclBadRequest  %+v"),
        failed(200, "[PUT /vpcs/{vpc_id}/default_network_acl][%d] PutVpcsVpcIDDefaultNetworkACL default  %+v"),
        failed(404, "[PUT /vpcs/{vpc_id}/default_network_acl][%d] PutVpcsVpcIDDefaultNetworkACL default  %+v")}},
  };
  runWireCases(server, clients, cases);
}

// The address prefix calls under one VPC, where the list takes no page size and the delete reads
// no 204 body.
TEST_F(NetworkOperationsTest, AddressPrefixOperations) {
  std::vector<Case> cases = {
      {"GetVpcsVpcIDAddressPrefixes: no paging",
       [](const Clients& c, const AuthInfoWriter& a) {
         // This list takes no page size: the expected path has no query at all.
         GetVpcsVpcIDAddressPrefixesParams p;
         p.VpcID = "v;1";
         return outcome(c.network.GetVpcsVpcIDAddressPrefixes(p, a));
       },
       {"GET", "/v1/vpcs/v%3B1/address_prefixes", appJSON, none, ""},
       {succeeded<models::GetVpcsVpcIDAddressPrefixesOKBody>(
            200, R"({"address_prefixes":[{"id":"p-1","cidr":"10.0.0.0/16"}]})",
            "[GET /vpcs/{vpc_id}/address_prefixes][%d] getVpcsVpcIdAddressPrefixesOK  %+v"),
        failed(404, "[GET /vpcs/{vpc_id}/address_prefixes][%d] getVpcsVpcIdAddressPrefixesNotFound  %+v"),
        failed(201, "[GET /vpcs/{vpc_id}/address_prefixes][%d] GetVpcsVpcIDAddressPrefixes default  %+v")}},
      {"PostVpcsVpcIDAddressPrefixes: unlike the other creations, Accept says JSON",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Expects Accept application/json, where the other creations in this file send an empty
         // Accept.
         PostVpcsVpcIDAddressPrefixesParams p;
         p.VpcID = "v;1";
         p.Body.emplace();
         p.Body->Cidr = "10.0.0.0/16";
         return outcome(c.network.PostVpcsVpcIDAddressPrefixes(p, a));
       },
       {"POST", "/v1/vpcs/v%3B1/address_prefixes", appJSON, appJSON, R"({"cidr":"10.0.0.0/16"})"},
       {succeeded<models::AddressPoolPrefix>(
            201, resource, "[POST /vpcs/{vpc_id}/address_prefixes][%d] postVpcsVpcIdAddressPrefixesCreated  %+v"),
        failed(400, "[POST /vpcs/{vpc_id}/address_prefixes][%d] postVpcsVpcIdAddressPrefixesBadRequest  %+v"),
        failed(404, "[POST /vpcs/{vpc_id}/address_prefixes][%d] postVpcsVpcIdAddressPrefixesNotFound  %+v"),
        failed(200, "[POST /vpcs/{vpc_id}/address_prefixes][%d] PostVpcsVpcIDAddressPrefixes default  %+v")}},
      {"GetVpcsVpcIDAddressPrefixesID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Both identifiers are encoded separately: v;1 becomes v%3B1 and a/b c becomes a%2Fb%20c.
         GetVpcsVpcIDAddressPrefixesIDParams p;
         p.VpcID = "v;1";
         p.ID = "a/b c";
         return outcome(c.network.GetVpcsVpcIDAddressPrefixesID(p, a));
       },
       {"GET", "/v1/vpcs/v%3B1/address_prefixes/a%2Fb%20c", appJSON, none, ""},
       {succeeded<models::AddressPoolPrefix>(
            200, resource, "[GET /vpcs/{vpc_id}/address_prefixes/{id}][%d] getVpcsVpcIdAddressPrefixesIdOK  %+v"),
        failed(404, "[GET /vpcs/{vpc_id}/address_prefixes/{id}][%d] getVpcsVpcIdAddressPrefixesIdNotFound  %+v"),
        failed(201, "[GET /vpcs/{vpc_id}/address_prefixes/{id}][%d] GetVpcsVpcIDAddressPrefixesID default  %+v")}},
      {"PatchVpcsVpcIDAddressPrefixesID",
       [](const Clients& c, const AuthInfoWriter& a) {
         PatchVpcsVpcIDAddressPrefixesIDParams p;
         p.VpcID = "v;1";
         p.ID = "a/b c";
         p.Body.emplace();
         p.Body->Name = "prefix-2";
         return outcome(c.network.PatchVpcsVpcIDAddressPrefixesID(p, a));
       },
       {"PATCH", "/v1/vpcs/v%3B1/address_prefixes/a%2Fb%20c", appJSON, appJSON, R"({"name":"prefix-2"})"},
       {succeeded<models::AddressPoolPrefix>(
            200, resource, "[PATCH /vpcs/{vpc_id}/address_prefixes/{id}][%d] patchVpcsVpcIdAddressPrefixesIdOK  %+v"),
        failed(400,
               "[PATCH /vpcs/{vpc_id}/address_prefixes/{id}][%d] patchVpcsVpcIdAddressPrefixesIdBadRequest  %+v"),
        failed(404, "[PATCH /vpcs/{vpc_id}/address_prefixes/{id}][%d] patchVpcsVpcIdAddressPrefixesIdNotFound  %+v"),
        failed(201,
               "[PATCH /vpcs/{vpc_id}/address_prefixes/{id}][%d] PatchVpcsVpcIDAddressPrefixesID default  %+v")}},
      {"DeleteVpcsVpcIDAddressPrefixesID: the 204 reads no body, even one that is not JSON",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The 204 answer carries <html>, yet the case succeeds and its text ends in one space
         // with no payload, since this operation does not read a 204 body.
         DeleteVpcsVpcIDAddressPrefixesIDParams p;
         p.VpcID = "v;1";
         p.ID = "a/b c";
         return outcome(c.network.DeleteVpcsVpcIDAddressPrefixesID(p, a));
       },
       {"DELETE", "/v1/vpcs/v%3B1/address_prefixes/a%2Fb%20c", appJSON, appJSON, ""},
       {{204, "<html>", true,
         "[DELETE /vpcs/{vpc_id}/address_prefixes/{id}][204] deleteVpcsVpcIdAddressPrefixesIdNoContent "},
        failed(404, "[DELETE /vpcs/{vpc_id}/address_prefixes/{id}][%d] deleteVpcsVpcIdAddressPrefixesIdNotFound  %+v"),
        failed(400,
               "[DELETE /vpcs/{vpc_id}/address_prefixes/{id}][%d] DeleteVpcsVpcIDAddressPrefixesID default  %+v"),
        failed(200,
               "[DELETE /vpcs/{vpc_id}/address_prefixes/{id}][%d] DeleteVpcsVpcIDAddressPrefixesID default  %+v")}},
  };
  runWireCases(server, clients, cases);
}

// The subnet calls, including the attach and detach of a network ACL and a public gateway, which
// send no body.
TEST_F(NetworkOperationsTest, SubnetOperations) {
  std::vector<Case> cases = {
      {"GetSubnets: every filter, each once and in name order",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Every filter is set once; the query lists keys in name order, not in the order they are
         // set here.
         GetSubnetsParams p;
         // A page size of 10 replaces the default 50.
         p.Limit = 10;
         p.NetworkACLCrn = "crn:acl";
         p.NetworkACLID = "acl-1";
         // The space makes acl+one, and crn:acl above becomes crn%3Aacl.
         p.NetworkACLName = "acl one";
         p.ResourceGroupID = "rg-1";
         p.Start = "s";
         // The ampersand is written %26 so it cannot split the query into a new key.
         p.Tag = "env&prod";
         p.VpcCrn = "crn:vpc";
         p.VpcID = "v-1";
         p.VpcName = "vpc";
         p.ZoneName = "us-south-1";
         return outcome(c.network.GetSubnets(p, a));
       },
       {"GET",
        "/v1/subnets?limit=10&network_acl.crn=crn%3Aacl&network_acl.id=acl-1&network_acl.name=acl+one"
        "&resource_group.id=rg-1&start=s&tag=env%26prod&vpc.crn=crn%3Avpc&vpc.id=v-1&vpc.name=vpc"
        "&zone.name=us-south-1",
        appJSON, none, ""},
       {succeeded<models::GetSubnetsOKBody>(200, R"({"limit":10,"subnets":[{"id":"r-1"}]})",
                                            "[GET /subnets][%d] getSubnetsOK  %+v"),
        failed(404, "[GET /subnets][%d] GetSubnets default  %+v"),
        failed(201, "[GET /subnets][%d] GetSubnets default  %+v")}},
      {"GetSubnetsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetSubnetsIDParams p;
         p.ID = "a/b c";
         return outcome(c.network.GetSubnetsID(p, a));
       },
       {"GET", "/v1/subnets/a%2Fb%20c", appJSON, none, ""},
       {succeeded<models::Subnet>(200, resource, "[GET /subnets/{id}][%d] getSubnetsIdOK  %+v"),
        failed(404, "[GET /subnets/{id}][%d] getSubnetsIdNotFound  %+v"),
        failed(201, "[GET /subnets/{id}][%d] GetSubnetsID default  %+v")}},
      {"PostSubnets: an empty Accept",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Two 201 answers are checked: one with a body and one empty, which still succeeds and
         // prints the default Subnet.
         PostSubnetsParams p;
         p.Body.emplace();
         p.Body->Name = "sn";
         // TotalIPV4AddressCount goes out as total_ipv4_address_count beside the name.
         p.Body->TotalIPV4AddressCount = 256;
         return outcome(c.network.PostSubnets(p, a));
       },
       {"POST", "/v1/subnets", "", appJSON, R"({"name":"sn","total_ipv4_address_count":256})"},
       {succeeded<models::Subnet>(201, resource, "[POST /subnets][%d] postSubnetsCreated  %+v"),
        succeeded<models::Subnet>(201, "", "[POST /subnets][%d] postSubnetsCreated  %+v"),
        failed(400, "[POST /subnets][%d] postSubnetsBadRequest  %+v"),
        failed(404, "[POST /subnets][%d] PostSubnets default  %+v"),
        failed(200, "[POST /subnets][%d] PostSubnets default  %+v")}},
      {"PatchSubnetsID: how a public gateway is attached",
       [](const Clients& c, const AuthInfoWriter& a) {
         PatchSubnetsIDParams p;
         p.ID = "a/b c";
         p.Body.emplace();
         // The gateway is attached by a nested object holding only its id:
         // {"public_gateway":{"id":"pg-1"}}.
         p.Body->PublicGateway.emplace();
         p.Body->PublicGateway->ID = "pg-1";
         return outcome(c.network.PatchSubnetsID(p, a));
       },
       {"PATCH", "/v1/subnets/a%2Fb%20c", appJSON, appJSON, R"({"public_gateway":{"id":"pg-1"}})"},
       {succeeded<models::Subnet>(200, resource, "[PATCH /subnets/{id}][%d] patchSubnetsIdOK  %+v"),
        failed(400, "[PATCH /subnets/{id}][%d] patchSubnetsIdBadRequest  %+v"),
        failed(404, "[PATCH /subnets/{id}][%d] patchSubnetsIdNotFound  %+v"),
        failed(201, "[PATCH /subnets/{id}][%d] PatchSubnetsID default  %+v")}},
      {"DeleteSubnetsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         DeleteSubnetsIDParams p;
         p.ID = "a/b c";
         return outcome(c.network.DeleteSubnetsID(p, a));
       },
       {"DELETE", "/v1/subnets/a%2Fb%20c", appJSON, appJSON, ""},
       {succeeded<models::Vortaerror>(204, "", "[DELETE /subnets/{id}][%d] deleteSubnetsIdNoContent  %+v"),
        failed(404, "[DELETE /subnets/{id}][%d] deleteSubnetsIdNotFound  %+v"),
        failed(200, "[DELETE /subnets/{id}][%d] DeleteSubnetsID default  %+v")}},
      {"GetSubnetsSubnetIDNetworkACL",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetSubnetsSubnetIDNetworkACLParams p;
         // The question mark is written %3F so it does not open a query.
         p.SubnetID = "s?1";
         return outcome(c.network.GetSubnetsSubnetIDNetworkACL(p, a));
       },
       {"GET", "/v1/subnets/s%3F1/network_acl", appJSON, none, ""},
       {succeeded<models::NetworkACL>(200, resource,
                                      "[GET /subnets/{subnet_id}/network_acl][%d] getSubnetsSubnetIdNetworkAclOK  %+v"),
        failed(404, "[GET /subnets/{subnet_id}/network_acl][%d] getSubnetsSubnetIdNetworkAclNotFound  %+v"),
        failed(201, "[GET /subnets/{subnet_id}/network_acl][%d] GetSubnetsSubnetIDNetworkACL default  %+v")}},
      {"PutSubnetsSubnetIDNetworkACL: an attach without a body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // No body is set: the request still names JSON as its content type and sends an empty
         // body.
         PutSubnetsSubnetIDNetworkACLParams p;
         p.SubnetID = "s?1";
         return outcome(c.network.PutSubnetsSubnetIDNetworkACL(p, a));
       },
       {"PUT", "/v1/subnets/s%3F1/network_acl", appJSON, appJSON, ""},
       {succeeded<models::NetworkACL>(
            201, resource, "[PUT /subnets/{subnet_id}/network_acl][%d] putSubnetsSubnetIdNetworkAclCreated  %+v"),
        failed(400, "[PUT /subnets/{subnet_id}/network_acl][%d] putSubnetsSubnetIdNetworkAclBadRequest  %+v"),
        failed(404, "[PUT /subnets/{subnet_id}/network_acl][%d] PutSubnetsSubnetIDNetworkACL default  %+v"),
        failed(200, "[PUT /subnets/{subnet_id}/network_acl][%d] PutSubnetsSubnetIDNetworkACL default  %+v")}},
      {"GetSubnetsSubnetIDPublicGateway",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetSubnetsSubnetIDPublicGatewayParams p;
         p.SubnetID = "s?1";
         return outcome(c.network.GetSubnetsSubnetIDPublicGateway(p, a));
       },
       {"GET", "/v1/subnets/s%3F1/public_gateway", appJSON, none, ""},
       {succeeded<models::PublicGateway>(
            200, resource, "[GET /subnets/{subnet_id}/public_gateway][%d] getSubnetsSubnetIdPublicGatewayOK  %+v"),
        failed(404, "[GET /subnets/{subnet_id}/public_gateway][%d] getSubnetsSubnetIdPublicGatewayNotFound  %+v"),
        failed(201, "[GET /subnets/{subnet_id}/public_gateway][%d] GetSubnetsSubnetIDPublicGateway default  %+v")}},
      {"PutSubnetsSubnetIDPublicGateway: an attach without a body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Same as the ACL attach: no body, a JSON content type, and 201 as the success status.
         PutSubnetsSubnetIDPublicGatewayParams p;
         p.SubnetID = "s?1";
         return outcome(c.network.PutSubnetsSubnetIDPublicGateway(p, a));
       },
       {"PUT", "/v1/subnets/s%3F1/public_gateway", appJSON, appJSON, ""},
       {succeeded<models::PublicGateway>(
            201, resource, "[PUT /subnets/{subnet_id}/public_gateway][%d] putSubnetsSubnetIdPublicGatewayCreated  %+v"),
        failed(400, "[PUT /subnets/{subnet_id}/public_gateway][%d] putSubnetsSubnetIdPublicGatewayBadRequest  %+v"),
        failed(200, "[PUT /subnets/{subnet_id}/public_gateway][%d] PutSubnetsSubnetIDPublicGateway default  %+v")}},
      {"DeleteSubnetsSubnetIDPublicGateway",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The detach answers 204 into Vortaerror like the other deletes, so an empty body prints
         // the default record.
         DeleteSubnetsSubnetIDPublicGatewayParams p;
         p.SubnetID = "s?1";
         return outcome(c.network.DeleteSubnetsSubnetIDPublicGateway(p, a));
       },
       {"DELETE", "/v1/subnets/s%3F1/public_gateway", appJSON, appJSON, ""},
       {succeeded<models::Vortaerror>(
            204, "", "[DELETE /subnets/{subnet_id}/public_gateway][%d] deleteSubnetsSubnetIdPublicGatewayNoContent  %+v"),
        failed(404,
               "[DELETE /subnets/{subnet_id}/public_gateway][%d] deleteSubnetsSubnetIdPublicGatewayNotFound  %+v"),
        failed(200,
               "[DELETE /subnets/{subnet_id}/public_gateway][%d] DeleteSubnetsSubnetIDPublicGateway default  %+v")}},
  };
  runWireCases(server, clients, cases);
}

// The public gateway calls; the list sends its default page size beside every filter.
TEST_F(NetworkOperationsTest, PublicGatewayOperations) {
  std::vector<Case> cases = {
      {"GetPublicGateways: every filter, each once",
       [](const Clients& c, const AuthInfoWriter& a) {
         // limit=50 comes from the default; "my vpc" becomes my+vpc and crn:vpc becomes crn%3Avpc.
         GetPublicGatewaysParams p;
         p.ResourceGroupID = "rg-1";
         p.Start = "s";
         p.Tag = "t";
         p.VpcCrn = "crn:vpc";
         p.VpcID = "v-1";
         p.VpcName = "my vpc";
         p.ZoneName = "us-south-2";
         return outcome(c.network.GetPublicGateways(p, a));
       },
       {"GET",
        "/v1/public_gateways?limit=50&resource_group.id=rg-1&start=s&tag=t&vpc.crn=crn%3Avpc&vpc.id=v-1"
        "&vpc.name=my+vpc&zone.name=us-south-2",
        appJSON, none, ""},
       {succeeded<models::GetPublicGatewaysOKBody>(200, R"({"limit":50,"public_gateways":[{"id":"r-1"}]})",
                                                   "[GET /public_gateways][%d] getPublicGatewaysOK  %+v"),
        failed(404, "[GET /public_gateways][%d] GetPublicGateways default  %+v"),
        failed(201, "[GET /public_gateways][%d] GetPublicGateways default  %+v")}},
      {"GetPublicGatewaysID",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetPublicGatewaysIDParams p;
         p.ID = "a/b c";
         return outcome(c.network.GetPublicGatewaysID(p, a));
       },
       {"GET", "/v1/public_gateways/a%2Fb%20c", appJSON, none, ""},
       {succeeded<models::PublicGateway>(200, resource, "[GET /public_gateways/{id}][%d] getPublicGatewaysIdOK  %+v"),
        failed(404, "[GET /public_gateways/{id}][%d] getPublicGatewaysIdNotFound  %+v"),
        failed(201, "[GET /public_gateways/{id}][%d] GetPublicGatewaysID default  %+v")}},
      {"PostPublicGateways: an empty Accept",
       [](const Clients& c, const AuthInfoWriter& a) {
         PostPublicGatewaysParams p;
         p.Body.emplace();
         p.Body->Name = "gw";
         // The VPC is a nested object holding its id.
         p.Body->Vpc.emplace();
         p.Body->Vpc->ID = "v-1";
         return outcome(c.network.PostPublicGateways(p, a));
       },
       {"POST", "/v1/public_gateways", "", appJSON, R"({"name":"gw","vpc":{"id":"v-1"}})"},
       {succeeded<models::PublicGateway>(201, resource, "[POST /public_gateways][%d] postPublicGatewaysCreated  %+v"),
        failed(400, "[POST /public_gateways][%d] postPublicGatewaysBadRequest  %+v"),
        failed(200, "[POST /public_gateways][%d] PostPublicGateways default  %+v")}},
      {"PatchPublicGatewaysID: no 404 of its own",
       [](const Clients& c, const AuthInfoWriter& a) {
         // No declared 404: a 404 prints as PatchPublicGatewaysID default, while 400 has its own
         // record.
         PatchPublicGatewaysIDParams p;
         p.ID = "a/b c";
         p.Body.emplace();
         p.Body->Name = "gw-2";
         return outcome(c.network.PatchPublicGatewaysID(p, a));
       },
       {"PATCH", "/v1/public_gateways/a%2Fb%20c", appJSON, appJSON, R"({"name":"gw-2"})"},
       {succeeded<models::PublicGateway>(200, resource, "[PATCH /public_gateways/{id}][%d] patchPublicGatewaysIdOK  %+v"),
        failed(400, "[PATCH /public_gateways/{id}][%d] patchPublicGatewaysIdBadRequest  %+v"),
        failed(404, "[PATCH /public_gateways/{id}][%d] PatchPublicGatewaysID default  %+v"),
        failed(201, "[PATCH /public_gateways/{id}][%d] PatchPublicGatewaysID default  %+v")}},
      {"DeletePublicGatewaysID",
       [](const Clients& c, const AuthInfoWriter& a) {
         DeletePublicGatewaysIDParams p;
         p.ID = "a/b c";
         return outcome(c.network.DeletePublicGatewaysID(p, a));
       },
       {"DELETE", "/v1/public_gateways/a%2Fb%20c", appJSON, appJSON, ""},
       {succeeded<models::Vortaerror>(204, "", "[DELETE /public_gateways/{id}][%d] deletePublicGatewaysIdNoContent  %+v"),
        failed(404, "[DELETE /public_gateways/{id}][%d] deletePublicGatewaysIdNotFound  %+v"),
        failed(200, "[DELETE /public_gateways/{id}][%d] DeletePublicGatewaysID default  %+v")}},
  };
  runWireCases(server, clients, cases);
}

// The floating IP calls, where the update declares both 400 and 404 and a 409 falls to the
// default.
TEST_F(NetworkOperationsTest, FloatingIPOperations) {
  std::vector<Case> cases = {
      {"GetFloatingIps: every filter, each once",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The keys come out as limit, resource_group.id, start, tag and zone.name whatever the
         // order they are set in here.
         GetFloatingIpsParams p;
         p.ResourceGroupID = "rg-1";
         p.Start = "s";
         p.Tag = "t";
         p.ZoneName = "us-south-3";
         return outcome(c.network.GetFloatingIps(p, a));
       },
       {"GET", "/v1/floating_ips?limit=50&resource_group.id=rg-1&start=s&tag=t&zone.name=us-south-3", appJSON, none, ""},
       {succeeded<models::GetFloatingIpsOKBody>(200, R"({"floating_ips":[{"id":"r-1"}],"limit":50})",
                                                "[GET /floating_ips][%d] getFloatingIpsOK  %+v"),
        failed(404, "[GET /floating_ips][%d] GetFloatingIps default  %+v"),
        failed(201, "[GET /floating_ips][%d] GetFloatingIps default  %+v")}},
      {"GetFloatingIpsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The undeclared status here is 202 rather than 201; it still falls to the default
         // record.
         GetFloatingIpsIDParams p;
         p.ID = "a/b c";
         return outcome(c.network.GetFloatingIpsID(p, a));
       },
       {"GET", "/v1/floating_ips/a%2Fb%20c", appJSON, none, ""},
       {succeeded<models::FloatingIP>(200, resource, "[GET /floating_ips/{id}][%d] getFloatingIpsIdOK  %+v"),
        failed(404, "[GET /floating_ips/{id}][%d] getFloatingIpsIdNotFound  %+v"),
        failed(202, "[GET /floating_ips/{id}][%d] GetFloatingIpsID default  %+v")}},
      {"PostFloatingIps: an empty Accept",
       [](const Clients& c, const AuthInfoWriter& a) {
         PostFloatingIpsParams p;
         p.Body.emplace();
         p.Body->Name = "fip";
         // The zone is given by name, not by id.
         p.Body->Zone.emplace();
         p.Body->Zone->Name = "us-south-1";
         return outcome(c.network.PostFloatingIps(p, a));
       },
       {"POST", "/v1/floating_ips", "", appJSON, R"({"name":"fip","zone":{"name":"us-south-1"}})"},
       {succeeded<models::FloatingIP>(201, resource, "[POST /floating_ips][%d] postFloatingIpsCreated  %+v"),
        failed(400, "[POST /floating_ips][%d] postFloatingIpsBadRequest  %+v"),
        failed(500, "[POST /floating_ips][%d] PostFloatingIps default  %+v"),
        failed(200, "[POST /floating_ips][%d] PostFloatingIps default  %+v")}},
      {"PatchFloatingIpsID: 400 and 404 of its own",
       [](const Clients& c, const AuthInfoWriter& a) {
         PatchFloatingIpsIDParams p;
         p.ID = "a/b c";
         p.Body.emplace();
         p.Body->Name = "fip-2";
         // The target is given by id; the 409 answer has no record of its own and prints as the
         // default.
         p.Body->Target.emplace();
         p.Body->Target->ID = "nic-1";
         return outcome(c.network.PatchFloatingIpsID(p, a));
       },
       {"PATCH", "/v1/floating_ips/a%2Fb%20c", appJSON, appJSON, R"({"name":"fip-2","target":{"id":"nic-1"}})"},
       {succeeded<models::FloatingIP>(200, resource, "[PATCH /floating_ips/{id}][%d] patchFloatingIpsIdOK  %+v"),
        failed(400, "[PATCH /floating_ips/{id}][%d] patchFloatingIpsIdBadRequest  %+v"),
        failed(404, "[PATCH /floating_ips/{id}][%d] patchFloatingIpsIdNotFound  %+v"),
        failed(409, "[PATCH /floating_ips/{id}][%d] PatchFloatingIpsID default  %+v"),
        failed(201, "[PATCH /floating_ips/{id}][%d] PatchFloatingIpsID default  %+v")}},
      {"DeleteFloatingIpsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         DeleteFloatingIpsIDParams p;
         p.ID = "a/b c";
         return outcome(c.network.DeleteFloatingIpsID(p, a));
       },
       {"DELETE", "/v1/floating_ips/a%2Fb%20c", appJSON, appJSON, ""},
       {succeeded<models::Vortaerror>(204, "", "[DELETE /floating_ips/{id}][%d] deleteFloatingIpsIdNoContent  %+v"),
        failed(404, "[DELETE /floating_ips/{id}][%d] deleteFloatingIpsIdNotFound  %+v"),
        failed(200, "[DELETE /floating_ips/{id}][%d] DeleteFloatingIpsID default  %+v")}},
  };
  runWireCases(server, clients, cases);
}

// The security group calls and their rules, where both updates succeed with 201 instead of 200.
TEST_F(NetworkOperationsTest, SecurityGroupOperations) {
  std::vector<Case> cases = {
      {"GetSecurityGroups: every filter, each once",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetSecurityGroupsParams p;
         // A zero page size is still sent as limit=0: an unset optional is dropped, a zero is not.
         p.Limit = 0;
         p.ResourceGroupID = "rg-1";
         p.Start = "s";
         p.Tag = "t";
         p.VpcCrn = "crn:vpc";
         p.VpcID = "v-1";
         p.VpcName = "vpc";
         return outcome(c.network.GetSecurityGroups(p, a));
       },
       {"GET", "/v1/security_groups?limit=0&resource_group.id=rg-1&start=s&tag=t&vpc.crn=crn%3Avpc&vpc.id=v-1&vpc.name=vpc",
        appJSON, none, ""},
       {succeeded<models::GetSecurityGroupsOKBody>(200, R"({"limit":50,"security_groups":[{"id":"r-1"}]})",
                                                   "[GET /security_groups][%d] getSecurityGroupsOK  %+v"),
        failed(404, "[GET /security_groups][%d] GetSecurityGroups default  %+v"),
        failed(201, "[GET /security_groups][%d] GetSecurityGroups default  %+v")}},
      {"PostSecurityGroups: an empty Accept",
       [](const Clients& c, const AuthInfoWriter& a) {
         PostSecurityGroupsParams p;
         p.Body.emplace();
         p.Body->Name = "sg";
         p.Body->Vpc.emplace();
         p.Body->Vpc->ID = "v-1";
         return outcome(c.network.PostSecurityGroups(p, a));
       },
       {"POST", "/v1/security_groups", "", appJSON, R"({"name":"sg","vpc":{"id":"v-1"}})"},
       {succeeded<models::SecurityGroup>(201, resource, "[POST /security_groups][%d] postSecurityGroupsCreated  %+v"),
        failed(400, "[POST /security_groups][%d] postSecurityGroupsBadRequest  %+v"),
        failed(404, "[POST /security_groups][%d] PostSecurityGroups default  %+v"),
        failed(200, "[POST /security_groups][%d] PostSecurityGroups default  %+v")}},
      {"GetSecurityGroupsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetSecurityGroupsIDParams p;
         p.ID = "a/b c";
         return outcome(c.network.GetSecurityGroupsID(p, a));
       },
       {"GET", "/v1/security_groups/a%2Fb%20c", appJSON, none, ""},
       {succeeded<models::SecurityGroup>(200, resource, "[GET /security_groups/{id}][%d] getSecurityGroupsIdOK  %+v"),
        failed(404, "[GET /security_groups/{id}][%d] getSecurityGroupsIdNotFound  %+v"),
        failed(201, "[GET /security_groups/{id}][%d] GetSecurityGroupsID default  %+v")}},
      {"PatchSecurityGroupsID: answered 201, not 200",
       [](const Clients& c, const AuthInfoWriter& a) {
         // This update succeeds with 201 and prints patchSecurityGroupsIdCreated; a 200 goes to
         // the default record.
         PatchSecurityGroupsIDParams p;
         p.ID = "a/b c";
         p.Body.emplace();
         p.Body->Name = "sg-2";
         return outcome(c.network.PatchSecurityGroupsID(p, a));
       },
       {"PATCH", "/v1/security_groups/a%2Fb%20c", appJSON, appJSON, R"({"name":"sg-2"})"},
       {succeeded<models::SecurityGroup>(201, resource,
                                         "[PATCH /security_groups/{id}][%d] patchSecurityGroupsIdCreated  %+v"),
        failed(400, "[PATCH /security_groups/{id}][%d] patchSecurityGroupsIdBadRequest  %+v"),
        failed(200, "[PATCH /security_groups/{id}][%d] PatchSecurityGroupsID default  %+v"),
        failed(404, "[PATCH /security_groups/{id}][%d] PatchSecurityGroupsID default  %+v")}},
      {"DeleteSecurityGroupsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         DeleteSecurityGroupsIDParams p;
         p.ID = "a/b c";
         return outcome(c.network.DeleteSecurityGroupsID(p, a));
       },
       {"DELETE", "/v1/security_groups/a%2Fb%20c", appJSON, appJSON, ""},
       {succeeded<models::Vortaerror>(204, "", "[DELETE /security_groups/{id}][%d] deleteSecurityGroupsIdNoContent  %+v"),
        failed(404, "[DELETE /security_groups/{id}][%d] deleteSecurityGroupsIdNotFound  %+v"),
        failed(200, "[DELETE /security_groups/{id}][%d] DeleteSecurityGroupsID default  %+v")}},
      {"GetSecurityGroupsSecurityGroupIDRules: no paging, no 404 of its own",
       [](const Clients& c, const AuthInfoWriter& a) {
         // No page size is sent, and a 404 prints as the default record.
         GetSecurityGroupsSecurityGroupIDRulesParams p;
         p.SecurityGroupID = "g;1";
         return outcome(c.network.GetSecurityGroupsSecurityGroupIDRules(p, a));
       },
       {"GET", "/v1/security_groups/g%3B1/rules", appJSON, none, ""},
       {succeeded<models::GetSecurityGroupsSecurityGroupIDRulesOKBody>(
            200, R"({"rules":[{"id":"rule-1"}]})",
            "[GET /security_groups/{security_group_id}/rules][%d] getSecurityGroupsSecurityGroupIdRulesOK  %+v"),
        failed(404,
               "[GET /security_groups/{security_group_id}/rules][%d] GetSecurityGroupsSecurityGroupIDRules default  %+v"),
        failed(201,
               "[GET /security_groups/{security_group_id}/rules][%d] GetSecurityGroupsSecurityGroupIDRules default  %+v")}},
      {"PostSecurityGroupsSecurityGroupIDRules: an empty Accept",
       [](const Clients& c, const AuthInfoWriter& a) {
         PostSecurityGroupsSecurityGroupIDRulesParams p;
         p.SecurityGroupID = "g;1";
         p.Body.emplace();
         // The body lists port_max before port_min though PortMin is set first, so key order comes
         // from the model, not from the order of assignment.
         p.Body->Direction = "inbound";
         p.Body->Protocol = "tcp";
         p.Body->PortMin = 22;
         p.Body->PortMax = 22;
         return outcome(c.network.PostSecurityGroupsSecurityGroupIDRules(p, a));
       },
       {"POST", "/v1/security_groups/g%3B1/rules", "", appJSON,
        R"({"direction":"inbound","port_max":22,"port_min":22,"protocol":"tcp"})"},
       {succeeded<models::SecurityGroupRule>(
            201, rule,
            "[POST /security_groups/{security_group_id}/rules][%d] postSecurityGroupsSecurityGroupIdRulesCreated  %+v"),
        failed(400,
               "[POST /security_groups/{security_group_id}/rules][%d] postSecurityGroupsSecurityGroupIdRulesBadRequest  %+v"),
        failed(404,
               "[POST /security_groups/{security_group_id}/rules][%d] postSecurityGroupsSecurityGroupIdRulesNotFound  %+v"),
        failed(200,
               "[POST /security_groups/{security_group_id}/rules][%d] PostSecurityGroupsSecurityGroupIDRules default  %+v")}},
      {"GetSecurityGroupsSecurityGroupIDRulesID",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetSecurityGroupsSecurityGroupIDRulesIDParams p;
         p.SecurityGroupID = "g;1";
         p.ID = "a/b c";
         return outcome(c.network.GetSecurityGroupsSecurityGroupIDRulesID(p, a));
       },
       {"GET", "/v1/security_groups/g%3B1/rules/a%2Fb%20c", appJSON, none, ""},
       {succeeded<models::SecurityGroupRule>(
            200, rule,
            "[GET /security_groups/{security_group_id}/rules/{id}][%d] getSecurityGroupsSecurityGroupIdRulesIdOK  %+v"),
        failed(404,
               "[GET /security_groups/{security_group_id}/rules/{id}][%d] getSecurityGroupsSecurityGroupIdRulesIdNotFound  %+v"),
        failed(201,
               "[GET /security_groups/{security_group_id}/rules/{id}][%d] GetSecurityGroupsSecurityGroupIDRulesID default  %+v")}},
      {"PatchSecurityGroupsSecurityGroupIDRulesID: the rule body again; answered 201",
       [](const Clients& c, const AuthInfoWriter& a) {
         PatchSecurityGroupsSecurityGroupIDRulesIDParams p;
         p.SecurityGroupID = "g;1";
         p.ID = "a/b c";
         p.Body.emplace();
         // Remote is a nested object; CidrBlock goes out as cidr_block with its slash written as
         // is.
         p.Body->Remote.emplace();
         p.Body->Remote->CidrBlock = "10.0.0.0/8";
         return outcome(c.network.PatchSecurityGroupsSecurityGroupIDRulesID(p, a));
       },
       {"PATCH", "/v1/security_groups/g%3B1/rules/a%2Fb%20c", appJSON, appJSON, R"({"remote":{"cidr_block":"10.0.0.0/8"}})"},
       {succeeded<models::SecurityGroupRule>(
            201, rule,
            "[PATCH /security_groups/{security_group_id}/rules/{id}][%d] patchSecurityGroupsSecurityGroupIdRulesIdCreated  %+v"),
        failed(400,
               "[PATCH /security_groups/{security_group_id}/rules/{id}][%d] patchSecurityGroupsSecurityGroupIdRulesIdBadRequest  %+v"),
        failed(200,
               "[PATCH /security_groups/{security_group_id}/rules/{id}][%d] PatchSecurityGroupsSecurityGroupIDRulesID default  %+v")}},
      {"DeleteSecurityGroupsSecurityGroupIDRulesID: both identifiers in the name written Id",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Both identifiers are encoded as in the GET above, and the 204 again reads into
         // Vortaerror.
         DeleteSecurityGroupsSecurityGroupIDRulesIDParams p;
         p.SecurityGroupID = "g;1";
         p.ID = "a/b c";
         return outcome(c.network.DeleteSecurityGroupsSecurityGroupIDRulesID(p, a));
       },
       {"DELETE", "/v1/security_groups/g%3B1/rules/a%2Fb%20c", appJSON, appJSON, ""},
       {succeeded<models::Vortaerror>(
            204, "",
            "[DELETE /security_groups/{security_group_id}/rules/{id}][%d] deleteSecurityGroupsSecurityGroupIdRulesIdNoContent  %+v"),
        failed(404,
               "[DELETE /security_groups/{security_group_id}/rules/{id}][%d] deleteSecurityGroupsSecurityGroupIdRulesIdNotFound  %+v"),
        failed(200,
               "[DELETE /security_groups/{security_group_id}/rules/{id}][%d] DeleteSecurityGroupsSecurityGroupIDRulesID default  %+v")}},
  };
  runWireCases(server, clients, cases);
}

// The calls that list, add, read and remove the network interfaces of one security group.
TEST_F(NetworkOperationsTest, SecurityGroupMemberOperations) {
  std::vector<Case> cases = {
      {"GetSecurityGroupsSecurityGroupIDNetworkInterfaces: no paging, a 404 of its own",
       [](const Clients& c, const AuthInfoWriter& a) {
         // No paging here either, but this list has its own 404 record.
         GetSecurityGroupsSecurityGroupIDNetworkInterfacesParams p;
         p.SecurityGroupID = "g;1";
         return outcome(c.network.GetSecurityGroupsSecurityGroupIDNetworkInterfaces(p, a));
       },
       {"GET", "/v1/security_groups/g%3B1/network_interfaces", appJSON, none, ""},
       {succeeded<models::GetSecurityGroupsSecurityGroupIDNetworkInterfacesOKBody>(
            200, R"({"network_interfaces":[{"id":"nic-1"}]})",
            "[GET /security_groups/{security_group_id}/network_interfaces][%d] getSecurityGroupsSecurityGroupIdNetworkInterfacesOK  %+v"),
        failed(404,
               "[GET /security_groups/{security_group_id}/network_interfaces][%d] getSecurityGroupsSecurityGroupIdNetworkInterfacesNotFound  %+v"),
        failed(201,
               "[GET /security_groups/{security_group_id}/network_interfaces][%d] GetSecurityGroupsSecurityGroupIDNetworkInterfaces default  %+v")}},
      {"PutSecurityGroupsSecurityGroupIDNetworkInterfacesID: an add without a body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Adding an interface sends no body, only the two path values; the 201 answer decodes
         // into an InstanceNetworkInterface read from nic.
         PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams p;
         p.SecurityGroupID = "g;1";
         p.ID = "a/b c";
         return outcome(c.network.PutSecurityGroupsSecurityGroupIDNetworkInterfacesID(p, a));
       },
       {"PUT", "/v1/security_groups/g%3B1/network_interfaces/a%2Fb%20c", appJSON, appJSON, ""},
       {succeeded<models::InstanceNetworkInterface>(
            201, nic,
            "[PUT /security_groups/{security_group_id}/network_interfaces/{id}][%d] putSecurityGroupsSecurityGroupIdNetworkInterfacesIdCreated  %+v"),
        failed(400,
               "[PUT /security_groups/{security_group_id}/network_interfaces/{id}][%d] putSecurityGroupsSecurityGroupIdNetworkInterfacesIdBadRequest  %+v"),
        failed(404,
               "[PUT /security_groups/{security_group_id}/network_interfaces/{id}][%d] putSecurityGroupsSecurityGroupIdNetworkInterfacesIdNotFound  %+v"),
        failed(200,
               "[PUT /security_groups/{security_group_id}/network_interfaces/{id}][%d] PutSecurityGroupsSecurityGroupIDNetworkInterfacesID default  %+v")}},
      {"GetSecurityGroupsSecurityGroupIDNetworkInterfacesID",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams p;
         p.SecurityGroupID = "g;1";
         p.ID = "a/b c";
         return outcome(c.network.GetSecurityGroupsSecurityGroupIDNetworkInterfacesID(p, a));
       },
       {"GET", "/v1/security_groups/g%3B1/network_interfaces/a%2Fb%20c", appJSON, none, ""},
       {succeeded<models::InstanceNetworkInterface>(
            200, nic,
            "[GET /security_groups/{security_group_id}/network_interfaces/{id}][%d] getSecurityGroupsSecurityGroupIdNetworkInterfacesIdOK  %+v"),
        failed(404,
               "[GET /security_groups/{security_group_id}/network_interfaces/{id}][%d] getSecurityGroupsSecurityGroupIdNetworkInterfacesIdNotFound  %+v"),
        failed(201,
               "[GET /security_groups/{security_group_id}/network_interfaces/{id}][%d] GetSecurityGroupsSecurityGroupIDNetworkInterfacesID default  %+v")}},
      {"DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesID",
       [](const Clients& c, const AuthInfoWriter& a) {
         DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams p;
         p.SecurityGroupID = "g;1";
         p.ID = "a/b c";
         return outcome(c.network.DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesID(p, a));
       },
       {"DELETE", "/v1/security_groups/g%3B1/network_interfaces/a%2Fb%20c", appJSON, appJSON, ""},
       {succeeded<models::Vortaerror>(
            204, "",
            "[DELETE /security_groups/{security_group_id}/network_interfaces/{id}][%d] deleteSecurityGroupsSecurityGroupIdNetworkInterfacesIdNoContent  %+v"),
        failed(404,
               "[DELETE /security_groups/{security_group_id}/network_interfaces/{id}][%d] deleteSecurityGroupsSecurityGroupIdNetworkInterfacesIdNotFound  %+v"),
        failed(200,
               "[DELETE /security_groups/{security_group_id}/network_interfaces/{id}][%d] DeleteSecurityGroupsSecurityGroupIDNetworkInterfacesID default  %+v")}},
  };
  runWireCases(server, clients, cases);
}

// The network ACL calls and their rules, including a page size that is negative and a direction
// the client does not check.
TEST_F(NetworkOperationsTest, NetworkACLOperations) {
  std::vector<Case> cases = {
      {"GetNetworkAcls: every filter, a negative page size as signed text",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetNetworkAclsParams p;
         // A negative page size goes out as written, limit=-5, with no check in the client.
         p.Limit = -5;
         // The space in the resource group id becomes +, giving rg+1.
         p.ResourceGroupID = "rg 1";
         p.Start = "s";
         p.Tag = "t";
         return outcome(c.network.GetNetworkAcls(p, a));
       },
       {"GET", "/v1/network_acls?limit=-5&resource_group.id=rg+1&start=s&tag=t", appJSON, none, ""},
       {succeeded<models::GetNetworkAclsOKBody>(200, R"({"limit":50,"network_acls":[{"id":"r-1"}]})",
                                                "[GET /network_acls][%d] getNetworkAclsOK  %+v"),
        failed(404, "[GET /network_acls][%d] GetNetworkAcls default  %+v"),
        failed(201, "[GET /network_acls][%d] GetNetworkAcls default  %+v")}},
      {"GetNetworkAclsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetNetworkAclsIDParams p;
         p.ID = "a/b c";
         return outcome(c.network.GetNetworkAclsID(p, a));
       },
       {"GET", "/v1/network_acls/a%2Fb%20c", appJSON, none, ""},
       {succeeded<models::NetworkACL>(200, resource, "[GET /network_acls/{id}][%d] getNetworkAclsIdOK  %+v"),
        failed(404, "[GET /network_acls/{id}][%d] getNetworkAclsIdNotFound  %+v"),
        failed(201, "[GET /network_acls/{id}][%d] GetNetworkAclsID default  %+v")}},
      {"PostNetworkAcls: an empty Accept",
       [](const Clients& c, const AuthInfoWriter& a) {
         PostNetworkAclsParams p;
         p.Body.emplace();
         p.Body->Name = "acl";
         p.Body->SourceNetworkACL.emplace();
         p.Body->SourceNetworkACL->ID = "acl-0";
         return outcome(c.network.PostNetworkAcls(p, a));
       },
       {"POST", "/v1/network_acls", "", appJSON, R"({"name":"acl","source_network_acl":{"id":"acl-0"}})"},
       {succeeded<models::NetworkACL>(201, resource, "[POST /network_acls][%d] postNetworkAclsCreated  %+v"),
        failed(400, "[POST /network_acls][%d] postNetworkAclsBadRequest  %+v"),
        failed(500, "[POST /network_acls][%d] PostNetworkAcls default  %+v"),
        failed(200, "[POST /network_acls][%d] PostNetworkAcls default  %+v")}},
      {"PatchNetworkAclsID: no 404 of its own",
       [](const Clients& c, const AuthInfoWriter& a) {
         // 404 is not declared for this update and prints as the default record;
         // ErrorRecordsCarryTheDocumentAndTheStatus reads that default record back.
         PatchNetworkAclsIDParams p;
         p.ID = "a/b c";
         p.Body.emplace();
         p.Body->Name = "acl-2";
         return outcome(c.network.PatchNetworkAclsID(p, a));
       },
       {"PATCH", "/v1/network_acls/a%2Fb%20c", appJSON, appJSON, R"({"name":"acl-2"})"},
       {succeeded<models::NetworkACL>(200, resource, "[PATCH /network_acls/{id}][%d] patchNetworkAclsIdOK  %+v"),
        failed(400, "[PATCH /network_acls/{id}][%d] patchNetworkAclsIdBadRequest  %+v"),
        failed(404, "[PATCH /network_acls/{id}][%d] PatchNetworkAclsID default  %+v"),
        failed(201, "[PATCH /network_acls/{id}][%d] PatchNetworkAclsID default  %+v")}},
      {"DeleteNetworkAclsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         DeleteNetworkAclsIDParams p;
         p.ID = "a/b c";
         return outcome(c.network.DeleteNetworkAclsID(p, a));
       },
       {"DELETE", "/v1/network_acls/a%2Fb%20c", appJSON, appJSON, ""},
       {succeeded<models::Vortaerror>(204, "", "[DELETE /network_acls/{id}][%d] deleteNetworkAclsIdNoContent  %+v"),
        failed(404, "[DELETE /network_acls/{id}][%d] deleteNetworkAclsIdNotFound  %+v"),
        failed(200, "[DELETE /network_acls/{id}][%d] DeleteNetworkAclsID default  %+v")}},
      {"GetNetworkAclsNetworkACLIDRules: the direction as given, no 404 of its own",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetNetworkAclsNetworkACLIDRulesParams p;
         p.NetworkACLID = "n/1";
         // The direction goes out exactly as given, even a value like sideways; the empty start is
         // left out, and direction appears before limit in the query.
         p.Direction = "sideways";
         p.Start = "";
         return outcome(c.network.GetNetworkAclsNetworkACLIDRules(p, a));
       },
       {"GET", "/v1/network_acls/n%2F1/rules?direction=sideways&limit=50", appJSON, none, ""},
       {succeeded<models::GetNetworkAclsNetworkACLIDRulesOKBody>(
            200, R"({"limit":50,"rules":[{"id":"rule-1"}]})",
            "[GET /network_acls/{network_acl_id}/rules][%d] getNetworkAclsNetworkAclIdRulesOK  %+v"),
        failed(404, "[GET /network_acls/{network_acl_id}/rules][%d] GetNetworkAclsNetworkACLIDRules default  %+v"),
        failed(201, "[GET /network_acls/{network_acl_id}/rules][%d] GetNetworkAclsNetworkACLIDRules default  %+v")}},
      {"GetNetworkAclsNetworkACLIDRulesID",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetNetworkAclsNetworkACLIDRulesIDParams p;
         p.NetworkACLID = "n/1";
         p.ID = "a/b c";
         return outcome(c.network.GetNetworkAclsNetworkACLIDRulesID(p, a));
       },
       {"GET", "/v1/network_acls/n%2F1/rules/a%2Fb%20c", appJSON, none, ""},
       {succeeded<models::NetworkACLRule>(
            200, rule, "[GET /network_acls/{network_acl_id}/rules/{id}][%d] getNetworkAclsNetworkAclIdRulesIdOK  %+v"),
        failed(404,
               "[GET /network_acls/{network_acl_id}/rules/{id}][%d] getNetworkAclsNetworkAclIdRulesIdNotFound  %+v"),
        failed(201,
               "[GET /network_acls/{network_acl_id}/rules/{id}][%d] GetNetworkAclsNetworkACLIDRulesID default  %+v")}},
      {"PostNetworkAclsNetworkACLIDRules: an empty Accept",
       [](const Clients& c, const AuthInfoWriter& a) {
         PostNetworkAclsNetworkACLIDRulesParams p;
         p.NetworkACLID = "n/1";
         p.Body.emplace();
         p.Body->Action = "allow";
         p.Body->Direction = "ingress";
         // Type 8 and code 0 both go out; a zero code is written, not dropped, and the body keys
         // read action, code, direction, type.
         p.Body->Type = 8;
         p.Body->Code = 0;
         return outcome(c.network.PostNetworkAclsNetworkACLIDRules(p, a));
       },
       {"POST", "/v1/network_acls/n%2F1/rules", "", appJSON, R"({"action":"allow","code":0,"direction":"ingress","type":8})"},
       {succeeded<models::NetworkACLRule>(
            201, rule, "[POST /network_acls/{network_acl_id}/rules][%d] postNetworkAclsNetworkAclIdRulesCreated  %+v"),
        failed(400, "[POST /network_acls/{network_acl_id}/rules][%d] postNetworkAclsNetworkAclIdRulesBadRequest  %+v"),
        failed(404, "[POST /network_acls/{network_acl_id}/rules][%d] PostNetworkAclsNetworkACLIDRules default  %+v"),
        failed(200, "[POST /network_acls/{network_acl_id}/rules][%d] PostNetworkAclsNetworkACLIDRules default  %+v")}},
      {"PatchNetworkAclsNetworkACLIDRulesID: 400 and 404 of its own",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Unlike PatchNetworkAclsID this update has its own 400 and 404 records.
         PatchNetworkAclsNetworkACLIDRulesIDParams p;
         p.NetworkACLID = "n/1";
         p.ID = "a/b c";
         p.Body.emplace();
         p.Body->Name = "rule-2";
         return outcome(c.network.PatchNetworkAclsNetworkACLIDRulesID(p, a));
       },
       {"PATCH", "/v1/network_acls/n%2F1/rules/a%2Fb%20c", appJSON, appJSON, R"({"name":"rule-2"})"},
       {succeeded<models::NetworkACLRule>(
            200, rule, "[PATCH /network_acls/{network_acl_id}/rules/{id}][%d] patchNetworkAclsNetworkAclIdRulesIdOK  %+v"),
        failed(400,
               "[PATCH /network_acls/{network_acl_id}/rules/{id}][%d] patchNetworkAclsNetworkAclIdRulesIdBadRequest  %+v"),
        failed(404,
               "[PATCH /network_acls/{network_acl_id}/rules/{id}][%d] patchNetworkAclsNetworkAclIdRulesIdNotFound  %+v"),
        failed(201,
               "[PATCH /network_acls/{network_acl_id}/rules/{id}][%d] PatchNetworkAclsNetworkACLIDRulesID default  %+v")}},
      {"DeleteNetworkAclsNetworkACLIDRulesID",
       [](const Clients& c, const AuthInfoWriter& a) {
         DeleteNetworkAclsNetworkACLIDRulesIDParams p;
         p.NetworkACLID = "n/1";
         p.ID = "a/b c";
         return outcome(c.network.DeleteNetworkAclsNetworkACLIDRulesID(p, a));
       },
       {"DELETE", "/v1/network_acls/n%2F1/rules/a%2Fb%20c", appJSON, appJSON, ""},
       {succeeded<models::Vortaerror>(
            204, "",
            "[DELETE /network_acls/{network_acl_id}/rules/{id}][%d] deleteNetworkAclsNetworkAclIdRulesIdNoContent  %+v"),
        failed(404,
               "[DELETE /network_acls/{network_acl_id}/rules/{id}][%d] deleteNetworkAclsNetworkAclIdRulesIdNotFound  %+v"),
        failed(200,
               "[DELETE /network_acls/{network_acl_id}/rules/{id}][%d] DeleteNetworkAclsNetworkACLIDRulesID default  %+v")}},
  };
  runWireCases(server, clients, cases);
}

// Calls without a parameter record, and records with parameters left out.
TEST_F(NetworkOperationsTest, FreshRecordsAndAbsentParameters) {
  // These cases list no answers, so each states only the request its call must make.
  std::vector<Case> cases = {
      {"GetVpcs without a record sends only the page size",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.network.GetVpcs(std::nullopt, a)); },
       {"GET", "/v1/vpcs?limit=50", appJSON, none, ""}, {}},
      {"GetSubnets without a record",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.network.GetSubnets(std::nullopt, a)); },
       {"GET", "/v1/subnets?limit=50", appJSON, none, ""}, {}},
      {"GetPublicGateways without a record",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.network.GetPublicGateways(std::nullopt, a)); },
       {"GET", "/v1/public_gateways?limit=50", appJSON, none, ""}, {}},
      {"GetFloatingIps without a record",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.network.GetFloatingIps(std::nullopt, a)); },
       {"GET", "/v1/floating_ips?limit=50", appJSON, none, ""}, {}},
      {"GetSecurityGroups without a record",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.network.GetSecurityGroups(std::nullopt, a)); },
       {"GET", "/v1/security_groups?limit=50", appJSON, none, ""}, {}},
      {"GetNetworkAcls without a record",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.network.GetNetworkAcls(std::nullopt, a)); },
       {"GET", "/v1/network_acls?limit=50", appJSON, none, ""}, {}},
      {"GetNetworkAclsNetworkACLIDRules: a fresh record asks for 50 beside its path value",
       [](const Clients& c, const AuthInfoWriter& a) {
         // A freshly made record carries limit 50 even when only the path value is set.
         GetNetworkAclsNetworkACLIDRulesParams p;
         p.NetworkACLID = "acl-1";
         return outcome(c.network.GetNetworkAclsNetworkACLIDRules(p, a));
       },
       {"GET", "/v1/network_acls/acl-1/rules?limit=50", appJSON, none, ""}, {}},
      {"A list record without a page size and with empty filters sends no query",
       [](const Clients& c, const AuthInfoWriter& a) {
         GetFloatingIpsParams p;
         // Resetting the optional page size and leaving the filters empty drops the whole query,
         // question mark included.
         p.Limit.reset();
         p.ZoneName = "";
         p.Tag = "";
         return outcome(c.network.GetFloatingIps(p, a));
       },
       {"GET", "/v1/floating_ips", appJSON, none, ""}, {}},
      {"An update without a body sends none",
       [](const Clients& c, const AuthInfoWriter& a) {
         // No body is set: the PATCH still names JSON as its content type but sends an empty body.
         PatchPublicGatewaysIDParams p;
         p.ID = "pg-1";
         return outcome(c.network.PatchPublicGatewaysID(p, a));
       },
       {"PATCH", "/v1/public_gateways/pg-1", appJSON, appJSON, ""}, {}},
      {"A creation without a body sends none",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.network.PostNetworkAcls(std::nullopt, a)); },
       {"POST", "/v1/network_acls", "", appJSON, ""}, {}},
  };
  runWireCases(server, clients, cases);

  // An empty identifier would leave an empty segment: refused, nothing sent.
  server.clearRequests();
  // SecurityGroupID is left empty while ID is set: the empty first segment is refused and the
  // error names security_group_id.
  DeleteSecurityGroupsSecurityGroupIDRulesIDParams p;
  p.ID = "r-1";
  EXPECT_EQ(errorText(clients.network.DeleteSecurityGroupsSecurityGroupIDRulesID(p, testAuth()).second),
            "invalid value for path parameter \"security_group_id\": \"\" cannot name a resource");
  // clearRequests above emptied the list, so an empty list here shows this refused call sent
  // nothing.
  EXPECT_TRUE(server.requests().empty());
}

// How a failure can be read back: as the operation's own record and as the shared ErrorRecord with
// status and decoded document.
TEST_F(NetworkOperationsTest, ErrorRecordsCarryTheDocumentAndTheStatus) {
  // PatchNetworkAclsID declares no 404, so this answer becomes its default record.
  server.on("PATCH", "/v1/network_acls/acl-1", Reply{404, errorDocument});
  PatchNetworkAclsIDParams p;
  p.ID = "acl-1";
  auto [ok, err] = clients.network.PatchNetworkAclsID(p, testAuth());
  ASSERT_FALSE(ok);
  // The same error is read both as the operation's default record, whose Code() is the status, and
  // below as an ErrorRecord carrying the status and the decoded document.
  const auto* def = errorAs<PatchNetworkAclsIDDefault>(err);
  ASSERT_NE(def, nullptr) << errorText(err);
  EXPECT_EQ(def->Code(), 404);
  const auto* rec = errorAs<ErrorRecord>(err);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->statusCode(), 404);
  ASSERT_NE(rec->errorPayload(), nullptr);
  // t-1 is the trace held in errorDocument, which shows the failure body was decoded into the
  // payload.
  EXPECT_EQ(rec->errorPayload()->Trace, "t-1");

  // This rules update declares its own 404, so the answer becomes its NotFound record instead of
  // the default.
  server.on("PATCH", "/v1/network_acls/acl-1/rules/r-1", Reply{404, errorDocument});
  PatchNetworkAclsNetworkACLIDRulesIDParams rp;
  rp.NetworkACLID = "acl-1";
  rp.ID = "r-1";
  auto [rok, rerr] = clients.network.PatchNetworkAclsNetworkACLIDRulesID(rp, testAuth());
  ASSERT_FALSE(rok);
  const auto* nf = errorAs<PatchNetworkAclsNetworkACLIDRulesIDNotFound>(rerr);
  ASSERT_NE(nf, nullptr) << errorText(rerr);
  // On this declared record status() gives 404 while statusCode() yields a false value, unlike the
  // default record above, where statusCode() is 404.
  EXPECT_EQ(errorAs<ErrorRecord>(rerr)->status(), 404);
  EXPECT_FALSE(errorAs<ErrorRecord>(rerr)->statusCode());
}

// How a success can be read back: the decoded payload on the success record, for a single resource
// and for a list.
TEST_F(NetworkOperationsTest, SuccessRecordsHoldTheDecodedPayload) {
  // The nic body is answered with 201, this call's success status.
  server.on("PUT", "/v1/security_groups/sg-1/network_interfaces/nic-1", Reply{201, nic});
  PutSecurityGroupsSecurityGroupIDNetworkInterfacesIDParams p;
  p.SecurityGroupID = "sg-1";
  p.ID = "nic-1";
  auto [ok, err] = clients.network.PutSecurityGroupsSecurityGroupIDNetworkInterfacesID(p, testAuth());
  ASSERT_FALSE(err) << errorText(err);
  // ok and its Payload are both checked before any field is read through them.
  ASSERT_TRUE(ok && ok->Payload);
  EXPECT_EQ(ok->Payload->ID, "nic-1");
  EXPECT_EQ(ok->Payload->Name, "eth0");

  // Two VPCs, the second without a name; the count and the first name must come through decoding.
  server.on("GET", "/v1/vpcs", Reply{200, R"({"limit":50,"vpcs":[{"id":"v-1","name":"one"},{"id":"v-2"}]})"});
  auto [list, lerr] = clients.network.GetVpcs(std::nullopt, testAuth());
  ASSERT_FALSE(lerr) << errorText(lerr);
  ASSERT_EQ(list->Payload->Vpcs.size(), 2u);
  EXPECT_EQ(list->Payload->Vpcs[0]->Name, "one");
}

// A success status with a body that does not decode must still end as a failure.
TEST_F(NetworkOperationsTest, ABodyThatDoesNotDecodeIsTheFailure) {
  GetSubnetsIDParams p;
  p.ID = "s-1";
  // A 200, this call's success status, with a body that is not JSON.
  server.on("GET", "/v1/subnets/s-1", Reply{200, "<html>"});
  auto [ok, err] = clients.network.GetSubnetsID(p, testAuth());
  EXPECT_FALSE(ok);
  ASSERT_TRUE(err);
  // The failure is not an ErrorRecord: a body that fails to decode gives a different error and no
  // success record.
  EXPECT_EQ(errorAs<ErrorRecord>(err), nullptr) << errorText(err);
}

// HTTP carries no body with a 204, so what a 204 record does with one is
// shown on the answer as the reader gets it.
TEST(NoContentAnswers, ABodyOfA204) {
  // A 204 built in memory and passed straight to each operation's read with Runtime::decodeJSON,
  // so no request is made and the body reaches the reader as given.
  auto answer = [](std::string_view body) { return ClientResponse{204, nullptr, body}; };
  // An error document in a 204 is still success, and the record holds it.
  auto [ok, err] = DeleteFloatingIpsIDOp::read(answer(errorDocument), Runtime::decodeJSON);
  ASSERT_FALSE(err) << errorText(err);
  ASSERT_TRUE(ok && ok->Payload);
  // The text ends with errorDocumentFields, so the 204 record printed the document it decoded.
  EXPECT_EQ(ok->Error(), std::string("[DELETE /floating_ips/{id}][204] deleteFloatingIpsIdNoContent  ") +
                             errorDocumentFields);
  auto [rok, rerr] = DeleteNetworkAclsNetworkACLIDRulesIDOp::read(answer(errorDocument), Runtime::decodeJSON);
  ASSERT_FALSE(rerr) << errorText(rerr);
  // This rule delete's 204 payload holds the error document's fields too, its Trace being t-1.
  EXPECT_EQ(rok->Payload->Trace, "t-1");
  // A 204 read into the error document fails on a body that is not JSON...
  auto [dok, derr] = DeleteVpcsIDOp::read(answer("<html>"), Runtime::decodeJSON);
  // Decoding <html> fails, so there is no record and an error instead.
  EXPECT_FALSE(dok);
  EXPECT_TRUE(derr);
  // ...while the one declared without a body never reads it.
  auto [pok, perr] = DeleteVpcsVpcIDAddressPrefixesIDOp::read(answer("<html>"), Runtime::decodeJSON);
  EXPECT_FALSE(perr) << errorText(perr);
  ASSERT_TRUE(pok);
  // The text has no payload after the operation name, only one trailing space.
  EXPECT_EQ(pok->Error(), "[DELETE /vpcs/{vpc_id}/address_prefixes/{id}][204] deleteVpcsVpcIdAddressPrefixesIdNoContent ");
}

// Checks that a path value of .. is refused by the client before anything goes to the server.
TEST_F(NetworkOperationsTest, DotSegmentsAreRefusedBeforeSending) {
  GetSecurityGroupsSecurityGroupIDRulesIDParams p;
  // .. is refused and the error names the parameter; percent-encoding leaves dots as they are, so
  // the value would otherwise go out as a dot segment.
  p.SecurityGroupID = "..";
  p.ID = "r-1";
  auto [ok, err] = clients.network.GetSecurityGroupsSecurityGroupIDRulesID(p, testAuth());
  ASSERT_TRUE(err);
  EXPECT_EQ(errorText(err), "invalid value for path parameter \"security_group_id\": \"..\" cannot name a resource");
  // Each test has a new server, so an empty list needs no clearRequests to show nothing was sent.
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(NetworkOperationsTest, SetTransportSendsTheNextOperationElsewhere) {
  HttpsServer other;
  // other answers with resource, whose id is r-1.
  other.on("GET", "/v1/vpcs/v-1", Reply{200, resource});
  Client moved(runtimeFor(server));
  // Switched before the first call, so the request must reach other.
  moved.SetTransport(runtimeFor(other));
  GetVpcsIDParams p;
  p.ID = "v-1";
  auto [ok, err] = moved.GetVpcsID(p, testAuth());
  ASSERT_FALSE(err) << errorText(err);
  // r-1 rather than the v-1 asked for, so the payload comes from other's answer.
  EXPECT_EQ(ok->Payload->ID, "r-1");
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(other.requests().size(), 1u);
}

}  // namespace
}  // namespace strato::api::client::network
