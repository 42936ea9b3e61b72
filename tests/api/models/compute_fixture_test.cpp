// An instance-list answer with every member filled, read from a fixture file
// and written back byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "api/models/get_instances_okbody.h"
#include "tests/support/source_files.h"

namespace strato::api::models {
namespace {

std::string fixture(const std::string& name) { return test::sourceFile("tests/api/models/data/" + name); }

TEST(InstanceListFixture, ReadsAndWritesBackByteForByte) {
  const std::string text = fixture("instances_list.json");
  ASSERT_FALSE(text.empty());

  GetInstancesOKBody list;
  ASSERT_FALSE(list.UnmarshalBinary(text));
  EXPECT_EQ(toJSON(list, "    ") + "\n", text);

  // The compact form is the same document without its white space.
  auto doc = json::parse(text);
  ASSERT_TRUE(doc);
  EXPECT_EQ(list.MarshalBinary(), json::write(*doc));

  // Read straight from the parser's events, as the session reads an answer,
  // the same.
  GetInstancesOKBody straight;
  EXPECT_EQ(readStraight(straight, text), json::hasQuickReader());
  if (json::hasQuickReader()) {
    EXPECT_EQ(straight, list);
  }

  // What was read, where it matters to the commands.
  ASSERT_TRUE(list.Instances);
  const auto& instances = *list.Instances;
  ASSERT_EQ(instances.size(), 3u);
  EXPECT_FALSE(instances[1]);
  ASSERT_TRUE(instances[0]);
  const Instance& first = *instances[0];
  ASSERT_TRUE(first.PrimaryNetworkInterface);
  EXPECT_EQ(first.PrimaryNetworkInterface->PrimaryIPV4Address, "10.240.0.4");
  EXPECT_EQ(first.PrimaryNetworkInterface->ID, "0717-7f3a9c2e-1b4d-ni1");
  ASSERT_TRUE(first.BootVolumeAttachment);
  ASSERT_TRUE(first.BootVolumeAttachment->Volume);
  EXPECT_EQ(first.BootVolumeAttachment->Volume->Name, "volume-0717");
  EXPECT_EQ(first.Tags.at(1), "a<b>&c");
  EXPECT_EQ(instances[2]->CreatedAt.offsetSeconds(), 5 * 3600 + 30 * 60);
  ASSERT_EQ(list.Servers.size(), 1u);
  EXPECT_EQ(list.Servers[0]->Status, "restarting");
  EXPECT_EQ(list.Limit, 50);
  EXPECT_EQ(list.TotalCount, std::optional<std::int64_t>(132));

  // Every record of the answer keeps the rules.
  EXPECT_FALSE(list.Validate());
  EXPECT_FALSE(instances.Validate());
  EXPECT_FALSE(list.Servers.Validate());
  for (const auto& ni : first.NetworkInterfaces) EXPECT_FALSE(ni->Validate());
  for (const auto& va : first.VolumeAttachments) EXPECT_FALSE(va->Validate());
}

}  // namespace
}  // namespace strato::api::models
