// The image, key, flavor and profile operations of the compute client on the wire.

#include <gtest/gtest.h>

#include "api/client/compute/compute_client.h"
#include "tests/api/client/wire_support.h"

namespace strato::api::client {
namespace {

using test::Reply;
using namespace test::wire;

// Groups the client that the cases call, so each WireCase lambda reaches its operations through
// c.compute.
struct Clients {
  compute::Client compute;
};

// Runs the compute client against the server of the WireTest base. Each test either hands a list
// of cases to runWireCases or registers its own replies with server.on and checks the records
// itself.
class CatalogueOperationsTest : public WireTest {
 protected:
  // Built from the base's server, which already exists when this member is initialised, because a
  // base is always constructed before the members of the derived class.
  Clients clients{compute::Client(runtimeFor(server))};
};

// Image operations: the order and escaping of query values, the escaping of ids and tags as path
// segments, which statuses count as success for each operation, and the exact text of each record.
TEST_F(CatalogueOperationsTest, ImageOperationsOnTheWire) {
  // Each case has a name and one call, then the expected request (method, target, Accept, a second
  // header that is std::nullopt on reads and the JSON media type on writes, and the body), then
  // answers, each with a status, a body, whether the call succeeds, and the record's text.
  std::vector<WireCase<Clients>> cases = {
      {"GetImages without a parameter record asks for one page of 50",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.compute.GetImages(std::nullopt, a)); },
       {"GET", "/v1/images?limit=50", jsonMedia, std::nullopt, ""},
       {{200, R"({"images":[{"id":"r-1","name":"ubuntu"}],"limit":50})", true,
         "[GET /images][200] getImagesOK  &{First:<nil> Images:[&{Architecture: CreatedAt:0001-01-01T00:00:00.000Z Crn: File:<nil> Format: Href: ID:r-1 Name:ubuntu OperatingSystem:<nil> Status: Tags:[] Visibility:}] Limit:50 Next:<nil> TotalCount:<nil>}"},
        failed(404, "[GET /images][404] GetImages default  "),
        failed(201, "[GET /images][201] GetImages default  ")}},
      {"GetImages filters: an empty tag left out, the others in name order",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The tag is set but empty, so it is dropped. limit=50 still comes first, then start and
         // visibility in name order, and "n/2" goes out as n%2F2.
         compute::GetImagesParams p;
         p.Tag = "";
         p.Visibility = "private";
         p.Start = "n/2";
         return outcome(c.compute.GetImages(p, a));
       },
       {"GET", "/v1/images?limit=50&start=n%2F2&visibility=private", jsonMedia, std::nullopt, ""},
       {}},
      {"GetImages sends tag before visibility",
       [](const Clients& c, const AuthInfoWriter& a) {
         // A space in a query value becomes "+": the tag "env prod" is sent as tag=env+prod, ahead
         // of visibility.
         compute::GetImagesParams p;
         p.Tag = "env prod";
         p.Visibility = "public";
         return outcome(c.compute.GetImages(p, a));
       },
       {"GET", "/v1/images?limit=50&tag=env+prod&visibility=public", jsonMedia, std::nullopt, ""},
       {}},
      {"GetImagesID",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::GetImagesIDParams p;
         // Path escaping differs from query escaping: here the space becomes %20, not "+", and the
         // slash becomes %2F, so the target is /v1/images/im%20g%2F1.
         p.ID = "im g/1";
         return outcome(c.compute.GetImagesID(p, a));
       },
       {"GET", "/v1/images/im%20g%2F1", jsonMedia, std::nullopt, ""},
       {{200, R"({"id":"r-1","name":"ubuntu","tags":["a"]})", true,
         "[GET /images/{id}][200] getImagesIdOK  &{Architecture: CreatedAt:0001-01-01T00:00:00.000Z Crn: File:<nil> Format: Href: ID:r-1 Name:ubuntu OperatingSystem:<nil> Status: Tags:[a] Visibility:}"},
        failed(404, "[GET /images/{id}][404] getImagesIdNotFound  "),
        failed(500, "[GET /images/{id}][500] GetImagesID default  "),
        failed(201, "[GET /images/{id}][201] GetImagesID default  ")}},
      {"PostImages sends the image itself, with an empty Accept; 200 is its success",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Only name and visibility are set, yet the JSON sent also holds created_at at the zero
         // time, 0001-01-01T00:00:00.000Z. Success is 200 here, so a 201 gives the default record.
         compute::PostImagesParams p;
         p.Body.emplace();
         p.Body->Name = "img";
         p.Body->Visibility = "private";
         return outcome(c.compute.PostImages(p, a));
       },
       {"POST", "/v1/images", "", jsonMedia, R"({"created_at":"0001-01-01T00:00:00.000Z","name":"img","visibility":"private"})"},
       {{200, R"({"id":"r-2","name":"img"})", true,
         "[POST /images][200] postImagesOK  &{Architecture: CreatedAt:0001-01-01T00:00:00.000Z Crn: File:<nil> Format: Href: ID:r-2 Name:img OperatingSystem:<nil> Status: Tags:[] Visibility:}"},
        failed(400, "[POST /images][400] postImagesBadRequest  "),
        failed(201, "[POST /images][201] PostImages default  ")}},
      {"PostImages without a body",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.compute.PostImages(std::nullopt, a)); },
       {"POST", "/v1/images", "", jsonMedia, ""},
       {}},
      {"PatchImagesID has no body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The semicolon is escaped in the path, so "a;b" becomes a%3Bb, while the decoded answer
         // keeps the ID raw. An undeclared 204 with an empty body ends as a failure.
         compute::PatchImagesIDParams p;
         p.ID = "a;b";
         return outcome(c.compute.PatchImagesID(p, a));
       },
       {"PATCH", "/v1/images/a%3Bb", jsonMedia, jsonMedia, ""},
       {{200, R"({"id":"a;b"})", true,
         "[PATCH /images/{id}][200] patchImagesIdOK  &{Architecture: CreatedAt:0001-01-01T00:00:00.000Z Crn: File:<nil> Format: Href: ID:a;b Name: OperatingSystem:<nil> Status: Tags:[] Visibility:}"},
        failed(400, "[PATCH /images/{id}][400] patchImagesIdBadRequest  "),
        failed(404, "[PATCH /images/{id}][404] patchImagesIdNotFound  "),
        failedEmpty("[PATCH /images/{id}][204] PatchImagesID default  ")}},
      {"DeleteImagesID",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::DeleteImagesIDParams p;
         // A question mark in an id is escaped to %3F; left raw, it would start a query and cut
         // the id short.
         p.ID = "x?y";
         return outcome(c.compute.DeleteImagesID(p, a));
       },
       {"DELETE", "/v1/images/x%3Fy", jsonMedia, jsonMedia, ""},
       {emptySuccess("[DELETE /images/{id}][204] deleteImagesIdNoContent  "),
        failed(404, "[DELETE /images/{id}][404] deleteImagesIdNotFound  "),
        failed(200, "[DELETE /images/{id}][200] DeleteImagesID default  ")}},
      {"GetImagesIDTags",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The tags come back in the server's order, b before a, with no sorting applied.
         compute::GetImagesIDTagsParams p;
         p.ID = "i-1";
         return outcome(c.compute.GetImagesIDTags(p, a));
       },
       {"GET", "/v1/images/i-1/tags", jsonMedia, std::nullopt, ""},
       {{200, R"({"tags":["b","a"]})", true, "[GET /images/{id}/tags][200] getImagesIdTagsOK  &{Tags:[b a]}"},
        failed(404, "[GET /images/{id}/tags][404] getImagesIdTagsNotFound  "),
        failedEmpty("[GET /images/{id}/tags][204] GetImagesIDTags default  ")}},
      {"GetImagesIDTagsTagName: 204 says the tag is there, 404 that it is not",
       [](const Clients& c, const AuthInfoWriter& a) {
         // A colon stays as it is in a path segment while the slash is escaped, so "env:prod/x"
         // becomes env:prod%2Fx. The success has no body, and a 200 is undeclared here.
         compute::GetImagesIDTagsTagNameParams p;
         p.ID = "i-1";
         p.TagName = "env:prod/x";
         return outcome(c.compute.GetImagesIDTagsTagName(p, a));
       },
       {"GET", "/v1/images/i-1/tags/env:prod%2Fx", jsonMedia, std::nullopt, ""},
       {emptySuccess("[GET /images/{id}/tags/{tag_name}][204] getImagesIdTagsTagNameNoContent  "),
        failed(404, "[GET /images/{id}/tags/{tag_name}][404] getImagesIdTagsTagNameNotFound  "),
        failed(200, "[GET /images/{id}/tags/{tag_name}][200] GetImagesIDTagsTagName default  ")}},
      {"PutImagesIDTagsTagName sends no body",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Nothing goes in the body of this PUT, yet the expected request still names the JSON
         // media type in both header fields.
         compute::PutImagesIDTagsTagNameParams p;
         p.ID = "i-1";
         p.TagName = "a b";
         return outcome(c.compute.PutImagesIDTagsTagName(p, a));
       },
       {"PUT", "/v1/images/i-1/tags/a%20b", jsonMedia, jsonMedia, ""},
       {emptySuccess("[PUT /images/{id}/tags/{tag_name}][204] putImagesIdTagsTagNameNoContent  "),
        failed(400, "[PUT /images/{id}/tags/{tag_name}][400] putImagesIdTagsTagNameBadRequest  "),
        failed(404, "[PUT /images/{id}/tags/{tag_name}][404] putImagesIdTagsTagNameNotFound  "),
        failed(201, "[PUT /images/{id}/tags/{tag_name}][201] PutImagesIDTagsTagName default  ")}},
      {"DeleteImagesIDTagsTagName",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Only 204 and 404 are declared for this removal, so a 400 gives the default record, just
         // as an undeclared 200 does.
         compute::DeleteImagesIDTagsTagNameParams p;
         p.ID = "i-1";
         p.TagName = "env:prod";
         return outcome(c.compute.DeleteImagesIDTagsTagName(p, a));
       },
       {"DELETE", "/v1/images/i-1/tags/env:prod", jsonMedia, jsonMedia, ""},
       {emptySuccess("[DELETE /images/{id}/tags/{tag_name}][204] deleteImagesIdTagsTagNameNoContent  "),
        failed(404, "[DELETE /images/{id}/tags/{tag_name}][404] deleteImagesIdTagsTagNameNotFound  "),
        failed(400, "[DELETE /images/{id}/tags/{tag_name}][400] DeleteImagesIDTagsTagName default  "),
        failed(200, "[DELETE /images/{id}/tags/{tag_name}][200] DeleteImagesIDTagsTagName default  ")}},
  };
  runWireCases(server, clients, cases);
}

