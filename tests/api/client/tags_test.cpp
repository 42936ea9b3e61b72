// The tag operations of the network and storage resources on the wire:
// listing, testing, attaching and detaching one tag, for every resource kind.

#include <gtest/gtest.h>

#include "api/client/network/network_client.h"
#include "api/client/storage/storage_client.h"
#include "tests/api/client/wire_support.h"

namespace strato::api::client {
namespace {

using test::HttpsServer;
using test::Reply;
using namespace test::wire;

struct Clients {
  network::Client network;
  storage::Client storage;
};

using Call = std::function<Outcome(const Clients&, const AuthInfoWriter&)>;

// One call of an area client's method with a fixed parameter record.
template <class Area, class P, class R>
Call send(Area Clients::*area, R (Area::*method)(const std::optional<P>&, const AuthInfoWriter&) const, P params) {
  return [=](const Clients& c, const AuthInfoWriter& a) { return outcome(((c.*area).*method)(params, a)); };
}

// The values every row sends, each needing escaping as a path segment, and
// how they must look on the wire.
const std::string id = "a/b c";
const std::string idOnWire = "a%2Fb%20c";
const std::string tag = "env:prod;1";
const std::string tagOnWire = "env:prod%3B1";
const std::string volume = "v 1";
const std::string volumeOnWire = "v%201";

template <class P>
P ofResource() {
  P p;
  p.ID = id;
  return p;
}
template <class P>
P ofTag() {
  P p;
  p.ID = id;
  p.TagName = tag;
  return p;
}
template <class P>
P ofSnapshot() {
  P p = ofResource<P>();
  p.VolumeID = volume;
  return p;
}
template <class P>
P ofSnapshotTag() {
  P p = ofTag<P>();
  p.VolumeID = volume;
  return p;
}
network::GetSubnetsServerIDTagsParams ofSubnet() {
  network::GetSubnetsServerIDTagsParams p;
  p.ServerID = id;
  return p;
}

// One member of a family: its call, the operation's identifier, its path
// pattern and its name in the status texts, and the request target it must
// use.
struct Member {
  Call call;
  std::string operation;
  std::string pattern;
  std::string name;
  std::string target;
};

const std::string emptyDocument = "&{Errors:[] Trace:}";

std::vector<WireCase<Clients>> family(const std::string& method, const std::vector<Member>& members,
                                      const std::function<std::vector<Answer>(const Member&)>& answers) {
  std::vector<WireCase<Clients>> cases;
  for (const auto& m : members) {
    ExpectedRequest request{method, m.target, "application/json", std::nullopt, ""};
    if (method != "GET") request.contentType = "application/json";
    cases.push_back({m.operation, m.call, request, answers(m)});
  }
  return cases;
}

std::string text(const std::string& method, const Member& m, int status, const std::string& record) {
  return "[" + method + " " + m.pattern + "][" + std::to_string(status) + "] " + record;
}

class TagOperationsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { HttpsServer::trustTestCa(); }
  HttpsServer server;
  Clients clients{network::Client(runtimeFor(server)), storage::Client(runtimeFor(server))};
};

TEST_F(TagOperationsTest, ListingOnTheWire) {
  using N = network::Client;
  using S = storage::Client;
  std::vector<Member> members = {
      {send(&Clients::network, &N::GetFloatingIpsIDTags, ofResource<network::GetFloatingIpsIDTagsParams>()),
       "GetFloatingIpsIDTags", "/floating_ips/{id}/tags", "getFloatingIpsIdTags", "/v1/floating_ips/" + idOnWire + "/tags"},
      {send(&Clients::network, &N::GetNetworkAclsIDTags, ofResource<network::GetNetworkAclsIDTagsParams>()),
       "GetNetworkAclsIDTags", "/network_acls/{id}/tags", "getNetworkAclsIdTags", "/v1/network_acls/" + idOnWire + "/tags"},
      {send(&Clients::network, &N::GetPublicGatewaysIDTags, ofResource<network::GetPublicGatewaysIDTagsParams>()),
       "GetPublicGatewaysIDTags", "/public_gateways/{id}/tags", "getPublicGatewaysIdTags",
       "/v1/public_gateways/" + idOnWire + "/tags"},
      {send(&Clients::network, &N::GetSecurityGroupsIDTags, ofResource<network::GetSecurityGroupsIDTagsParams>()),
       "GetSecurityGroupsIDTags", "/security_groups/{id}/tags", "getSecurityGroupsIdTags",
       "/v1/security_groups/" + idOnWire + "/tags"},
      {send(&Clients::network, &N::GetSubnetsServerIDTags, ofSubnet()), "GetSubnetsServerIDTags",
       "/subnets/{server_id}/tags", "getSubnetsServerIdTags", "/v1/subnets/" + idOnWire + "/tags"},
      {send(&Clients::network, &N::GetVpcsIDTags, ofResource<network::GetVpcsIDTagsParams>()), "GetVpcsIDTags",
       "/vpcs/{id}/tags", "getVpcsIdTags", "/v1/vpcs/" + idOnWire + "/tags"},
      {send(&Clients::storage, &S::GetVolumesIDTags, ofResource<storage::GetVolumesIDTagsParams>()), "GetVolumesIDTags",
       "/volumes/{id}/tags", "getVolumesIdTags", "/v1/volumes/" + idOnWire + "/tags"},
      {send(&Clients::storage, &S::GetVolumesVolumeIDSnapshotsIDTags,
            ofSnapshot<storage::GetVolumesVolumeIDSnapshotsIDTagsParams>()),
       "GetVolumesVolumeIDSnapshotsIDTags", "/volumes/{volume_id}/snapshots/{id}/tags",
       "getVolumesVolumeIdSnapshotsIdTags", "/v1/volumes/" + volumeOnWire + "/snapshots/" + idOnWire + "/tags"},
  };
  runWireCases(server, clients, family("GET", members, [](const Member& m) {
                 return std::vector<Answer>{
                     {200, R"({"tags":["b","a"]})", true, text("GET", m, 200, m.name + "OK  &{Tags:[b a]}")},
                     {200, "", true, text("GET", m, 200, m.name + "OK  &{Tags:[]}")},
                     {404, errorDocument, false, text("GET", m, 404, m.name + "NotFound  ") + errorDocumentFields},
                     {204, "", false, text("GET", m, 204, m.operation + " default  ") + emptyDocument},
                 };
               }));
}

TEST_F(TagOperationsTest, TestingOnTheWire) {
  using N = network::Client;
  using S = storage::Client;
  std::vector<Member> members = {
      {send(&Clients::network, &N::GetFloatingIpsIDTagsTagName, ofTag<network::GetFloatingIpsIDTagsTagNameParams>()),
       "GetFloatingIpsIDTagsTagName", "/floating_ips/{id}/tags/{tag_name}", "getFloatingIpsIdTagsTagName",
       "/v1/floating_ips/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::GetNetworkAclsIDTagsTagName, ofTag<network::GetNetworkAclsIDTagsTagNameParams>()),
       "GetNetworkAclsIDTagsTagName", "/network_acls/{id}/tags/{tag_name}", "getNetworkAclsIdTagsTagName",
       "/v1/network_acls/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::GetPublicGatewaysIDTagsTagName,
            ofTag<network::GetPublicGatewaysIDTagsTagNameParams>()),
       "GetPublicGatewaysIDTagsTagName", "/public_gateways/{id}/tags/{tag_name}", "getPublicGatewaysIdTagsTagName",
       "/v1/public_gateways/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::GetSecurityGroupsIDTagsTagName,
            ofTag<network::GetSecurityGroupsIDTagsTagNameParams>()),
       "GetSecurityGroupsIDTagsTagName", "/security_groups/{id}/tags/{tag_name}", "getSecurityGroupsIdTagsTagName",
       "/v1/security_groups/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::GetSubnetsIDTagsTagName, ofTag<network::GetSubnetsIDTagsTagNameParams>()),
       "GetSubnetsIDTagsTagName", "/subnets/{id}/tags/{tag_name}", "getSubnetsIdTagsTagName",
       "/v1/subnets/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::GetVpcsIDTagsTagName, ofTag<network::GetVpcsIDTagsTagNameParams>()),
       "GetVpcsIDTagsTagName", "/vpcs/{id}/tags/{tag_name}", "getVpcsIdTagsTagName",
       "/v1/vpcs/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::storage, &S::GetVolumesIDTagsTagName, ofTag<storage::GetVolumesIDTagsTagNameParams>()),
       "GetVolumesIDTagsTagName", "/volumes/{id}/tags/{tag_name}", "getVolumesIdTagsTagName",
       "/v1/volumes/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::storage, &S::GetVolumesVolumeIDSnapshotsIDTagsTagName,
            ofSnapshotTag<storage::GetVolumesVolumeIDSnapshotsIDTagsTagNameParams>()),
       "GetVolumesVolumeIDSnapshotsIDTagsTagName", "/volumes/{volume_id}/snapshots/{id}/tags/{tag_name}",
       "getVolumesVolumeIdSnapshotsIdTagsTagName",
       "/v1/volumes/" + volumeOnWire + "/snapshots/" + idOnWire + "/tags/" + tagOnWire},
  };
  runWireCases(server, clients, family("GET", members, [](const Member& m) {
                 return std::vector<Answer>{
                     {204, "", true, text("GET", m, 204, m.name + "NoContent  ") + emptyDocument},
                     {404, errorDocument, false, text("GET", m, 404, m.name + "NotFound  ") + errorDocumentFields},
                     {200, "", false, text("GET", m, 200, m.operation + " default  ") + emptyDocument},
                     {500, errorDocument, false, text("GET", m, 500, m.operation + " default  ") + errorDocumentFields},
                 };
               }));
}

