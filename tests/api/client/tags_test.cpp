// The tag operations of the network and storage resources on the wire:
// listing, testing, attaching and detaching one tag, for every resource kind.

#include <gtest/gtest.h>

#include "api/client/network/network_client.h"
#include "api/client/storage/storage_client.h"
#include "tests/api/client/wire_support.h"

namespace strato::api::client {
namespace {

using test::Reply;
using namespace test::wire;

// Both area clients of one fixture; `send` picks one of them through a member pointer, so every
// row's call has the same signature whichever area it uses.
struct Clients {
  network::Client network;
  storage::Client storage;
};

using Call = std::function<Outcome(const Clients&, const AuthInfoWriter&)>;

// One call of an area client's method with a fixed parameter record.
template <class Area, class P, class R>
Call send(Area Clients::*area, R (Area::*method)(const std::optional<P>&, const AuthInfoWriter&) const, P params) {
  // The closure holds its own copy of `params` and converts it to the optional record on each
  // call. This lets `runWireCases` replay one row once per answer, and `outcome` turns the
  // returned pair into text.
  return [=](const Clients& c, const AuthInfoWriter& a) { return outcome(((c.*area).*method)(params, a)); };
}

// The values every row sends, each needing escaping as a path segment, and
// how they must look on the wire.
const std::string id = "a/b c";
// The slash must become %2F and the space %20; a raw slash in the target would split the id into
// two path segments.
const std::string idOnWire = "a%2Fb%20c";
const std::string tag = "env:prod;1";
// Only the semicolon is escaped here; the colon stays as it is inside a path segment.
const std::string tagOnWire = "env:prod%3B1";
const std::string volume = "v 1";
const std::string volumeOnWire = "v%201";

// Fills only `ID`, the hole of every list path except the subnet's, which names it `ServerID` and
// so has its own builder below.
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
// The snapshot records add `VolumeID` on top of the plain ones, which is why their targets carry
// `volumeOnWire` ahead of `idOnWire`.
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

// One resource kind: its four calls, and for each family the operation's
// identifier, path pattern and name in the status texts, and the request
// target the call must use.
struct Kind {
  Call list, test, attach, detach;
  std::string listOperation;  // "GetVpcsIDTags"
  std::string listPattern;    // "/vpcs/{id}/tags"
  std::string listName;       // "getVpcsIdTags"
  // The full expected target, including the `/v1` base that `runtimeFor` gives and the escaped
  // segments, e.g. "/v1/vpcs/a%2Fb%20c/tags".
  std::string listTarget;
  std::string tagOperation;  // "VpcsIDTagsTagName", after "Get", "Put" or "Delete"
  std::string tagPattern;    // "/vpcs/{id}/tags/{tag_name}"
  std::string tagName;       // "VpcsIdTagsTagName", after "get", "put" or "delete"
  std::string tagTarget;
};

// Builds eight kinds: six network kinds, then volumes and snapshots. Each row is
// aggregate-initialised, so its values must follow `Kind`'s member order exactly. A fresh vector
// is made on every call; `family` calls this once per test.
std::vector<Kind> kinds() {
  using N = network::Client;
  using S = storage::Client;
  const auto net = &Clients::network;
  const auto sto = &Clients::storage;
  // Shared by every single-tag target: "/tags/env:prod%3B1".
  const std::string tagSuffix = "/tags/" + tagOnWire;
  return {
      {send(net, &N::GetFloatingIpsIDTags<>, ofResource<network::GetFloatingIpsIDTagsParams>()),
       send(net, &N::GetFloatingIpsIDTagsTagName<>, ofTag<network::GetFloatingIpsIDTagsTagNameParams>()),
       send(net, &N::PutFloatingIpsIDTagsTagName<>, ofTag<network::PutFloatingIpsIDTagsTagNameParams>()),
       send(net, &N::DeleteFloatingIpsIDTagsTagName<>, ofTag<network::DeleteFloatingIpsIDTagsTagNameParams>()),
       "GetFloatingIpsIDTags", "/floating_ips/{id}/tags", "getFloatingIpsIdTags", "/v1/floating_ips/" + idOnWire + "/tags",
       "FloatingIpsIDTagsTagName", "/floating_ips/{id}/tags/{tag_name}", "FloatingIpsIdTagsTagName",
       "/v1/floating_ips/" + idOnWire + tagSuffix},
      {send(net, &N::GetNetworkAclsIDTags<>, ofResource<network::GetNetworkAclsIDTagsParams>()),
       send(net, &N::GetNetworkAclsIDTagsTagName<>, ofTag<network::GetNetworkAclsIDTagsTagNameParams>()),
       send(net, &N::PutNetworkAclsIDTagsTagName<>, ofTag<network::PutNetworkAclsIDTagsTagNameParams>()),
       send(net, &N::DeleteNetworkAclsIDTagsTagName<>, ofTag<network::DeleteNetworkAclsIDTagsTagNameParams>()),
       "GetNetworkAclsIDTags", "/network_acls/{id}/tags", "getNetworkAclsIdTags", "/v1/network_acls/" + idOnWire + "/tags",
       "NetworkAclsIDTagsTagName", "/network_acls/{id}/tags/{tag_name}", "NetworkAclsIdTagsTagName",
       "/v1/network_acls/" + idOnWire + tagSuffix},
      {send(net, &N::GetPublicGatewaysIDTags<>, ofResource<network::GetPublicGatewaysIDTagsParams>()),
       send(net, &N::GetPublicGatewaysIDTagsTagName<>, ofTag<network::GetPublicGatewaysIDTagsTagNameParams>()),
       send(net, &N::PutPublicGatewaysIDTagsTagName<>, ofTag<network::PutPublicGatewaysIDTagsTagNameParams>()),
       send(net, &N::DeletePublicGatewaysIDTagsTagName<>, ofTag<network::DeletePublicGatewaysIDTagsTagNameParams>()),
       "GetPublicGatewaysIDTags", "/public_gateways/{id}/tags", "getPublicGatewaysIdTags",
       "/v1/public_gateways/" + idOnWire + "/tags", "PublicGatewaysIDTagsTagName",
       "/public_gateways/{id}/tags/{tag_name}", "PublicGatewaysIdTagsTagName",
       "/v1/public_gateways/" + idOnWire + tagSuffix},
      {send(net, &N::GetSecurityGroupsIDTags<>, ofResource<network::GetSecurityGroupsIDTagsParams>()),
       send(net, &N::GetSecurityGroupsIDTagsTagName<>, ofTag<network::GetSecurityGroupsIDTagsTagNameParams>()),
       send(net, &N::PutSecurityGroupsIDTagsTagName<>, ofTag<network::PutSecurityGroupsIDTagsTagNameParams>()),
       send(net, &N::DeleteSecurityGroupsIDTagsTagName<>, ofTag<network::DeleteSecurityGroupsIDTagsTagNameParams>()),
       "GetSecurityGroupsIDTags", "/security_groups/{id}/tags", "getSecurityGroupsIdTags",
       "/v1/security_groups/" + idOnWire + "/tags", "SecurityGroupsIDTagsTagName",
       "/security_groups/{id}/tags/{tag_name}", "SecurityGroupsIdTagsTagName",
       "/v1/security_groups/" + idOnWire + tagSuffix},
      // The subnet's collection names its hole "server_id"; its single tags "id".
      {send(net, &N::GetSubnetsServerIDTags<>, ofSubnet()),
       send(net, &N::GetSubnetsIDTagsTagName<>, ofTag<network::GetSubnetsIDTagsTagNameParams>()),
       send(net, &N::PutSubnetsIDTagsTagName<>, ofTag<network::PutSubnetsIDTagsTagNameParams>()),
       send(net, &N::DeleteSubnetsIDTagsTagName<>, ofTag<network::DeleteSubnetsIDTagsTagNameParams>()),
       "GetSubnetsServerIDTags", "/subnets/{server_id}/tags", "getSubnetsServerIdTags",
       "/v1/subnets/" + idOnWire + "/tags", "SubnetsIDTagsTagName", "/subnets/{id}/tags/{tag_name}",
       "SubnetsIdTagsTagName", "/v1/subnets/" + idOnWire + tagSuffix},
      {send(net, &N::GetVpcsIDTags<>, ofResource<network::GetVpcsIDTagsParams>()),
       send(net, &N::GetVpcsIDTagsTagName<>, ofTag<network::GetVpcsIDTagsTagNameParams>()),
       send(net, &N::PutVpcsIDTagsTagName<>, ofTag<network::PutVpcsIDTagsTagNameParams>()),
       send(net, &N::DeleteVpcsIDTagsTagName<>, ofTag<network::DeleteVpcsIDTagsTagNameParams>()), "GetVpcsIDTags",
       "/vpcs/{id}/tags", "getVpcsIdTags", "/v1/vpcs/" + idOnWire + "/tags", "VpcsIDTagsTagName",
       "/vpcs/{id}/tags/{tag_name}", "VpcsIdTagsTagName", "/v1/vpcs/" + idOnWire + tagSuffix},
      {send(sto, &S::GetVolumesIDTags<>, ofResource<storage::GetVolumesIDTagsParams>()),
       send(sto, &S::GetVolumesIDTagsTagName<>, ofTag<storage::GetVolumesIDTagsTagNameParams>()),
       send(sto, &S::PutVolumesIDTagsTagName<>, ofTag<storage::PutVolumesIDTagsTagNameParams>()),
       send(sto, &S::DeleteVolumesIDTagsTagName<>, ofTag<storage::DeleteVolumesIDTagsTagNameParams>()),
       "GetVolumesIDTags", "/volumes/{id}/tags", "getVolumesIdTags", "/v1/volumes/" + idOnWire + "/tags",
       "VolumesIDTagsTagName", "/volumes/{id}/tags/{tag_name}", "VolumesIdTagsTagName",
       "/v1/volumes/" + idOnWire + tagSuffix},
      {send(sto, &S::GetVolumesVolumeIDSnapshotsIDTags<>, ofSnapshot<storage::GetVolumesVolumeIDSnapshotsIDTagsParams>()),
       send(sto, &S::GetVolumesVolumeIDSnapshotsIDTagsTagName<>,
            ofSnapshotTag<storage::GetVolumesVolumeIDSnapshotsIDTagsTagNameParams>()),
       send(sto, &S::PutVolumesVolumeIDSnapshotsIDTagsTagName<>,
            ofSnapshotTag<storage::PutVolumesVolumeIDSnapshotsIDTagsTagNameParams>()),
       send(sto, &S::DeleteVolumesVolumeIDSnapshotsIDTagsTagName<>,
            ofSnapshotTag<storage::DeleteVolumesVolumeIDSnapshotsIDTagsTagNameParams>()),
       "GetVolumesVolumeIDSnapshotsIDTags", "/volumes/{volume_id}/snapshots/{id}/tags",
       "getVolumesVolumeIdSnapshotsIdTags", "/v1/volumes/" + volumeOnWire + "/snapshots/" + idOnWire + "/tags",
       "VolumesVolumeIDSnapshotsIDTagsTagName", "/volumes/{volume_id}/snapshots/{id}/tags/{tag_name}",
       "VolumesVolumeIdSnapshotsIdTagsTagName", "/v1/volumes/" + volumeOnWire + "/snapshots/" + idOnWire + tagSuffix},
  };
}

// The printed form of an error document with no errors and no trace. It is the text a record shows
// when the answer had no body to decode.
const std::string emptyDocument = "&{Errors:[] Trace:}";

// What one family's call of a kind is: its call, identifier, pattern, name
// in the status texts and target.
struct Member {
  Call call;
  std::string operation;
  std::string pattern;
  // The lower-camel head of the record's text; a status word follows it, e.g. "getVpcsIdTags" +
  // "OK".
  std::string name;
  std::string target;
};

// The wire cases of one family over every kind: `member` picks the family's
// values of a kind, `answers` gives the answers to play and what they give.
std::vector<WireCase<Clients>> family(const std::string& method, const std::function<Member(const Kind&)>& member,
                                      const std::function<std::vector<Answer>(const Member&)>& answers) {
  std::vector<WireCase<Clients>> cases;
  for (const auto& k : kinds()) {
    Member m = member(k);
    // Every request must send Accept application/json and an empty body. A GET sends no
    // Content-Type at all.
    ExpectedRequest request{method, m.target, "application/json", std::nullopt, ""};
    // Even with an empty body, PUT and DELETE must send Content-Type application/json.
    if (method != "GET") request.contentType = "application/json";
    // The operation identifier becomes the row's name, which `runWireCases` shows through
    // SCOPED_TRACE when a check fails.
    cases.push_back({m.operation, m.call, request, answers(m)});
  }
  return cases;
}

// A single-tag member of a kind: `verb` is "Get", "Put" or "Delete".
std::function<Member(const Kind&)> tagMember(const std::string& verb, Call Kind::*call) {
  // The first letter is lowered by ASCII arithmetic, so `verb` must be non-empty and start with
  // A–Z; "Delete" gives "delete".
  std::string lower = verb;
  lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
  return [=](const Kind& k) {
    // `k.*call` selects the test, attach or detach call. For a VPC and "Put", the operation is
    // "PutVpcsIDTagsTagName" and the name is "putVpcsIdTagsTagName".
    return Member{k.*call, verb + k.tagOperation, k.tagPattern, lower + k.tagName, k.tagTarget};
  };
}

// E.g. GET, the VPC list, 404 and "getVpcsIdTagsNotFound  " give "[GET /vpcs/{id}/tags][404]
// getVpcsIdTagsNotFound  ". The double space comes from `record`, not from here.
std::string text(const std::string& method, const Member& m, int status, const std::string& record) {
  return "[" + method + " " + m.pattern + "][" + std::to_string(status) + "] " + record;
}

class TagOperationsTest : public ServerTest {
 protected:
  // `server` belongs to the base fixture and is built before this member, so `runtimeFor` can read
  // its host and port. Each client gets its own runtime.
  Clients clients{network::Client(runtimeFor(server)), storage::Client(runtimeFor(server))};
};

TEST_F(TagOperationsTest, ListingOnTheWire) {
  // Lists use the `list*` values directly; only the single-tag families go through `tagMember`.
  auto member = [](const Kind& k) { return Member{k.list, k.listOperation, k.listPattern, k.listName, k.listTarget}; };
  runWireCases(server, clients, family("GET", member, [](const Member& m) {
                 // The tags keep the answer's order ([b a]), and an empty 200 body gives an empty
                 // list. 404 is a declared failure, while 204 falls to the default record, named
                 // by the capitalised operation and " default".
                 return std::vector<Answer>{
                     {200, R"({"tags":["b","a"]})", true, text("GET", m, 200, m.name + "OK  &{Tags:[b a]}")},
                     {200, "", true, text("GET", m, 200, m.name + "OK  &{Tags:[]}")},
                     {404, errorDocument, false, text("GET", m, 404, m.name + "NotFound  ") + errorDocumentFields},
                     {204, "", false, text("GET", m, 204, m.operation + " default  ") + emptyDocument},
                 };
               }));
}

TEST_F(TagOperationsTest, TestingOnTheWire) {
  // Only 204 counts as success for a tag test. Both 200 and 500 go to the default record, with an
  // empty or a filled document.
  runWireCases(server, clients, family("GET", tagMember("Get", &Kind::test), [](const Member& m) {
                 return std::vector<Answer>{
                     {204, "", true, text("GET", m, 204, m.name + "NoContent  ") + emptyDocument},
                     {404, errorDocument, false, text("GET", m, 404, m.name + "NotFound  ") + errorDocumentFields},
                     {200, "", false, text("GET", m, 200, m.operation + " default  ") + emptyDocument},
                     {500, errorDocument, false, text("GET", m, 500, m.operation + " default  ") + errorDocumentFields},
                 };
               }));
}

TEST_F(TagOperationsTest, AttachingOnTheWire) {
  // A 400 with no body gives the declared BadRequest record with an empty document. A 201 is
  // undeclared and goes to the default record.
  runWireCases(server, clients, family("PUT", tagMember("Put", &Kind::attach), [](const Member& m) {
                 return std::vector<Answer>{
                     {204, "", true, text("PUT", m, 204, m.name + "NoContent  ") + emptyDocument},
                     {400, "", false, text("PUT", m, 400, m.name + "BadRequest  ") + emptyDocument},
                     {404, errorDocument, false, text("PUT", m, 404, m.name + "NotFound  ") + errorDocumentFields},
                     {201, "", false, text("PUT", m, 201, m.operation + " default  ") + emptyDocument},
                 };
               }));
}

TEST_F(TagOperationsTest, DetachingOnTheWire) {
  // For detaching, 200 is undeclared and gives the default record, like 201 when attaching.
  runWireCases(server, clients, family("DELETE", tagMember("Delete", &Kind::detach), [](const Member& m) {
                 return std::vector<Answer>{
                     {204, "", true, text("DELETE", m, 204, m.name + "NoContent  ") + emptyDocument},
                     {404, errorDocument, false, text("DELETE", m, 404, m.name + "NotFound  ") + errorDocumentFields},
                     {200, "", false, text("DELETE", m, 200, m.operation + " default  ") + emptyDocument},
                 };
               }));
}

TEST_F(TagOperationsTest, ATagTestAnsweredOKIsTheDefaultRecord) {
  // The answer has a body, but 200 is not a declared answer of a tag test, so the call still
  // fails.
  server.on("GET", "/v1/vpcs/vpc-1/tags/env", Reply{200, R"({"tags":["env"]})"});
  network::GetVpcsIDTagsTagNameParams p;
  p.ID = "vpc-1";
  p.TagName = "env";
  auto [present, err] = clients.network.GetVpcsIDTagsTagName(p, testAuth());
  EXPECT_FALSE(present);
  // If the error is not a default record, the assertion prints its text so the wrong record can be
  // seen.
  const auto* def = errorAs<network::GetVpcsIDTagsTagNameDefault>(err);
  ASSERT_NE(def, nullptr) << errorText(err);
  EXPECT_EQ(def->_statusCode, 200);
  EXPECT_EQ(def->Code(), 200);
  // The same error also reads as the generic `ErrorRecord`, and it reports the same status there.
  EXPECT_EQ(errorAs<ErrorRecord>(err)->statusCode(), 200);
}

TEST_F(TagOperationsTest, TheSuccessRecordsCarryTheirPayloads) {
  // The tag list, in the answer's order.
  server.on("GET", "/v1/subnets/sn-1/tags", Reply{200, R"({"tags":["z","a","m"]})"});
  // The subnet list's path hole is `ServerID`, not `ID`.
  network::GetSubnetsServerIDTagsParams list;
  list.ServerID = "sn-1";
  auto [tags, err] = clients.network.GetSubnetsServerIDTags(list, testAuth());
  ASSERT_FALSE(err) << errorText(err);
  ASSERT_TRUE(tags && tags->Payload);
  // The order z, a, m is kept as sent, not sorted.
  EXPECT_EQ(tags->Payload->Tags, (std::vector<std::string>{"z", "a", "m"}));

  // A 204 record reads its body as an error document and is still success.
  ClientResponse answer{204, nullptr, errorDocument};
  // The answer is read directly through the operation's `read`, without any server. A 204 success
  // record still decodes its body into an error-document payload.
  auto [record, failure] = network::PutVpcsIDTagsTagNameOp::read(answer, &Runtime::decodeJSON);
  ASSERT_FALSE(failure) << errorText(failure);
  ASSERT_TRUE(record && record->Payload);
  EXPECT_EQ(record->Payload->Trace, "t-1");
  EXPECT_EQ(record->Error(),
            std::string("[PUT /vpcs/{id}/tags/{tag_name}][204] putVpcsIdTagsTagNameNoContent  ") + errorDocumentFields);
}

TEST_F(TagOperationsTest, WithoutAParameterRecordTheEmptyHolesAreRefused) {
  // With no parameter record, every hole stays empty, and `id` is the first one checked and
  // refused.
  auto [ok, err] = clients.storage.PutVolumesVolumeIDSnapshotsIDTagsTagName(std::nullopt, testAuth());
  EXPECT_FALSE(ok);
  EXPECT_EQ(errorText(err), "invalid value for path parameter \"id\": \"\" cannot name a resource");
  // The refusal happens before sending, so the server sees no request.
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(TagOperationsTest, DotSegmentsAreRefusedBeforeSending) {
  network::DeleteSubnetsIDTagsTagNameParams p;
  p.ID = "sn-1";
  // ".." as a tag name is refused even though the id is valid.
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
  // Neither refused call reached the server.
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace strato::api::client