TEST_F(CatalogueOperationsTest, KeyOperationsOnTheWire) {
  // Unlike the image answer, the key answer below carries no limit, so its record prints Limit:0
  // even though limit=50 was asked for.
  std::vector<WireCase<Clients>> cases = {
      {"GetKeys without a parameter record asks for one page of 50",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.compute.GetKeys(std::nullopt, a)); },
       {"GET", "/v1/keys?limit=50", jsonMedia, std::nullopt, ""},
       {{200, R"({"keys":[{"id":"k-1","name":"mine","length":2048}]})", true,
         "[GET /keys][200] getKeysOK  &{First:<nil> Keys:[&{CreatedAt:0001-01-01T00:00:00.000Z Crn: Fingerprint: Href: ID:k-1 Length:2048 Name:mine PublicKey: ResourceGroup:<nil> Tags:[] Type:<nil>}] Limit:0 Next:<nil> TotalCount:<nil>}"},
        failed(404, "[GET /keys][404] GetKeys default  "),
        failed(202, "[GET /keys][202] GetKeys default  ")}},
      {"GetKeys: a negative limit is sent as it is, empty filters are not",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Query names go out in the order limit, resource_group.id, start, tag. The -5 is sent as
         // it is, the empty start is dropped, "rg 1" becomes rg+1, and "t&1" becomes t%261 so that
         // the ampersand cannot split the value.
         compute::GetKeysParams p;
         p.Limit = -5;
         p.ResourceGroupID = "rg 1";
         p.Start = "";
         p.Tag = "t&1";
         return outcome(c.compute.GetKeys(p, a));
       },
       {"GET", "/v1/keys?limit=-5&resource_group.id=rg+1&tag=t%261", jsonMedia, std::nullopt, ""},
       {{200, "{}", true, "[GET /keys][200] getKeysOK  &{First:<nil> Keys:[] Limit:0 Next:<nil> TotalCount:<nil>}"}}},
      {"GetKeys: a zero limit is sent, an absent one is not",
       [](const Clients& c, const AuthInfoWriter& a) {
         // A Limit of 0 counts as set, not absent, so limit=0 takes the place of the default 50.
         compute::GetKeysParams p;
         p.Limit = 0;
         return outcome(c.compute.GetKeys(p, a));
       },
       {"GET", "/v1/keys?limit=0", jsonMedia, std::nullopt, ""},
       {}},
      {"GetKeysID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The slash in "k/1" is escaped to %2F so the id stays one path segment. A type present
         // in the answer prints as rsa, where an absent one prints <nil>.
         compute::GetKeysIDParams p;
         p.ID = "k/1";
         return outcome(c.compute.GetKeysID(p, a));
       },
       {"GET", "/v1/keys/k%2F1", jsonMedia, std::nullopt, ""},
       {{200, R"({"id":"k/1","type":"rsa"})", true,
         "[GET /keys/{id}][200] getKeysIdOK  &{CreatedAt:0001-01-01T00:00:00.000Z Crn: Fingerprint: Href: ID:k/1 Length:<nil> Name: PublicKey: ResourceGroup:<nil> Tags:[] Type:rsa}"},
        failed(404, "[GET /keys/{id}][404] getKeysIdNotFound  "),
        failed(201, "[GET /keys/{id}][201] GetKeysID default  ")}},
      {"PostKeys: an empty Accept and the JSON body; only 201 is success",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Creation sends an empty Accept with the JSON body. Only 201 counts as success, so a 200
         // gives the default record and fails.
         compute::PostKeysParams p;
         p.Body.emplace();
         p.Body->Name = "mine";
         p.Body->PublicKey = "ssh-rsa AAA";
         return outcome(c.compute.PostKeys(p, a));
       },
       {"POST", "/v1/keys", "", jsonMedia, R"({"name":"mine","public_key":"ssh-rsa AAA"})"},
       {{201, R"({"id":"k-2","name":"mine"})", true,
         "[POST /keys][201] postKeysCreated  &{CreatedAt:0001-01-01T00:00:00.000Z Crn: Fingerprint: Href: ID:k-2 Length:<nil> Name:mine PublicKey: ResourceGroup:<nil> Tags:[] Type:<nil>}"},
        failed(400, "[POST /keys][400] postKeysBadRequest  "),
        failed(200, "[POST /keys][200] PostKeys default  ")}},
      {"PatchKeysID renames",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The space in the id becomes %20 in the path, and the body carries only the name that
         // was set.
         compute::PatchKeysIDParams p;
         p.ID = "k 1";
         p.Body.emplace();
         p.Body->Name = "new";
         return outcome(c.compute.PatchKeysID(p, a));
       },
       {"PATCH", "/v1/keys/k%201", jsonMedia, jsonMedia, R"({"name":"new"})"},
       {{200, R"({"id":"k 1","name":"new"})", true,
         "[PATCH /keys/{id}][200] patchKeysIdOK  &{CreatedAt:0001-01-01T00:00:00.000Z Crn: Fingerprint: Href: ID:k 1 Length:<nil> Name:new PublicKey: ResourceGroup:<nil> Tags:[] Type:<nil>}"},
        failed(400, "[PATCH /keys/{id}][400] patchKeysIdBadRequest  "),
        failed(404, "[PATCH /keys/{id}][404] patchKeysIdNotFound  "),
        failed(201, "[PATCH /keys/{id}][201] PatchKeysID default  ")}},
      {"PatchKeysID without a body sends none",
       [](const Clients& c, const AuthInfoWriter& a) {
         // With no Body emplaced, the PATCH sends nothing at all, not even an empty object.
         compute::PatchKeysIDParams p;
         p.ID = "k-1";
         return outcome(c.compute.PatchKeysID(p, a));
       },
       {"PATCH", "/v1/keys/k-1", jsonMedia, jsonMedia, ""},
       {}},
      {"DeleteKeysID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Both 400 and 404 are declared for this removal, and a 200 is not a success for it.
         compute::DeleteKeysIDParams p;
         p.ID = "k-1";
         return outcome(c.compute.DeleteKeysID(p, a));
       },
       {"DELETE", "/v1/keys/k-1", jsonMedia, jsonMedia, ""},
       {emptySuccess("[DELETE /keys/{id}][204] deleteKeysIdNoContent  "),
        failed(400, "[DELETE /keys/{id}][400] deleteKeysIdBadRequest  "),
        failed(404, "[DELETE /keys/{id}][404] deleteKeysIdNotFound  "),
        failed(200, "[DELETE /keys/{id}][200] DeleteKeysID default  ")}},
      {"GetKeysIDTags",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The comma is escaped in the path segment, so k,1 becomes k%2C1.
         compute::GetKeysIDTagsParams p;
         p.ID = "k,1";
         return outcome(c.compute.GetKeysIDTags(p, a));
       },
       {"GET", "/v1/keys/k%2C1/tags", jsonMedia, std::nullopt, ""},
       {{200, R"({"tags":["x"]})", true, "[GET /keys/{id}/tags][200] getKeysIdTagsOK  &{Tags:[x]}"},
        failed(404, "[GET /keys/{id}/tags][404] getKeysIdTagsNotFound  "),
        failed(201, "[GET /keys/{id}/tags][201] GetKeysIDTags default  ")}},
      {"GetKeysIDTagsTagName: only 204 is success",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::GetKeysIDTagsTagNameParams p;
         p.ID = "k-1";
         // Equals and at signs stay unescaped in a path segment, so "a=b@c" goes out unchanged.
         p.TagName = "a=b@c";
         return outcome(c.compute.GetKeysIDTagsTagName(p, a));
       },
       {"GET", "/v1/keys/k-1/tags/a=b@c", jsonMedia, std::nullopt, ""},
       {emptySuccess("[GET /keys/{id}/tags/{tag_name}][204] getKeysIdTagsTagNameNoContent  "),
        failed(404, "[GET /keys/{id}/tags/{tag_name}][404] getKeysIdTagsTagNameNotFound  "),
        failed(200, "[GET /keys/{id}/tags/{tag_name}][200] GetKeysIDTagsTagName default  ")}},
      {"PutKeysIDTagsTagName sends no body",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::PutKeysIDTagsTagNameParams p;
         p.ID = "k-1";
         // A tag that holds a slash is escaped to t%2F1 so that it stays one segment.
         p.TagName = "t/1";
         return outcome(c.compute.PutKeysIDTagsTagName(p, a));
       },
       {"PUT", "/v1/keys/k-1/tags/t%2F1", jsonMedia, jsonMedia, ""},
       {emptySuccess("[PUT /keys/{id}/tags/{tag_name}][204] putKeysIdTagsTagNameNoContent  "),
        failed(400, "[PUT /keys/{id}/tags/{tag_name}][400] putKeysIdTagsTagNameBadRequest  "),
        failed(404, "[PUT /keys/{id}/tags/{tag_name}][404] putKeysIdTagsTagNameNotFound  "),
        failed(200, "[PUT /keys/{id}/tags/{tag_name}][200] PutKeysIDTagsTagName default  ")}},
      {"DeleteKeysIDTagsTagName",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::DeleteKeysIDTagsTagNameParams p;
         p.ID = "k-1";
         // The space in the tag becomes %20. A 202 is undeclared, like the 400.
         p.TagName = "t 1";
         return outcome(c.compute.DeleteKeysIDTagsTagName(p, a));
       },
       {"DELETE", "/v1/keys/k-1/tags/t%201", jsonMedia, jsonMedia, ""},
       {emptySuccess("[DELETE /keys/{id}/tags/{tag_name}][204] deleteKeysIdTagsTagNameNoContent  "),
        failed(404, "[DELETE /keys/{id}/tags/{tag_name}][404] deleteKeysIdTagsTagNameNotFound  "),
        failed(400, "[DELETE /keys/{id}/tags/{tag_name}][400] DeleteKeysIDTagsTagName default  "),
        failed(202, "[DELETE /keys/{id}/tags/{tag_name}][202] DeleteKeysIDTagsTagName default  ")}},
  };
  runWireCases(server, clients, cases);
}