TEST_F(TagOperationsTest, AttachingOnTheWire) {
  using N = network::Client;
  using S = storage::Client;
  std::vector<Member> members = {
      {send(&Clients::network, &N::PutFloatingIpsIDTagsTagName, ofTag<network::PutFloatingIpsIDTagsTagNameParams>()),
       "PutFloatingIpsIDTagsTagName", "/floating_ips/{id}/tags/{tag_name}", "putFloatingIpsIdTagsTagName",
       "/v1/floating_ips/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::PutNetworkAclsIDTagsTagName, ofTag<network::PutNetworkAclsIDTagsTagNameParams>()),
       "PutNetworkAclsIDTagsTagName", "/network_acls/{id}/tags/{tag_name}", "putNetworkAclsIdTagsTagName",
       "/v1/network_acls/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::PutPublicGatewaysIDTagsTagName,
            ofTag<network::PutPublicGatewaysIDTagsTagNameParams>()),
       "PutPublicGatewaysIDTagsTagName", "/public_gateways/{id}/tags/{tag_name}", "putPublicGatewaysIdTagsTagName",
       "/v1/public_gateways/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::PutSecurityGroupsIDTagsTagName,
            ofTag<network::PutSecurityGroupsIDTagsTagNameParams>()),
       "PutSecurityGroupsIDTagsTagName", "/security_groups/{id}/tags/{tag_name}", "putSecurityGroupsIdTagsTagName",
       "/v1/security_groups/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::PutSubnetsIDTagsTagName, ofTag<network::PutSubnetsIDTagsTagNameParams>()),
       "PutSubnetsIDTagsTagName", "/subnets/{id}/tags/{tag_name}", "putSubnetsIdTagsTagName",
       "/v1/subnets/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::PutVpcsIDTagsTagName, ofTag<network::PutVpcsIDTagsTagNameParams>()),
       "PutVpcsIDTagsTagName", "/vpcs/{id}/tags/{tag_name}", "putVpcsIdTagsTagName",
       "/v1/vpcs/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::storage, &S::PutVolumesIDTagsTagName, ofTag<storage::PutVolumesIDTagsTagNameParams>()),
       "PutVolumesIDTagsTagName", "/volumes/{id}/tags/{tag_name}", "putVolumesIdTagsTagName",
       "/v1/volumes/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::storage, &S::PutVolumesVolumeIDSnapshotsIDTagsTagName,
            ofSnapshotTag<storage::PutVolumesVolumeIDSnapshotsIDTagsTagNameParams>()),
       "PutVolumesVolumeIDSnapshotsIDTagsTagName", "/volumes/{volume_id}/snapshots/{id}/tags/{tag_name}",
       "putVolumesVolumeIdSnapshotsIdTagsTagName",
       "/v1/volumes/" + volumeOnWire + "/snapshots/" + idOnWire + "/tags/" + tagOnWire},
  };
  runWireCases(server, clients, family("PUT", members, [](const Member& m) {
                 return std::vector<Answer>{
                     {204, "", true, text("PUT", m, 204, m.name + "NoContent  ") + emptyDocument},
                     {400, "", false, text("PUT", m, 400, m.name + "BadRequest  ") + emptyDocument},
                     {404, errorDocument, false, text("PUT", m, 404, m.name + "NotFound  ") + errorDocumentFields},
                     {201, "", false, text("PUT", m, 201, m.operation + " default  ") + emptyDocument},
                 };
               }));
}

