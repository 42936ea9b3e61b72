// The image commands end to end: the built executable against the loopback
// API, one row per command line.
#include <gtest/gtest.h>

#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::test {
namespace {

const std::string kImage1 =
    R"({"id":"i-1","name":"ubuntu-22","architecture":"amd64","status":"available","visibility":"public",)"
    R"("operating_system":{"name":"Ubuntu","vendor":"Canonical","version":"22.04"},)"
    R"("file":{"href":"https://files/i-1","checksum":"abc123"},"tags":["lts"]})";
// An image without operating system, file or tags.
const std::string kImage2 = R"({"id":"i-2","name":"custom","status":"pending","visibility":"private"})";

const std::vector<std::string> kListHeadings = {"ID", "Name", "OS", "Arch", "Created", "Status", "Visibility", "Tags"};

TEST(ImageCommands, EveryCommandLine) {
  CommandWorld world;
  world.check({
      {.name = "images lists the first page",
       .args = {"images"},
       .answers = {{"GET", "/v1/images", Reply{200, R"({"images":[)" + kImage1 + "," + kImage2 + "]}"}}},
       .requests = {{"GET", "/v1/images?limit=50"}},
       .out = "Listing images" + kUnderAccount +
              table({kListHeadings,
                     {"i-1", "ubuntu-22", "Ubuntu (22.04)", "amd64", "a long while ago", "available", "public", "lts"},
                     {"i-2", "custom", "-", "", "a long while ago", "pending", "private", "-"}})},
      {.name = "images sends the tag and the lower-cased visibility, never the resource group",
       .args = {"images", "--visibility", "PuBLIC", "--tag", "lts", "-g", "rg-9"},
       .answers = {{"GET", "/v1/images", Reply{200, R"({"images":[]})"}}},
       .requests = {{"GET", "/v1/images?limit=50&tag=lts&visibility=public"}},
       .out = "Listing images" + kUnderAccount + table({kListHeadings})},
      {.name = "images with json prints the items only",
       .args = {"images", "--json", "--visibility", "private"},
       .answers = {{"GET", "/v1/images", Reply{200, R"({"images":[)" + kImage2 + "]}"}}},
       .requests = {{"GET", "/v1/images?limit=50&visibility=private"}},
       .out = "[\n    {\n        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n        \"id\": \"i-2\",\n        \"name\": \"custom\",\n        \"status\": \"pending\",\n"
              "        \"visibility\": \"private\"\n    }\n]"},
      {.name = "images refuses another visibility, untranslated",
       .args = {"images", "--visibility", "shared"},
       .status = 1,
       .out = failed("visibility has to be one of private or public")},
      {.name = "images reports an API error document with status 2",
       .args = {"images"},
       .answers = {{"GET", "/v1/images", Reply{500, R"({"errors":[{"code":"boom","message":"Broken"}],"trace":"t-1"})"}}},
       .requests = {{"GET", "/v1/images?limit=50"}},
       .status = 2,
       .out = "Listing images" + kUnderAccount + apiError({{"Broken", "boom", "", "", ""}}, "t-1")},

      {.name = "image shows the first argument",
       .args = {"image", "i-1", "ignored"},
       .answers = {{"GET", "/v1/images/i-1", Reply{200, kImage1}}},
       .requests = {{"GET", "/v1/images/i-1"}},
       .out = "Getting image i-1" + kUnderAccount +
              detail({{"ID", "i-1"},
                      {"Name", "ubuntu-22"},
                      {"Arch", "amd64"},
                      {"OS", "Ubuntu"},
                      {"OS Vendor", "Canonical"},
                      {"OS Version", "22.04"},
                      {"Created", "a long while ago"},
                      {"Status", "available"},
                      {"Visibility", "public"},
                      {"File", "https://files/i-1"},
                      {"File Checksum", "abc123"},
                      {"Tags", "lts"}})},
      {.name = "image without operating system or file",
       .args = {"image", "i-2"},
       .answers = {{"GET", "/v1/images/i-2", Reply{200, kImage2}}},
       .requests = {{"GET", "/v1/images/i-2"}},
       .out = "Getting image i-2" + kUnderAccount +
              detail({{"ID", "i-2"},
                      {"Name", "custom"},
                      {"Arch", ""},
                      {"OS", "-"},
                      {"OS Vendor", "-"},
                      {"OS Version", "-"},
                      {"Created", "a long while ago"},
                      {"Status", "pending"},
                      {"Visibility", "private"},
                      {"File", "-"},
                      {"File Checksum", "-"},
                      {"Tags", "-"}})},
      {.name = "image with json",
       .args = {"image", "--json", "i-2"},
       .answers = {{"GET", "/v1/images/i-2", Reply{200, kImage2}}},
       .requests = {{"GET", "/v1/images/i-2"}},
       .out = "{\n    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n    \"id\": \"i-2\",\n    \"name\": \"custom\",\n    \"status\": \"pending\",\n"
              "    \"visibility\": \"private\"\n}"},
      {.name = "image without an id", .args = {"image"}, .status = 1, .out = failed("image id is required")},
      {.name = "image refuses a dot segment",
       .args = {"image", "."},
       .status = 1,
       .out = "Getting image ." + kUnderAccount +
              failed(R"(invalid value for path parameter "id": "." cannot name a resource)")},
  });
}

// Without a login the token check comes first, and the visibility check
// after it; the argument count of image comes before both.
TEST(ImageCommands, VisibilityIsCheckedAfterTheToken) {
  CommandWorld world;
  world.home.write(".nimbrel/config.json", "{}");
  world.check({
      {.name = "images with a bad visibility and no login",
       .args = {"images", "--visibility", "shared"},
       .status = 1,
       .out = failed("Please login first using 'nx login'")},
      {.name = "image without an id and no login", .args = {"image"}, .status = 1, .out = failed("image id is required")},
  });
}

}  // namespace
}  // namespace strato::test
