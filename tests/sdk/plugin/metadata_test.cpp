#include "sdk/plugin/metadata.h"

#include <gtest/gtest.h>

namespace strato::sdk::plugin {
namespace {

TEST(MetadataTest, CompactJSONInRecordOrder) {
  PluginMetadata m;
  m.Name = "stratoline";
  m.Version = {0, 1, 1};
  m.MinCliVersion = {0, 6, 4};
  m.Namespaces = std::vector<Namespace>{{"sx", "Manage <VPC> & more"}};
  Command c;
  c.Namespace = "sx";
  c.Name = "zone";
  c.Description = "Show a zone";
  c.Usage = "nx sx zone <region name> <zone name>";
  c.Flags = std::vector<Flag>{{"resource-group, g", "Resource group", true, false}, {"json", "JSON output", false, false}};
  Command bare;
  bare.Namespace = "sx";
  bare.Name = "regions";
  bare.Alias = "rs";
  bare.Flags = std::vector<Flag>{};
  m.Commands = std::vector<Command>{c, bare};
  m.SDKVersion = {0, 2, 0};

  EXPECT_EQ(MarshalMetadata(m),
            R"({"Name":"stratoline","Version":{"Major":0,"Minor":1,"Build":1},"MinCliVersion":{"Major":0,"Minor":6,"Build":4},)"
            R"("Namespaces":[{"Name":"sx","Description":"Manage \u003cVPC\u003e \u0026 more"}],)"
            R"("Commands":[{"Namespace":"sx","Name":"zone","Alias":"","Description":"Show a zone",)"
            R"("Usage":"nx sx zone \u003cregion name\u003e \u003czone name\u003e",)"
            R"("Flags":[{"Name":"resource-group, g","Description":"Resource group","HasValue":true,"Hidden":false},)"
            R"({"Name":"json","Description":"JSON output","HasValue":false,"Hidden":false}],"Hidden":false},)"
            R"({"Namespace":"sx","Name":"regions","Alias":"rs","Description":"","Usage":"","Flags":[],"Hidden":false}],)"
            R"("SDKVersion":{"Major":0,"Minor":2,"Build":0}})");
}

TEST(MetadataTest, MissingListsAreNull) {
  PluginMetadata m;
  EXPECT_EQ(MarshalMetadata(m),
            R"({"Name":"","Version":{"Major":0,"Minor":0,"Build":0},"MinCliVersion":{"Major":0,"Minor":0,"Build":0},)"
            R"("Namespaces":null,"Commands":null,"SDKVersion":{"Major":0,"Minor":0,"Build":0}})");
}

TEST(MetadataTest, SmallOperations) {
  EXPECT_EQ((VersionType{0, 2, 0}).String(), "0.2.0");
  EXPECT_EQ((VersionType{0, 0, 0}).String(), "0.0.0");
  EXPECT_EQ((Namespace{"sx", ""}).ParentName(), "");
  EXPECT_EQ((Namespace{"sx vpc", ""}).ParentName(), "sx");
  EXPECT_EQ((Namespace{"a b c", ""}).ParentName(), "a b");

  Command c;
  c.Namespace = "sx";
  c.Name = "instances";
  c.Alias = "ins";
  EXPECT_EQ(c.FullNames(), (std::vector<std::string>{"sx instances", "sx ins"}));
  c.Namespace = "";
  c.Alias = "";
  EXPECT_EQ(c.FullName(), "instances");
  EXPECT_EQ(c.FullNames(), std::vector<std::string>{"instances"});
}

}  // namespace
}  // namespace strato::sdk::plugin