TEST_F(TagOperationsTest, DetachingOnTheWire) {
  using N = network::Client;
  using S = storage::Client;
  std::vector<Member> members = {
      {send(&Clients::network, &N::DeleteFloatingIpsIDTagsTagName,
            ofTag<network::DeleteFloatingIpsIDTagsTagNameParams>()),
       "DeleteFloatingIpsIDTagsTagName", "/floating_ips/{id}/tags/{tag_name}", "deleteFloatingIpsIdTagsTagName",
       "/v1/floating_ips/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::DeleteNetworkAclsIDTagsTagName,
            ofTag<network::DeleteNetworkAclsIDTagsTagNameParams>()),
       "DeleteNetworkAclsIDTagsTagName", "/network_acls/{id}/tags/{tag_name}", "deleteNetworkAclsIdTagsTagName",
       "/v1/network_acls/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::DeletePublicGatewaysIDTagsTagName,
            ofTag<network::DeletePublicGatewaysIDTagsTagNameParams>()),
       "DeletePublicGatewaysIDTagsTagName", "/public_gateways/{id}/tags/{tag_name}",
       "deletePublicGatewaysIdTagsTagName", "/v1/public_gateways/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::DeleteSecurityGroupsIDTagsTagName,
            ofTag<network::DeleteSecurityGroupsIDTagsTagNameParams>()),
       "DeleteSecurityGroupsIDTagsTagName", "/security_groups/{id}/tags/{tag_name}",
       "deleteSecurityGroupsIdTagsTagName", "/v1/security_groups/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::DeleteSubnetsIDTagsTagName, ofTag<network::DeleteSubnetsIDTagsTagNameParams>()),
       "DeleteSubnetsIDTagsTagName", "/subnets/{id}/tags/{tag_name}", "deleteSubnetsIdTagsTagName",
       "/v1/subnets/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::network, &N::DeleteVpcsIDTagsTagName, ofTag<network::DeleteVpcsIDTagsTagNameParams>()),
       "DeleteVpcsIDTagsTagName", "/vpcs/{id}/tags/{tag_name}", "deleteVpcsIdTagsTagName",
       "/v1/vpcs/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::storage, &S::DeleteVolumesIDTagsTagName, ofTag<storage::DeleteVolumesIDTagsTagNameParams>()),
       "DeleteVolumesIDTagsTagName", "/volumes/{id}/tags/{tag_name}", "deleteVolumesIdTagsTagName",
       "/v1/volumes/" + idOnWire + "/tags/" + tagOnWire},
      {send(&Clients::storage, &S::DeleteVolumesVolumeIDSnapshotsIDTagsTagName,
            ofSnapshotTag<storage::DeleteVolumesVolumeIDSnapshotsIDTagsTagNameParams>()),
       "DeleteVolumesVolumeIDSnapshotsIDTagsTagName", "/volumes/{volume_id}/snapshots/{id}/tags/{tag_name}",
       "deleteVolumesVolumeIdSnapshotsIdTagsTagName",
       "/v1/volumes/" + volumeOnWire + "/snapshots/" + idOnWire + "/tags/" + tagOnWire},
  };
  runWireCases(server, clients, family("DELETE", members, [](const Member& m) {
                 return std::vector<Answer>{
                     {204, "", true, text("DELETE", m, 204, m.name + "NoContent  ") + emptyDocument},
                     {404, errorDocument, false, text("DELETE", m, 404, m.name + "NotFound  ") + errorDocumentFields},
                     {200, "", false, text("DELETE", m, 200, m.operation + " default  ") + emptyDocument},
                 };
               }));
}