TEST_F(CatalogueOperationsTest, FlavorAndProfileOperationsOnTheWire) {
  // A 200 with an empty body still succeeds and decodes to an empty flavor list with Limit 0.
  std::vector<WireCase<Clients>> cases = {
      {"GetFlavors without a parameter record asks for one page of 50",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.compute.GetFlavors(std::nullopt, a)); },
       {"GET", "/v1/flavors?limit=50", jsonMedia, std::nullopt, ""},
       {{200, "", true, "[GET /flavors][200] getFlavorsOK  &{First:<nil> Flavors:[] Limit:0 Next:<nil> TotalCount:<nil>}"},
        failed(404, "[GET /flavors][404] GetFlavors default  "),
        failedEmpty("[GET /flavors][204] GetFlavors default  ")}},
      {"GetFlavors: limit 0 is sent, an empty start is not",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::GetFlavorsParams p;
         p.Limit = 0;
         p.Start = "";
         return outcome(c.compute.GetFlavors(p, a));
       },
       {"GET", "/v1/flavors?limit=0", jsonMedia, std::nullopt, ""},
       {}},
      {"GetFlavorsID",
       [](const Clients& c, const AuthInfoWriter& a) {
         // Absent numeric fields of a flavor print as 0, while absent CPU and Gpu print as <nil>.
         compute::GetFlavorsIDParams p;
         p.ID = "f/1";
         return outcome(c.compute.GetFlavorsID(p, a));
       },
       {"GET", "/v1/flavors/f%2F1", jsonMedia, std::nullopt, ""},
       {{200, R"({"name":"b-2x4"})", true, "[GET /flavors/{id}][200] getFlavorsIdOK  &{CPU:<nil> Crn: Gpu:<nil> Href: MaxBandwidth:0 MaxIops:0 MaxNetworkInterfaces:0 MaxVolumes:0 Memory:0 Name:b-2x4}"},
        failed(404, "[GET /flavors/{id}][404] getFlavorsIdNotFound  "),
        failed(500, "[GET /flavors/{id}][500] GetFlavorsID default  "),
        failedEmpty("[GET /flavors/{id}][204] GetFlavorsID default  ")}},
      {"GetInstanceProfiles",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.compute.GetInstanceProfiles(std::nullopt, a)); },
       {"GET", "/v1/instance/profiles?limit=50", jsonMedia, std::nullopt, ""},
       {{200, R"({"profiles":[{"name":"bx2-2x8"}],"total_count":1})", true,
         "[GET /instance/profiles][200] getInstanceProfilesOK  &{First:<nil> Limit:0 Next:<nil> Profiles:[&{Crn: Family: Generation: Href: Name:bx2-2x8}] TotalCount:1}"},
        failed(404, "[GET /instance/profiles][404] GetInstanceProfiles default  "),
        failed(201, "[GET /instance/profiles][201] GetInstanceProfiles default  ")}},
      {"GetInstanceProfilesName",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The space in the profile name becomes %20 in the path.
         compute::GetInstanceProfilesNameParams p;
         p.Name = "bx2 2x8";
         return outcome(c.compute.GetInstanceProfilesName(p, a));
       },
       {"GET", "/v1/instance/profiles/bx2%202x8", jsonMedia, std::nullopt, ""},
       {{200, R"({"name":"bx2-2x8"})", true, "[GET /instance/profiles/{name}][200] getInstanceProfilesNameOK  &{Crn: Family: Generation: Href: Name:bx2-2x8}"},
        failed(404, "[GET /instance/profiles/{name}][404] getInstanceProfilesNameNotFound  "),
        failed(201, "[GET /instance/profiles/{name}][201] GetInstanceProfilesName default  ")}},
      {"GetServerProfiles with a start",
       [](const Clients& c, const AuthInfoWriter& a) {
         // The start value follows the default limit, with its slash escaped to %2F.
         compute::GetServerProfilesParams p;
         p.Start = "p/2";
         return outcome(c.compute.GetServerProfiles(p, a));
       },
       {"GET", "/v1/server/profiles?limit=50&start=p%2F2", jsonMedia, std::nullopt, ""},
       {{200, R"({"profiles":[]})", true, "[GET /server/profiles][200] getServerProfilesOK  &{First:<nil> Limit:0 Next:<nil> Profiles:[] TotalCount:<nil>}"},
        failed(404, "[GET /server/profiles][404] GetServerProfiles default  "),
        failed(201, "[GET /server/profiles][201] GetServerProfiles default  ")}},
      {"GetServerProfilesName",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::GetServerProfilesNameParams p;
         p.Name = "cx2";
         return outcome(c.compute.GetServerProfilesName(p, a));
       },
       {"GET", "/v1/server/profiles/cx2", jsonMedia, std::nullopt, ""},
       {{200, R"({"name":"cx2"})", true, "[GET /server/profiles/{name}][200] getServerProfilesNameOK  &{Crn: Family: Generation: Href: Name:cx2}"},
        failed(404, "[GET /server/profiles/{name}][404] getServerProfilesNameNotFound  "),
        failed(202, "[GET /server/profiles/{name}][202] GetServerProfilesName default  ")}},
  };
  runWireCases(server, clients, cases);
}

