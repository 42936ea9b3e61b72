// The volume attachment commands of an instance, end to end: the built
// executable against the loopback API with a real home.
#include <gtest/gtest.h>

#include "tests/plugin/commands/network/records.h"
#include "tests/support/command_cases.h"

namespace strato::test::compute {
namespace {

using network::dotRefusal;
using network::kNotFoundDocument;
using network::kNotFoundTable;
using network::underAccount;

// A fully populated attachment. Its volume and resource group carry long ids, so the list shortens
// them to eight characters and "-." (disk(vol-1234-.) and rg(rg-12345-.)), while the detail view
// keeps them whole. Its two tags are joined by a comma with no space, a,b, in both views. The bare
// attachment below has only id, name and status. Its volume, group and tags therefore show as -,
// its created time still reads "a long while ago", and its JSON gains the zero created_at and
// nothing else.
const std::string kAttachment =
    R"({"id":"va-1","name":"data1","volume":{"id":"vol-1234567890","name":"disk"},"status":"attached",)"
    R"("created_at":")" STRATO_LONG_AGO R"(","resource_group":{"id":"rg-1234567890","name":"rg"},"tags":["a","b"]})";
// No volume, group or tags.
const std::string kBareAttachment = R"({"id":"va-2","name":"bare","status":"attaching"})";

// The detail view of kAttachment, laid out like the interface view. Keys are padded to the width
// of "Resource Group", fourteen characters, and three spaces follow every cell, with the last cell
// unpadded. It opens with a heading row of twenty spaces in which both headings are empty. It is
// what show prints for va-1, and also what create and the renaming update print, since the API
// answers them with the same record.
const std::string kAttachmentDetail =
    "                    \n"
    "ID               va-1   \n"
    "Name             data1   \n"
    "Volume           disk(vol-1234567890)   \n"
    "Status           attached   \n"
    "Created          a long while ago   \n"
    "Resource Group   rg(rg-1234567890)   \n"
    "Tags             a,b   \n";
// The detail view of kBareAttachment. Every row of the full view is kept, and the absent volume,
// resource group and tags are written as - rather than dropped. The interface view, by contrast,
// drops some absent rows. Show prints this view, and so does an update with no name.
const std::string kBareAttachmentDetail =
    "                    \n"
    "ID               va-2   \n"
    "Name             bare   \n"
    "Volume           -   \n"
    "Status           attaching   \n"
    "Created          a long while ago   \n"
    "Resource Group   -   \n"
    "Tags             -   \n";

// One test drives every attachment command: list, show, create, update and delete. Argument counts
// must match exactly, so list with i-1 va-1 fails just like list without an id, and so does update
// with a third argument. Each of these ends with status 1, FAILED and the reason, and sends no
// request. API error documents end with status 2 after the progress heading, with 400 answering
// create and 404 the rest. Dot ids are refused after the heading and before any request: under
// instance_id for the list and under id for show, where even a single dot is refused.
TEST(InstanceVolumeAttachmentCommands, EveryCommand) {
  // The world holds the loopback API and the home that all cases share. Deletes prompt unless -f
  // or --force is passed. yes confirms and sends the DELETE, while n or an empty line prints
  // Aborted. and sends nothing. Any other answer, such as maybe, fails with status 1 and lists the
  // accepted answers on stderr. Success ends with OK and a lowercase vdisk line, while the
  // headings say Vdisk.
  CommandWorld world;
  // Listing with no attachments still prints the heading row, with each column only as wide as its
  // heading. Without -g, create sends the targeted group rg-1 in its body, unlike interface
  // create. An empty name is left out of the body rather than sent empty. Update sends only the
  // fields given, so with no --name it still PATCHes the empty object {} and prints the answer;
  // interface update refuses to run without a flag. As with interfaces, the group and tag travel
  // as ?resource_group.id=rg-9&tag=t, group first, and the answer for the bare path serves that
  // request.
  world.check({
      {.name = "instance-volume-attachments lists every attachment",
       .args = {"instance-volume-attachments", "i-1"},
       .answers = {{"GET", "/v1/instances/i-1/volume_attachments",
                    Reply{200, R"({"volume_attachments":[)" + kAttachment + "," + kBareAttachment + "]}"}}},
       .requests = {{"GET", "/v1/instances/i-1/volume_attachments"}},
       .out = underAccount("Listing Vdisks of instance i-1") +
              "ID     Name    Volume             Created            Status      Resource Group   Tags   \n"
              "va-1   data1   disk(vol-1234-.)   a long while ago   attached    rg(rg-12345-.)   a,b   \n"
              "va-2   bare    -                  a long while ago   attaching   -                -   \n"},
      {.name = "instance-volume-attachments without attachments prints the headings",
       .args = {"instance-volume-attachments", "i-1"},
       .answers = {{"GET", "/v1/instances/i-1/volume_attachments", Reply{200, R"({"volume_attachments":[]})"}}},
       .requests = {{"GET", "/v1/instances/i-1/volume_attachments"}},
       .out = underAccount("Listing Vdisks of instance i-1") +
              "ID   Name   Volume   Created   Status   Resource Group   Tags   \n"},
      {.name = "instance-volume-attachments sends the group and the tag",
       .args = {"instance-volume-attachments", "i-1", "-g", "rg-9", "--tag", "t", "--json"},
       .answers = {{"GET", "/v1/instances/i-1/volume_attachments", Reply{200, R"({"volume_attachments":[]})"}}},
       .requests = {{"GET", "/v1/instances/i-1/volume_attachments?resource_group.id=rg-9&tag=t"}},
       .out = "[]"},
      {.name = "instance-volume-attachments --resource-group as JSON",
       .args = {"instance-volume-attachments", "i-1", "--resource-group", "rg-8", "--json"},
       .answers = {{"GET", "/v1/instances/i-1/volume_attachments",
                    Reply{200, R"({"volume_attachments":[)" + kBareAttachment + "]}"}}},
       .requests = {{"GET", "/v1/instances/i-1/volume_attachments?resource_group.id=rg-8"}},
       .out = "[\n"
              "    {\n"
              "        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "        \"id\": \"va-2\",\n"
              "        \"name\": \"bare\",\n"
              "        \"status\": \"attaching\"\n"
              "    }\n"
              "]"},
      {.name = "instance-volume-attachments with two arguments",
       .args = {"instance-volume-attachments", "i-1", "va-1"},
       .status = 1,
       .out = "FAILED\ninstance id is required\n\n"},
      {.name = "instance-volume-attachments without an argument",
       .args = {"instance-volume-attachments"},
       .status = 1,
       .out = "FAILED\ninstance id is required\n\n"},
      {.name = "instance-volume-attachments answered with the API error document",
       .args = {"instance-volume-attachments", "i-9"},
       .answers = {{"GET", "/v1/instances/i-9/volume_attachments", Reply{404, kNotFoundDocument}}},
       .requests = {{"GET", "/v1/instances/i-9/volume_attachments"}},
       .status = 2,
       .out = underAccount("Listing Vdisks of instance i-9") + kNotFoundTable},
      {.name = "instance-volume-attachments of instance .. is refused before any request",
       .args = {"instance-volume-attachments", ".."},
       .status = 1,
       .out = underAccount("Listing Vdisks of instance ..") + dotRefusal("instance_id", "..")},

      {.name = "instance-volume-attachment shows one attachment",
       .args = {"instance-volume-attachment", "i-1", "va-1"},
       .answers = {{"GET", "/v1/instances/i-1/volume_attachments/va-1", Reply{200, kAttachment}}},
       .requests = {{"GET", "/v1/instances/i-1/volume_attachments/va-1"}},
       .out = underAccount("Getting Vdisk va-1 of instance i-1") + kAttachmentDetail},
      {.name = "instance-volume-attachment of a bare attachment",
       .args = {"instance-volume-attachment", "i-1", "va-2"},
       .answers = {{"GET", "/v1/instances/i-1/volume_attachments/va-2", Reply{200, kBareAttachment}}},
       .requests = {{"GET", "/v1/instances/i-1/volume_attachments/va-2"}},
       .out = underAccount("Getting Vdisk va-2 of instance i-1") + kBareAttachmentDetail},
      {.name = "instance-volume-attachment --json",
       .args = {"instance-volume-attachment", "i-1", "va-2", "--json"},
       .answers = {{"GET", "/v1/instances/i-1/volume_attachments/va-2", Reply{200, kBareAttachment}}},
       .requests = {{"GET", "/v1/instances/i-1/volume_attachments/va-2"}},
       .out = "{\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"va-2\",\n"
              "    \"name\": \"bare\",\n"
              "    \"status\": \"attaching\"\n"
              "}"},
      {.name = "instance-volume-attachment with one argument",
       .args = {"instance-volume-attachment", "i-1"},
       .status = 1,
       .out = "FAILED\ninstance id and attachment id are required\n\n"},
      {.name = "instance-volume-attachment answered with the API error document",
       .args = {"instance-volume-attachment", "i-1", "va-9"},
       .answers = {{"GET", "/v1/instances/i-1/volume_attachments/va-9", Reply{404, kNotFoundDocument}}},
       .requests = {{"GET", "/v1/instances/i-1/volume_attachments/va-9"}},
       .status = 2,
       .out = underAccount("Getting Vdisk va-9 of instance i-1") + kNotFoundTable},
      {.name = "instance-volume-attachment . is refused before any request",
       .args = {"instance-volume-attachment", "i-1", "."},
       .status = 1,
       .out = underAccount("Getting Vdisk . of instance i-1") + dotRefusal("id", ".")},

      {.name = "instance-volume-attachment-create in the targeted group",
       .args = {"instance-volume-attachment-create", "data1", "i-1", "vol-1"},
       .answers = {{"POST", "/v1/instances/i-1/volume_attachments", Reply{201, kAttachment}}},
       .requests = {{"POST", "/v1/instances/i-1/volume_attachments",
                     R"({"name":"data1","resource_group":{"id":"rg-1"},"volume":{"id":"vol-1"}})"}},
       .out = underAccount("Creating volume data1 for instance i-1") + kAttachmentDetail},
      {.name = "instance-volume-attachment-create with an empty name sends none",
       .args = {"instance-volume-attachment-create", "", "i-1", "vol-1", "--json"},
       .answers = {{"POST", "/v1/instances/i-1/volume_attachments", Reply{201, kBareAttachment}}},
       .requests = {{"POST", "/v1/instances/i-1/volume_attachments",
                     R"({"resource_group":{"id":"rg-1"},"volume":{"id":"vol-1"}})"}},
       .out = "{\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"va-2\",\n"
              "    \"name\": \"bare\",\n"
              "    \"status\": \"attaching\"\n"
              "}"},
      {.name = "instance-volume-attachment-create with two arguments",
       .args = {"instance-volume-attachment-create", "data1", "i-1"},
       .status = 1,
       .out = "FAILED\nRequired parameters are missing, please see help\n\n"},
      {.name = "instance-volume-attachment-create answered with the API error document",
       .args = {"instance-volume-attachment-create", "data1", "i-1", "vol-9"},
       .answers = {{"POST", "/v1/instances/i-1/volume_attachments", Reply{400, kNotFoundDocument}}},
       .requests = {{"POST", "/v1/instances/i-1/volume_attachments"}},
       .status = 2,
       .out = underAccount("Creating volume data1 for instance i-1") + kNotFoundTable},

      {.name = "instance-volume-attachment-update renames",
       .args = {"instance-volume-attachment-update", "i-1", "va-1", "--name", "data2"},
       .answers = {{"PATCH", "/v1/instances/i-1/volume_attachments/va-1", Reply{201, kAttachment}}},
       .requests = {{"PATCH", "/v1/instances/i-1/volume_attachments/va-1", R"({"name":"data2"})"}},
       .out = underAccount("Updating attached volume va-1 of instance i-1") + kAttachmentDetail},
      {.name = "instance-volume-attachment-update without a name sends the empty object",
       .args = {"instance-volume-attachment-update", "i-1", "va-2"},
       .answers = {{"PATCH", "/v1/instances/i-1/volume_attachments/va-2", Reply{201, kBareAttachment}}},
       .requests = {{"PATCH", "/v1/instances/i-1/volume_attachments/va-2", "{}"}},
       .out = underAccount("Updating attached volume va-2 of instance i-1") + kBareAttachmentDetail},
      {.name = "instance-volume-attachment-update with three arguments",
       .args = {"instance-volume-attachment-update", "i-1", "va-1", "x"},
       .status = 1,
       .out = "FAILED\ninstance id and attachment id are required\n\n"},

      {.name = "instance-volume-attachment-delete with f asks nothing",
       .args = {"instance-volume-attachment-delete", "i-1", "va-1", "-f"},
       .answers = {{"DELETE", "/v1/instances/i-1/volume_attachments/va-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/instances/i-1/volume_attachments/va-1"}},
       .out = underAccount("Deleting Vdisk va-1 from instance i-1") + "OK\nvdisk va-1 is deleted.\n"},
      {.name = "instance-volume-attachment-delete confirmed",
       .args = {"instance-volume-attachment-delete", "i-1", "va-1"},
       .answers = {{"DELETE", "/v1/instances/i-1/volume_attachments/va-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/instances/i-1/volume_attachments/va-1"}},
       .input = "yes\n",
       .out = "This will delete Vdisk va-1 and cannot be undone. Continue?> yes\n" +
              underAccount("Deleting Vdisk va-1 from instance i-1") + "OK\nvdisk va-1 is deleted.\n"},
      {.name = "instance-volume-attachment-delete declined",
       .args = {"instance-volume-attachment-delete", "i-1", "va-1"},
       .input = "n\n",
       .out = "This will delete Vdisk va-1 and cannot be undone. Continue?> n\nAborted.\n"},
      {.name = "instance-volume-attachment-delete with an empty answer",
       .args = {"instance-volume-attachment-delete", "i-1", "va-1"},
       .input = "\n",
       .out = "This will delete Vdisk va-1 and cannot be undone. Continue?> \nAborted.\n"},
      {.name = "instance-volume-attachment-delete with another answer",
       .args = {"instance-volume-attachment-delete", "i-1", "va-1"},
       .input = "maybe\n",
       .status = 1,
       .out = "This will delete Vdisk va-1 and cannot be undone. Continue?> maybe\n",
       .err = "input must be 'y', 'n', 'yes' or 'no'\n"},
      {.name = "instance-volume-attachment-delete answered with the API error document",
       .args = {"instance-volume-attachment-delete", "i-1", "va-9", "--force"},
       .answers = {{"DELETE", "/v1/instances/i-1/volume_attachments/va-9", Reply{404, kNotFoundDocument}}},
       .requests = {{"DELETE", "/v1/instances/i-1/volume_attachments/va-9"}},
       .status = 2,
       .out = underAccount("Deleting Vdisk va-9 from instance i-1") + kNotFoundTable},
      {.name = "instance-volume-attachment-delete with one argument",
       .args = {"instance-volume-attachment-delete", "i-1", "-f"},
       .status = 1,
       .out = "FAILED\ninstance id and attachment id are required\n\n"},
  });
}

}  // namespace
}  // namespace strato::test::compute