TEST_F(TagOperationsTest, ATagTestAnsweredOKIsTheDefaultRecord) {
  server.on("GET", "/v1/vpcs/vpc-1/tags/env", Reply{200, R"({"tags":["env"]})"});
  network::GetVpcsIDTagsTagNameParams p;
  p.ID = "vpc-1";
  p.TagName = "env";
  auto [present, err] = clients.network.GetVpcsIDTagsTagName(p, testAuth());
  EXPECT_FALSE(present);
  const auto* def = errorAs<network::GetVpcsIDTagsTagNameDefault>(err);
  ASSERT_NE(def, nullptr) << errorText(err);
  EXPECT_EQ(def->_statusCode, 200);
  EXPECT_EQ(def->Code(), 200);
  EXPECT_EQ(errorAs<ErrorRecord>(err)->statusCode(), 200);
}

TEST_F(TagOperationsTest, TheSuccessRecordsCarryTheirPayloads) {
  // The tag list, in the answer's order.
  server.on("GET", "/v1/subnets/sn-1/tags", Reply{200, R"({"tags":["z","a","m"]})"});
  network::GetSubnetsServerIDTagsParams list;
  list.ServerID = "sn-1";
  auto [tags, err] = clients.network.GetSubnetsServerIDTags(list, testAuth());
  ASSERT_FALSE(err) << errorText(err);
  ASSERT_TRUE(tags && tags->Payload);
  EXPECT_EQ(tags->Payload->Tags, (std::vector<std::string>{"z", "a", "m"}));

  // A 204 record reads its body as an error document and is still success.
  ClientResponse answer{204, nullptr, errorDocument};
  auto [record, failure] = network::PutVpcsIDTagsTagNameOp::read(answer, &Runtime::decodeJSON);
  ASSERT_FALSE(failure) << errorText(failure);
  ASSERT_TRUE(record && record->Payload);
  EXPECT_EQ(record->Payload->Trace, "t-1");
  EXPECT_EQ(record->Error(),
            std::string("[PUT /vpcs/{id}/tags/{tag_name}][204] putVpcsIdTagsTagNameNoContent  ") + errorDocumentFields);
}