// The two image operations that answer with the new image's address.
TEST_F(CatalogueOperationsTest, ImageAnswersCarryTheirLocation) {
  // PostImages copies the Location header of the answer into the record's Location field, beside
  // the decoded payload.
  server.on("POST", "/v1/images", Reply{200, R"({"id":"r-9"})", jsonMedia, {{"Location", "https://api/v1/images/r-9"}}});
  auto [created, err] = clients.compute.PostImages(std::nullopt, testAuth());
  // err->message() is evaluated only when the assertion fails, so an empty err is never
  // dereferenced.
  ASSERT_FALSE(err) << err->message();
  EXPECT_EQ(created->Location, "https://api/v1/images/r-9");
  EXPECT_EQ(created->Payload->ID, "r-9");

  // A relative Location is kept exactly as given, with no base added in front of it.
  server.on("PATCH", "/v1/images/r-9", Reply{200, R"({"id":"r-9"})", jsonMedia, {{"Location", "/v1/images/r-9"}}});
  compute::PatchImagesIDParams p;
  p.ID = "r-9";
  auto [patched, err2] = clients.compute.PatchImagesID(p, testAuth());
  ASSERT_FALSE(err2) << err2->message();
  EXPECT_EQ(patched->Location, "/v1/images/r-9");

  // Without the header the field stays empty.
  server.on("PATCH", "/v1/images/r-9", Reply{200, R"({"id":"r-9"})"});
  // p is reused unchanged, so this call goes to /v1/images/r-9 again; the test relies on the
  // registration just made being the one that answers, since the earlier reply still carried a
  // Location.
  auto [bare, err3] = clients.compute.PatchImagesID(p, testAuth());
  ASSERT_FALSE(err3) << err3->message();
  EXPECT_EQ(bare->Location, "");
}

