// The older regions records: absent members stay distinct from empty ones,
// members are written back even when empty, and validation demands what the
// tables mark required.

#include "models/records.h"

#include <gtest/gtest.h>

#include "api/models/validation.h"

namespace strato::models {
namespace {

using api::models::fromJSON;
using api::models::toJSON;

// Parses text into a default-constructed R; a parse error is logged as a non-fatal failure with
// its text, and the record is still returned so the test goes on.
template <class R>
R read(std::string_view text) {
  R record;
  Error err = fromJSON(record, text);
  EXPECT_FALSE(err) << errorText(err);
  return record;
}

// Read, then written again: the written form of each answer.
struct RoundTrip {
  // Becomes the generated test's name suffix, so each entry needs a distinct name made of letters,
  // digits or underscores.
  const char* name;
  // Maps input text to written text; the again<R> instantiations let one table mix record types.
  std::string (*run)(std::string_view);
  const char* in;
  const char* out;
};

// Reads text as R and writes it straight back, so the result shows both how absent and empty
// members are read and how they are written.
template <class R>
std::string again(std::string_view text) {
  return toJSON(read<R>(text));
}

class RecordsRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Compares the whole written text, so member order and which members appear at all both count.
TEST_P(RecordsRoundTrip, WritesWhatItRead) { EXPECT_EQ(GetParam().run(GetParam().in), GetParam().out); }

// The cases show that absent lists and zone members are written as null while absent region
// members are written as empty strings. Members come out in alphabetical order, the unknown "x" is
// dropped, and a nested region with an empty name loses that member.
INSTANTIATE_TEST_SUITE_P(
    Older, RecordsRoundTrip,
    ::testing::Values(
        RoundTrip{"EmptyRegionListIsNull", again<GetRegionsOKBody>, "{}", R"({"regions":null})"},
        RoundTrip{"EmptyRegionArrayStays", again<GetRegionsOKBody>, R"({"regions":[]})", R"({"regions":[]})"},
        RoundTrip{"RegionWithOnlyName", again<Region>, R"({"name":"r1"})",
                  R"({"endpoint":"","href":"","name":"r1","status":""})"},
        RoundTrip{"RegionListWithNullItem", again<GetRegionsOKBody>, R"({"regions":[null,{"status":"available"}]})",
                  R"({"regions":[null,{"endpoint":"","href":"","name":"","status":"available"}]})"},
        RoundTrip{"ZoneWithoutStatus", again<Zone>, R"({"name":"z1","region":{"name":"r1"}})",
                  R"({"href":null,"name":"z1","region":{"href":null,"name":"r1"},"status":null})"},
        RoundTrip{"ZoneRegionEmptyNameLeftOut", again<Zone>, R"({"region":{"href":"https://a/r","name":""}})",
                  R"({"href":null,"name":null,"region":{"href":"https://a/r"},"status":null})"},
        RoundTrip{"EmptyZoneList", again<GetRegionsRegionNameZonesOKBody>, R"({"zones":null})", R"({"zones":null})"},
        RoundTrip{"ErrorItemNullCode", again<Vortaerror>, R"({"errors":[{"code":null,"message":"m"}]})",
                  R"({"errors":[{"code":null,"message":"m"}],"trace":null})"},
        RoundTrip{
            "ErrorItemWithTarget", again<Vortaerror>,
            R"({"trace":"t","errors":[{"code":"c","message":"","more_info":"https://i","target":{}}],"x":1})",
            R"({"errors":[{"code":"c","message":"","more_info":"https://i","target":{"name":null,"type":null}}],"trace":"t"})"}),
    [](const ::testing::TestParamInfo<RoundTrip>& p) { return std::string(p.param.name); });

// A present empty name stays set, while an explicit null and a missing member both read as absent.
TEST(OlderRecords, AbsentIsNotEmpty) {
  auto zone = read<Zone>(R"({"name":"","status":null})");
  ASSERT_TRUE(zone.Name.has_value());
  EXPECT_EQ(*zone.Name, "");
  EXPECT_FALSE(zone.Status.has_value());
  EXPECT_FALSE(zone.Region.has_value());

  // The single item is present, but its null code reads as absent rather than as an empty string.
  auto doc = read<Vortaerror>(R"({"errors":[{"code":null}]})");
  ASSERT_TRUE(doc.Errors && doc.Errors->size() == 1 && (*doc.Errors)[0]);
  EXPECT_FALSE((*doc.Errors)[0]->Code.has_value());

  // An absent list written by itself is null.
  EXPECT_EQ(toJSON(GetRegionsOKBody{}.Regions), "null");
}

// A member of the wrong JSON type, such as a number for a name or an object for a list, makes the
// read return an error.
TEST(OlderRecords, WrongJSONTypeFailsAndUnmarshalKeepsTheRecord) {
  Region region;
  EXPECT_TRUE(fromJSON(region, R"({"name":7})"));
  GetRegionsOKBody body;
  EXPECT_TRUE(fromJSON(body, R"({"regions":{"name":"r"}})"));

  // Two failed unmarshals, one with a bad member type and one with invalid JSON, leave Name at its
  // earlier value; only the good one replaces it.
  Region kept;
  kept.Name = "before";
  EXPECT_TRUE(kept.UnmarshalBinary(R"({"name":true})"));
  EXPECT_TRUE(kept.UnmarshalBinary("not json"));
  EXPECT_EQ(kept.Name, "before");
  EXPECT_FALSE(kept.UnmarshalBinary(R"({"name":"after"})"));
  EXPECT_EQ(kept.Name, "after");
  // MarshalBinary writes the same form as toJSON, with every region member written.
  EXPECT_EQ(kept.MarshalBinary(), R"({"endpoint":"","href":"","name":"after","status":""})");
}

TEST(OlderRecords, ValidationDemandsTheRequiredMembers) {
  // Every member of a region is required not to be empty.
  EXPECT_EQ(errorText(Region{}.Validate()),
            "validation failure list:\nendpoint in body is required\nhref in body is required\n"
            "name in body is required\nstatus in body is required");
  // Four non-empty members, with an href of the shown form, clear every region rule.
  auto good = read<Region>(R"({"endpoint":"e","href":"https://a/r","name":"r1","status":"available"})");
  EXPECT_FALSE(good.Validate());

  // A zone's members must be present; a present empty text is checked by its rule.
  EXPECT_EQ(errorText(Zone{}.Validate()),
            "validation failure list:\nhref in body is required\nname in body is required\n"
            "region in body is required\nstatus in body is required");
  // An empty href is present, so it fails the pattern instead of the required check. A nested
  // region with only an href and the status "impaired" raise no error.
  auto zone = read<Zone>(R"({"href":"","name":"z1","region":{"href":"https://a/r"},"status":"impaired"})");
  EXPECT_EQ(errorText(zone.Validate()),
            "validation failure list:\nhref in body should match "
            "'^http(s)?:\\/\\/([^\\/?#]*)([^?#]*)(\\?([^#]*))?(#(.*))?$'");

  // The region list must be present; an empty one passes; the first bad item ends the check.
  EXPECT_EQ(errorText(GetRegionsOKBody{}.Validate()), "validation failure list:\nregions in body is required");
  // An empty list and a list holding only null pass, since null items are skipped.
  EXPECT_FALSE(read<GetRegionsOKBody>(R"({"regions":[]})").Validate());
  EXPECT_FALSE(read<GetRegionsOKBody>(R"({"regions":[null]})").Validate());
  // An item with only a name fails, because its other members are empty.
  EXPECT_TRUE(read<GetRegionsOKBody>(R"({"regions":[{"name":"r"}]})").Validate());

  // A trace of the shown form and the target type "field" pass.
  auto doc = read<Vortaerror>(R"({"errors":[{"code":"not_found","message":"m","target":{"name":"n","type":"field"}}],)"
                              R"("trace":"0f3e2b1a-1111-2222-3333-444455556666"})");
  EXPECT_FALSE(doc.Validate());
  // The trace "t" fails its rule even with an empty error list.
  auto badTrace = read<Vortaerror>(R"({"errors":[],"trace":"t"})");
  EXPECT_TRUE(badTrace.Validate());
  // The target type "body" is rejected even though all other members match the passing document.
  auto badType = read<Vortaerror>(R"({"errors":[{"code":"x","message":"m","target":{"name":"n","type":"body"}}],)"
                                  R"("trace":"0f3e2b1a-1111-2222-3333-444455556666"})");
  EXPECT_TRUE(badType.Validate());
}

// Only "gt" and "gc" pass, and a default-constructed Generation fails like any other value.
TEST(OlderRecords, Generation) {
  EXPECT_FALSE(Generation("gt").Validate());
  EXPECT_FALSE(Generation("gc").Validate());
  EXPECT_TRUE(Generation("gx").Validate());
  EXPECT_TRUE(Generation().Validate());
}

}  // namespace
}  // namespace strato::models