TEST_F(TagOperationsTest, WithoutAParameterRecordThePathHolesStayEmpty) {
  server.on("PUT", "/v1/volumes//snapshots//tags/", Reply{204, ""});
  auto [ok, err] = clients.storage.PutVolumesVolumeIDSnapshotsIDTagsTagName(std::nullopt, testAuth());
  EXPECT_FALSE(err) << errorText(err);
  EXPECT_EQ(server.lastRequest().target, "/v1/volumes//snapshots//tags/");
}

TEST_F(TagOperationsTest, DotSegmentsAreRefusedBeforeSending) {
  network::DeleteSubnetsIDTagsTagNameParams p;
  p.ID = "sn-1";
  p.TagName = "..";
  EXPECT_EQ(errorText(clients.network.DeleteSubnetsIDTagsTagName(p, testAuth()).second),
            "invalid value for path parameter \"tag_name\": \"..\" cannot name a resource");
  // The snapshot's holes are checked in the order id, tag_name, volume_id.
  storage::DeleteVolumesVolumeIDSnapshotsIDTagsTagNameParams s;
  s.ID = ".";
  s.TagName = "..";
  s.VolumeID = ".";
  EXPECT_EQ(errorText(clients.storage.DeleteVolumesVolumeIDSnapshotsIDTagsTagName(s, testAuth()).second),
            "invalid value for path parameter \"id\": \".\" cannot name a resource");
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace strato::api::client
