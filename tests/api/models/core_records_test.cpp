// The shared records (references, the API error document, regions and zones)
// and the list envelopes: read, written back member for member, validated.

#include <gtest/gtest.h>

#include "api/models/compute_list_envelopes.h"
#include "api/models/get_instances_okbody.h"
#include "api/models/get_regions_okbody.h"
#include "api/models/name_reference.h"
#include "api/models/network_list_envelopes.h"
#include "api/models/plain_list_envelopes.h"
#include "api/models/resource_reference.h"
#include "api/models/tag_lists.h"
#include "api/models/vortaerror.h"

namespace strato::api::models {
namespace {

// Default-constructs a T so that members absent from the input keep their defaults, then reads
// `in` into it. A read error is recorded as a non-fatal failure, with its text and the input, and
// the value is still returned so the rest of the test keeps running. EXPECT is used rather than
// ASSERT because ASSERT cannot appear in a function that returns a value.
template <class T>
T readBack(std::string_view in) {
  T v{};
  Error e = v.UnmarshalBinary(in);
  EXPECT_FALSE(e) << errorText(e) << " reading " << in;
  return v;
}

// Reads `in` and gives the written form.
template <class T>
std::string rewrite(std::string_view in) {
  // Tests compare this output with the expected text to show which members survive a read and in
  // what order they are written back.
  return readBack<T>(in).MarshalBinary();
}

// Names of the failures of a Validate result: "a,b" for a composite of two
// single failures, "[a]" for a nested composite.
std::string shape(const Error& e) {
  // No error gives the empty string, so a check against "" means the value validated.
  if (!e) return "";
  // Failures are joined with commas in the order the composite holds them. A composite nested
  // inside another, such as the failure of a link's href, is wrapped in brackets: "[href:605]".
  if (const auto* c = errorAs<CompositeValidationError>(e)) {
    std::string out;
    for (const auto& f : c->failures()) {
      if (!out.empty()) out += ',';
      out += errorAs<CompositeValidationError>(f) ? "[" + shape(f) + "]" : shape(f);
    }
    return out;
  }
  const auto* f = errorAs<ValidationFailure>(e);
  // Any error that is neither a composite nor a single failure shows as "?", so an unexpected
  // error kind can never match an expected shape.
  return f ? f->name() + ":" + std::to_string(f->code()) : "?";
}

// Reads and validates in one step. A read error is reported by readBack, and the shape of whatever
// was read is still compared.
template <class T>
std::string checked(std::string_view in) {
  return shape(readBack<T>(in).Validate());
}

// ---------------------------------------------------------------------------
// References and generation
// ---------------------------------------------------------------------------

TEST(References, WrittenAndReadByTheirTables) {
  EXPECT_EQ(rewrite<ResourceReference>(R"({"id":"x"})"), R"({"id":"x"})");
  EXPECT_EQ(rewrite<ResourceReference>("{}"), "{}");
  // Unknown keys ("zz", "volume") are dropped, and the known members are written in sorted key
  // order whatever order they arrived in.
  EXPECT_EQ(rewrite<ResourceReference>(R"({"zz":1,"name":"n","id":"i","href":"h","crn":"c","volume":{}})"),
            R"({"crn":"c","href":"h","id":"i","name":"n"})");
  // NameReference keeps only its name, so the id is lost on the way through.
  EXPECT_EQ(rewrite<NameReference>(R"({"name":"us-south-1","id":"x"})"), R"({"name":"us-south-1"})");
  EXPECT_EQ(ResourceReference{.ID = "only"}.MarshalBinary(), R"({"id":"only"})");
}

TEST(References, Validate) {
  // The href fails because the pattern accepts only the http and https schemes, and "1st" fails
  // because a name must start with a letter. Failures are reported href first, then name.
  Error e = ResourceReference{.Href = "ftp://host/x", .Name = "1st"}.Validate();
  EXPECT_EQ(shape(e), "href:605,name:605");
  // The error text is a header line followed by one message per failure, each on its own line.
  EXPECT_EQ(errorText(e),
            "validation failure list:\n"
            "href in body should match '^http(s)?:\\/\\/([^\\/?#]*)([^?#]*)(\\?([^#]*))?(#(.*))?$'\n"
            "name in body should match '^[A-Za-z][-A-Za-z0-9_]*$'");
  EXPECT_EQ(shape(NameReference{.Name = "a.b"}.Validate()), "name:605");
  // An empty name passes, so a missing name is not checked against the pattern.
  EXPECT_FALSE(NameReference{}.Validate());
  // The values "any" and "?" pass, so Crn and ID are not checked.
  EXPECT_FALSE((ResourceReference{.Crn = "any", .Href = "https://x/y", .ID = "?", .Name = "ok"}.Validate()));
}

// ---------------------------------------------------------------------------
// The API error document
// ---------------------------------------------------------------------------

TEST(ErrorDocument, ReadAndWrittenBack) {
  // Errors holds nullable items and Target is optional. A member missing from the input reads as
  // empty or unset.
  Vortaerror doc = readBack<Vortaerror>(
      R"({"errors":[{"code":"not_found","message":"Instance not found"}],"trace":"5dd1a2c1-7b2b"})");
  ASSERT_EQ(doc.Errors.size(), 1u);
  ASSERT_TRUE(doc.Errors[0]);
  EXPECT_EQ(doc.Errors[0]->Code, "not_found");
  EXPECT_EQ(doc.Errors[0]->MoreInfo, "");
  EXPECT_FALSE(doc.Errors[0]->Target);
  EXPECT_EQ(doc.MarshalBinary(),
            R"({"errors":[{"code":"not_found","message":"Instance not found"}],"trace":"5dd1a2c1-7b2b"})");
  EXPECT_EQ(rewrite<Vortaerror>(R"({"trace":"t"})"), R"({"trace":"t"})");
  // An empty errors array is left out when written, just as a missing one is.
  EXPECT_EQ(rewrite<Vortaerror>(R"({"errors":[]})"), "{}");
  EXPECT_EQ(rewrite<Vortaerror>("{}"), "{}");
  EXPECT_EQ(rewrite<Vortaerror>(
                R"({"trace":"t","errors":[null,{"target":{"type":"field","name":"<n>"},"more_info":"http://m","message":"m","code":"c"}]})"),
            R"({"errors":[null,{"code":"c","message":"m","more_info":"http://m","target":{"name":"\u003cn\u003e","type":"field"}}],"trace":"t"})");
}

TEST(ErrorDocument, ValidateChecksItemsOnlyWhenAskedDirectly) {
  // The document's own Validate checks neither its items nor its trace. Item failures appear only
  // when the list or the item is validated directly.
  Vortaerror doc = readBack<Vortaerror>(R"({"errors":[{"code":"Bad_Code","more_info":"x"}],"trace":"not-a-uuid"})");
  EXPECT_FALSE(doc.Validate());
  EXPECT_EQ(shape(doc.Errors.Validate()), "code:605,more_info:605");
  EXPECT_EQ(shape(doc.Errors[0]->Validate()), "code:605,more_info:605");
}

TEST(ErrorDocument, ErrorCodePattern) {
  // The codes accepted and rejected here describe the pattern: lowercase letters in runs separated
  // by single underscores. Leading, trailing or doubled underscores, digits, capitals, hyphens and
  // a trailing newline all fail.
  for (const char* good : {"unexpected_return_value", "a", "not_found"}) {
    EXPECT_FALSE(VortaerrorErrorsItems{.Code = good}.Validate()) << good;
  }
  for (const char* bad : {"Not_found", "code1", "_a", "a_", "a__b", "a-b", "a\n"}) {
    EXPECT_EQ(shape(VortaerrorErrorsItems{.Code = bad}.Validate()), "code:605") << bad;
  }
}

TEST(ErrorDocument, TargetTypeEnumeration) {
  // A failure in the nested Target is wrapped in its own composite inside the item's composite,
  // which gives the bracketed shape.
  VortaerrorErrorsItems item{.Target = VortaerrorErrorsItemsTarget{.Name = "404", .Type = "http_code"}};
  Error e = item.Validate();
  EXPECT_EQ(shape(e), "[type:606]");
  const auto* outer = errorAs<CompositeValidationError>(e);
  const auto* inner = errorAs<CompositeValidationError>(outer->failures()[0]);
  const auto* f = errorAs<ValidationFailure>(inner->failures()[0]);
  EXPECT_EQ(f->message(), "type in body should be one of [field parameter header]");
  // The allowed values are kept as JSON strings, in the same order as the message lists them.
  EXPECT_EQ(f->allowedValues(), (std::vector<json::Value>{json::Value::string("field"), json::Value::string("parameter"),
                                                          json::Value::string("header")}));
  // A default Target passes, so an empty type is not checked against the list.
  EXPECT_FALSE(VortaerrorErrorsItems{.Target = VortaerrorErrorsItemsTarget{}}.Validate());
}

// ---------------------------------------------------------------------------
// Regions and zones
// ---------------------------------------------------------------------------

TEST(Geography, ZoneWrittenInTableOrder) {
  // The region's unknown "x" is dropped and Zone members are written in sorted key order.
  EXPECT_EQ(rewrite<Zone>(R"({"status":"impaired","region":{"name":"us-south","x":1},"name":"us-south-1"})"),
            R"({"name":"us-south-1","region":{"name":"us-south"},"status":"impaired"})");
  // A null region is left out when written.
  EXPECT_EQ(rewrite<Zone>(R"({"name":"z","region":null})"), R"({"name":"z"})");
  // The endpoint is written back as it was read, even though it is not a URL.
  EXPECT_EQ(rewrite<Region>(R"({"status":"available","name":"r","href":"http://h","endpoint":"not a url"})"),
            R"({"endpoint":"not a url","href":"http://h","name":"r","status":"available"})");
}

TEST(Geography, Validate) {
  // Zone accepts "impaired" while Region rejects it, so the two have different status lists.
  // Region does not flag the endpoint "::".
  EXPECT_EQ(checked<Zone>(R"({"status":"impaired"})"), "");
  EXPECT_EQ(checked<Region>(R"({"status":"impaired","endpoint":"::"})"), "status:606");
  EXPECT_EQ(errorText(readBack<Region>(R"({"status":"impaired"})").Validate()),
            "validation failure list:\nstatus in body should be one of [available unavailable]");
  EXPECT_EQ(checked<Zone>(R"({"region":{"name":"1a"}})"), "[name:605]");
  EXPECT_EQ(checked<Zone>(R"({"name":"z"})"), "");
  // Failures follow member order href, name, region, status. The region's href failure is
  // bracketed because it comes from a nested record.
  EXPECT_EQ(checked<Zone>(R"({"href":"x","name":"-","region":{"href":"y"},"status":"gone"})"),
            "href:605,name:605,[href:605],status:606");
}

// ---------------------------------------------------------------------------
// Plain envelopes and tag lists
// ---------------------------------------------------------------------------

TEST(PlainEnvelopes, ItemListsReadAndWritten) {
  // A null entry survives a rewrite, and the unknown "other" list is dropped.
  EXPECT_EQ(rewrite<GetRegionsOKBody>(R"({"regions":[null,{"name":"r"}],"other":[]})"),
            R"({"regions":[null,{"name":"r"}]})");
  // An empty array, null and a missing key all read as an empty list, and each is written as "{}".
  for (const char* empty : {R"({"zones":[]})", R"({"zones":null})", "{}"}) {
    auto body = readBack<GetRegionsRegionNameZonesOKBody>(empty);
    EXPECT_TRUE(body.Zones.empty());
    EXPECT_EQ(body.MarshalBinary(), "{}");
  }
  // created_at is written even when the input lacks it, as the zero time.
  EXPECT_EQ(rewrite<GetVpcsVpcIDAddressPrefixesOKBody>(R"({"address_prefixes":[{"id":"p"}]})"),
            R"({"address_prefixes":[{"created_at":"0001-01-01T00:00:00.000Z","id":"p"}]})");
}

TEST(PlainEnvelopes, ValidateNeverReachesTheList) {
  auto body = readBack<GetRegionsRegionNameZonesOKBody>(
      R"({"zones":[null,{"name":"1"},{"name":"ok"},{"status":"bad"}]})");
  // The body's Validate never looks at Zones. The list's own Validate skips the null at index 0,
  // passes "ok", and does not flag the status "bad".
  EXPECT_FALSE(body.Validate());
  // The list reports the element at index 1 only, unchanged.
  EXPECT_EQ(shape(body.Zones.Validate()), "name:605");
  EXPECT_FALSE(body.Zones[0]);
}

TEST(TagLists, KeepEveryTextInOrder) {
  // A null tag reads as an empty string. Duplicates and empty tags are kept in their original
  // order.
  auto tags = readBack<GetSubnetsServerIDTagsOKBody>(R"({"tags":["b","","b",null]})");
  EXPECT_EQ(tags.Tags, (std::vector<std::string>{"b", "", "b", ""}));
  EXPECT_FALSE(tags.Validate());
  EXPECT_EQ(tags.MarshalBinary(), R"({"tags":["b","","b",""]})");
  EXPECT_EQ(rewrite<GetVpcsIDTagsOKBody>(R"({"tags":[]})"), "{}");
  // The two tag envelopes have the same shape but are distinct types.
  static_assert(!std::is_same_v<GetVpcsIDTagsOKBody, GetKeysIDTagsOKBody>);
}

// ---------------------------------------------------------------------------
// Paged envelopes
// ---------------------------------------------------------------------------

TEST(PagedEnvelopes, InstanceEnvelope) {
  // The unknown member is dropped, a missing "next" stays unset, and "servers" reads as an empty
  // list beside the present instances list.
  auto body = readBack<GetInstancesOKBody>(
      R"({"first":{"href":"https://x/v1/instances?limit=50"},"instances":[{"id":"i","name":"a","status":"running"}],)"
      R"("limit":50,"total_count":1,"unknown":true})");
  EXPECT_FALSE(body.Next);
  EXPECT_TRUE(body.Servers.empty());
  ASSERT_TRUE(body.Instances);
  ASSERT_EQ(body.Instances->size(), 1u);
  EXPECT_EQ(body.TotalCount, std::optional<std::int64_t>(1));
  EXPECT_EQ(body.MarshalBinary(),
            R"({"first":{"href":"https://x/v1/instances?limit=50"},"instances":[{"created_at":"0001-01-01T00:00:00.000Z",)"
            R"("id":"i","name":"a","status":"running"}],"limit":50,"total_count":1})");
  // A limit of 0 and a null first are dropped, while total_count 0 and an empty "next" object are
  // kept.
  EXPECT_EQ(rewrite<GetInstancesOKBody>(
                R"({"total_count":0,"servers":[{"id":"s"}],"next":{},"limit":0,"instances":[null],"first":null})"),
            R"({"instances":[null],"next":{},"servers":[{"created_at":"0001-01-01T00:00:00.000Z","id":"s"}],"total_count":0})");
}

TEST(PagedEnvelopes, MemberOrderFollowsTheItemKey) {
  // Members are written in sorted key order, so the item list moves among first, limit, next and
  // total_count according to its key.
  EXPECT_EQ(rewrite<GetVolumesOKBody>(R"({"volumes":[{}],"total_count":2,"next":{},"limit":1,"first":{}})"),
            R"({"first":{},"limit":1,"next":{},"total_count":2,"volumes":[{"created_at":"0001-01-01T00:00:00.000Z"}]})");
  EXPECT_EQ(rewrite<GetInstancesInstanceIDActionsOKBody>(R"({"total_count":2,"next":{},"limit":1,"first":{},"actions":[null]})"),
            R"({"actions":[null],"first":{},"limit":1,"next":{},"total_count":2})");
  EXPECT_EQ(rewrite<GetNetworkAclsOKBody>(R"({"total_count":2,"next":{},"network_acls":[null],"limit":1,"first":{}})"),
            R"({"first":{},"limit":1,"network_acls":[null],"next":{},"total_count":2})");
  EXPECT_EQ(rewrite<GetKeysOKBody>(R"({"total_count":2,"next":{},"keys":[null],"limit":1,"first":{}})"),
            R"({"first":{},"keys":[null],"limit":1,"next":{},"total_count":2})");
  EXPECT_EQ(rewrite<GetSubnetsOKBody>(R"({"total_count":2,"next":{},"subnets":[null],"limit":1,"first":{}})"),
            R"({"first":{},"limit":1,"next":{},"subnets":[null],"total_count":2})");
  EXPECT_EQ(rewrite<GetSecurityGroupsOKBody>(R"({"security_groups":[]})"), "{}");
}

struct PagingCase {
  const char* json;
  const char* shape;
};

TEST(PagedEnvelopes, ValidatePagingMembersOnly) {
  // Per these cases, limit must lie in 0..100 and total_count must not be negative. An empty href
  // passes, and item lists are never checked by the body's Validate.
  const PagingCase cases[] = {
      {R"({"limit":1})", ""},
      {R"({"limit":100})", ""},
      {R"({"limit":0})", ""},
      {"{}", ""},
      {R"({"limit":-1})", "limit:609"},
      {R"({"limit":101})", "limit:608"},
      {R"({"total_count":0})", ""},
      {R"({"total_count":-1})", "total_count:609"},
      {R"({"first":{"href":"ftp://x"}})", "[href:605]"},
      {R"({"first":{},"next":{"href":""}})", ""},
      {R"({"limit":500,"total_count":-3})", "limit:608,total_count:609"},
      {R"({"next":{"href":"x"},"first":{"href":"y"},"total_count":-1,"limit":-5})",
       "[href:605],limit:609,[href:605],total_count:609"},
      {R"({"instances":[{"name":"1"}],"servers":[{"memory":3}]})", ""},
  };
  // The JSON is streamed on failure so the failing case can be identified.
  for (const auto& c : cases) EXPECT_EQ(checked<GetInstancesOKBody>(c.json), c.shape) << c.json;
  // The failure of a link keeps its own name, not that of the link.
  Error e = readBack<GetFlavorsOKBody>(R"({"first":{"href":"no url"}})").Validate();
  // The outer composite is the body's; its first failure is the link's own composite.
  const auto* first = errorAs<CompositeValidationError>(errorAs<CompositeValidationError>(e)->failures()[0]);
  ASSERT_TRUE(first);
  EXPECT_EQ(errorAs<ValidationFailure>(first->failures()[0])->name(), "href");
  // The key's length is not checked; only the out-of-range limit is reported.
  EXPECT_EQ(errorText(readBack<GetKeysOKBody>(R"({"limit":101,"keys":[{"length":1}]})").Validate()),
            "validation failure list:\nlimit in body should be less than or equal to 100");
}

TEST(PagedEnvelopes, ItemListValidatedOnlyByItself) {
  // A memory of 256 passes and 1000 fails, but only the list's own Validate reports it.
  auto body = readBack<GetInstancesOKBody>(R"({"instances":[null,{"memory":256},{"memory":1000}]})");
  EXPECT_FALSE(body.Validate());
  ASSERT_TRUE(body.Instances);
  EXPECT_EQ(shape(body.Instances->Validate()), "memory:609");
  EXPECT_FALSE((*body.Instances)[0]);
  // The leading null is kept when written.
  EXPECT_EQ(body.MarshalBinary().substr(0, 19), R"({"instances":[null,)");
}

TEST(PagedEnvelopes, ProfileLinksHoldAnyJsonValue) {
  // In profile envelopes a link's href accepts any JSON value (a number, object, string, boolean
  // or array), and none of them causes a validation failure.
  for (const char* href : {"5", R"({"b":[1,2.50],"a":null})", R"("not a url")", "true", "[]"}) {
    std::string in = std::string(R"({"first":{"href":)") + href + R"(},"limit":0})";
    auto body = readBack<GetInstanceProfilesOKBody>(in);
    ASSERT_TRUE(body.First);
    ASSERT_TRUE(body.First->Href) << href;
    EXPECT_FALSE(body.Validate()) << href;
  }
  // Object keys inside an href are sorted, 1.50 is written as 1.5, and a null href is dropped,
  // which leaves "next" as an empty object.
  EXPECT_EQ(rewrite<GetServerProfilesOKBody>(R"({"first":{"href":{"b":1.50,"a":"x"}},"next":{"href":null}})"),
            R"({"first":{"href":{"a":"x","b":1.5}},"next":{}})");
  EXPECT_EQ(checked<GetServerProfilesOKBody>(R"({"limit":0,"first":{"href":"x"},"next":{"href":1}})"), "");
  // Even though hrefs go unchecked here, limit and total_count are still range-checked.
  EXPECT_EQ(checked<GetServerProfilesOKBody>(R"({"limit":200,"total_count":-1})"), "limit:608,total_count:609");
}

TEST(PagedEnvelopes, TotalCountPresentVersusAbsent) {
  // TotalCount is optional. A missing value stays unset, an explicit 0 is written back, and null
  // reads as unset.
  auto absent = readBack<GetVpcsOKBody>(R"({"limit":5})");
  EXPECT_FALSE(absent.TotalCount);
  EXPECT_EQ(absent.MarshalBinary(), R"({"limit":5})");
  auto zero = readBack<GetVpcsOKBody>(R"({"total_count":0})");
  EXPECT_EQ(zero.MarshalBinary(), R"({"total_count":0})");
  auto nulled = readBack<GetVpcsOKBody>(R"({"total_count":null})");
  EXPECT_FALSE(nulled.TotalCount);
}

}  // namespace
}  // namespace strato::api::models