// PUTs and PATCHes without a body still say that they send nothing.
TEST_F(CatalogueOperationsTest, BodyLessWritesSendAZeroLength) {
  // The "*" routes answer every PUT and PATCH, whatever the path, so three different targets need
  // only two registrations.
  server.on("PUT", "*", Reply{204, ""});
  server.on("PATCH", "*", Reply{200, "{}"});
  compute::PutImagesIDTagsTagNameParams tag;
  tag.ID = "i-1";
  tag.TagName = "t";
  ASSERT_FALSE(clients.compute.PutImagesIDTagsTagName(tag, testAuth()).second);
  ASSERT_FALSE(clients.compute.PutKeysIDTagsTagName(tag, testAuth()).second);
  compute::PatchImagesIDParams patch;
  patch.ID = "i-1";
  ASSERT_FALSE(clients.compute.PatchImagesID(patch, testAuth()).second);
  // Three writes were made, two PUTs and one PATCH. Each must carry a zero Content-Length, the
  // JSON Content-Type and an empty body.
  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 3u);
  for (const auto& r : reqs) {
    // Labels any failure with the request it concerns, since all three are checked in one loop.
    SCOPED_TRACE(r.method + " " + r.target);
    EXPECT_EQ(r.header("Content-Length"), "0");
    EXPECT_EQ(r.header("Content-Type"), jsonMedia);
    EXPECT_EQ(r.body, "");
  }
}

}  // namespace
}  // namespace strato::api::client
