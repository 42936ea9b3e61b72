/*
 * Round-trips a resource reference, a locally defined paged envelope and a tag list body through
 * their byte and JSON forms, and checks the reference's Validate message.
 */
#include <gtest/gtest.h>

#include "api/models/get_regions_okbody.h"
#include "api/models/list_envelopes.h"
#include "api/models/resource_reference.h"
#include "api/models/tag_lists.h"
#include "api/models/vortaerror.h"

namespace strato::api::models {
namespace {

using GetXOKBodyFirst = PageLink<"GetXOKBodyFirst">;
using GetXOKBodyNext = PageLink<"GetXOKBodyNext">;
using GetXOKBodyItems = ModelList<Zone, "GetXOKBodyItems">;
// Pairs the paged envelope with its own link types and stores a Zone list under the network_acls
// key; pagedSchema adds the paging members, which are written sorted together with it.
struct GetXOKBody : PagedEnvelope<GetXOKBody, GetXOKBodyFirst, GetXOKBodyNext> {
  GetXOKBodyItems Network;
  static const Schema<GetXOKBody>& schema() { return pagedSchema("GetXOKBody", {{"network_acls", &GetXOKBody::Network}}); }
  bool operator==(const GetXOKBody&) const = default;
};

// Unknown keys are dropped, < is escaped, a zero total_count is written while the absent next is
// not, and a null tag reads as "".
TEST(Smoke, RoundTrip) {
  ResourceReference r;
  ASSERT_FALSE(r.UnmarshalBinary(R"({"id":"x","name":"a<b","extra":1})"));
  EXPECT_EQ(r.MarshalBinary(), R"({"id":"x","name":"a\u003cb"})");
  GetXOKBody e;
  ASSERT_FALSE(e.UnmarshalBinary(R"({"total_count":0,"network_acls":[null,{"name":"z"}],"limit":5,"first":{}})"));
  EXPECT_EQ(e.MarshalBinary(), R"({"first":{},"limit":5,"network_acls":[null,{"name":"z"}],"total_count":0})");
  Error v = r.Validate();
  ASSERT_TRUE(v);
  EXPECT_EQ(errorText(v), "validation failure list:\nname in body should match '^[A-Za-z][-A-Za-z0-9_]*$'");
  GetInstancesIDTagsOKBody t;
  ASSERT_FALSE(t.UnmarshalBinary(R"({"tags":["a",null]})"));
  EXPECT_EQ(toJSON(t, "    "), "{\n    \"tags\": [\n        \"a\",\n        \"\"\n    ]\n}");
}

}  // namespace
}  // namespace strato::api::models
