// The volume and snapshot commands. The command line of the executable does
// not reach them (their catalogue entries are not registered), so they run in
// process through their catalogue entries and the action table, against the
// loopback HTTPS server playing the API: each row states the requests, the
// output and the exit status.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "api/models/date_time.h"
#include "tests/plugin/commands/in_process.h"
#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::plugin::commands::storage {
namespace {

using test::CannedAnswer;
using test::CommandCase;
using test::CommandWorld;
using test::ExpectedCall;
using test::Reply;

// A time stamp three days before now, which the tables show as "3 days ago".
std::string threeDaysAgo() {
  // Seventy-two hours and five minutes back, so the stamp is already past three full days when a
  // command later formats it against the clock.
  auto then = std::chrono::system_clock::now() - std::chrono::hours(72) - std::chrono::minutes(5);
  // The duration is cut to whole seconds before fromUnix. format() then yields the text that is
  // spliced into each canned record.
  return api::models::DateTime::fromUnix(
             std::chrono::duration_cast<std::chrono::seconds>(then.time_since_epoch()).count())
      .format();
}

// Computed once, when this file's statics are set up, and shared by every volume and snapshot
// record, so each "3 days ago" below rests on this one value. It must stay above the records that
// concatenate it. Statics in one file are initialized in order of definition, so a record defined
// earlier would read it before it is built.
const std::string kCreated = threeDaysAgo();

// A volume with every member set. Its list row shows auto_delete true as "Auto", the key as
// "{...}" and the group as "rg(12345678-.)", with the id cut to eight characters. Its detail table
// shows the key's crn, "base(s-0)" and the full group id. The detail case strips the closing brace
// with substr(0, size - 1) and appends volume_attachments.
const std::string kFullVolume =
    R"({"id":"v-1","name":"disk-1","capacity":100,"iops":1000,"auto_delete":true,"encryption_key":{"crn":"crn:k1"},)"
    R"("type":"data","source_snapshot":{"id":"s-0","name":"base"},"billing_term":"monthly",)"
    R"("profile":{"name":"general-purpose"},"status":"available","created_at":")" +
    kCreated +
    R"(","zone":{"name":"z1"},"resource_group":{"id":"1234567890ab","name":"rg"},"tags":["a","b"]})";
// Without auto_delete, key, source snapshot, billing term, profile, zone,
// resource group and tags.
const std::string kBareVolume =
    R"({"id":"v-2","name":"disk-2","capacity":10,"iops":0,"type":"boot","status":"pending","created_at":")" + kCreated +
    R"("})";
// auto_delete false shows as "Manual" in the list and "no" in detail, while the bare volume, which
// lacks the member, shows "-" in both. The volume-update case with no options answers with this
// record.
const std::string kManualVolume =
    R"({"id":"v-3","name":"disk-3","capacity":20,"auto_delete":false,"type":"data","billing_term":"hourly",)"
    R"("status":"available","created_at":")" +
    kCreated + R"(","zone":{"name":"z2"}})";
// Its resource group and tag fill the last two columns of the snapshot tables; kBareSnapshot lacks
// both and shows "-".
const std::string kSnapshot = R"({"id":"s-1","name":"snap-1","status":"available","created_at":")" + kCreated +
                              R"(","resource_group":{"id":"1234567890ab","name":"rg"},"tags":["x"]})";
// It answers the snapshot-create with no options, so that case prints this detail whatever name
// was sent.
const std::string kBareSnapshot = R"({"id":"s-2","name":"snap-2","status":"pending","created_at":")" + kCreated +
                                  R"("})";
// One error item with a trace id. Every 4xx and 5xx answer in this file carries it, and each such
// case exits 2 and prints kErrorTable after its progress line.
const std::string kDocument = R"({"errors":[{"code":"not_found","message":"Volume not found"}],"trace":"t-1"})";

// The tail of every progress line. The get commands print it before refusing a dot-segment id, but
// a wrong argument count fails before any progress line.
const std::string kWho = "under account acme as user ann@example.com...\n";
// The created_at that any JSON output carries when the answer has none: the commands write the
// member even when it is absent.
const std::string kZero = "0001-01-01T00:00:00.000Z";

// A table as the terminal prints it: each cell padded to its column's width
// (the last column is not), each followed by three blanks. The first row is
// the headings.
std::string table(const std::vector<std::vector<std::string>>& rows) {
  // Each column's width is its longest cell across all rows. resize adds zero widths for columns
  // that only a later, longer row has.
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  // With rows {"ID","Name"} and {"v-1","web"} the widths are 3 and 4. The first line is "ID", 1
  // pad blank, 3 blanks, "Name", 3 blanks; the second is "v-1", 3 blanks, "web", 3 blanks. A row
  // of two empty cells under a 7-wide first column becomes 13 blanks.
  std::string out;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      out += row[i];
      // Only cells before the row's last one are padded, so a short row pads to the shared widths
      // yet ends at its own last cell.
      if (i + 1 < row.size()) out.append(widths[i] - row[i].size(), ' ');
      // Three blanks follow every cell, the last one included, which is why each expected line
      // ends in blanks before its newline.
      out += "   ";
    }
    out += '\n';
  }
  // An empty list of rows gives an empty string. A list holding only the headings gives one line,
  // which is how the tables of empty lists are written.
  return out;
}

// "FAILED" and the API error table of kDocument.
const std::string kErrorTable = "FAILED\n" + table({{"", ""},
                                                    {"Message", "Volume not found"},
                                                    {"Code", "not_found"},
                                                    {"Refer to", ""},
                                                    {"Caused by", ""},
                                                    {"Of type", ""},
                                                    {"", ""},
                                                    {"Trace ID", "t-1"}});

// Twelve headings in the order the list rows give their cells. table({kVolumeHeadings}) alone is
// the whole table of an empty list.
const std::vector<std::string> kVolumeHeadings = {"ID",      "Name",   "Capacity", "Delete", "Enc",           "Type",
                                                  "Billing", "Created", "Status",  "Zone",   "Resource Group", "Tags"};

// The detail tables of the three volumes.
const std::string kFullDetail = table({{"", ""},
                                       {"ID", "v-1"},
                                       {"Name", "disk-1"},
                                       {"Capacity", "100"},
                                       {"IOPS", "1000"},
                                       {"Auto Delete", "yes"},
                                       {"Encryption Key", "crn:k1"},
                                       {"Type", "data"},
                                       {"Source Snapshot", "base(s-0)"},
                                       {"Billing", "monthly"},
                                       {"Profile", "general-purpose"},
                                       {"Status", "available"},
                                       {"Created", "3 days ago"},
                                       {"Zone", "z1"},
                                       {"Resource Group", "rg(1234567890ab)"},
                                       {"Tags", "a,b"}});
// Other absent members print "-", but a missing source snapshot drops its row altogether, so this
// table is one row shorter than kFullDetail. IOPS "0" is the answer's own zero.
const std::string kBareDetail = table({{"", ""},
                                       {"ID", "v-2"},
                                       {"Name", "disk-2"},
                                       {"Capacity", "10"},
                                       {"IOPS", "0"},
                                       {"Auto Delete", "-"},
                                       {"Encryption Key", "-"},
                                       {"Type", "boot"},
                                       {"Billing", "-"},
                                       {"Profile", "-"},
                                       {"Status", "pending"},
                                       {"Created", "3 days ago"},
                                       {"Zone", "-"},
                                       {"Resource Group", "-"},
                                       {"Tags", "-"}});
// The manual volume has no iops member and no source snapshot: IOPS still reads "0" and the Source
// Snapshot row is left out.
const std::string kManualDetail = table({{"", ""},
                                         {"ID", "v-3"},
                                         {"Name", "disk-3"},
                                         {"Capacity", "20"},
                                         {"IOPS", "0"},
                                         {"Auto Delete", "no"},
                                         {"Encryption Key", "-"},
                                         {"Type", "data"},
                                         {"Billing", "hourly"},
                                         {"Profile", "-"},
                                         {"Status", "available"},
                                         {"Created", "3 days ago"},
                                         {"Zone", "z2"},
                                         {"Resource Group", "-"},
                                         {"Tags", "-"}});
// Six rows for a snapshot. The detail gives the full group id where the list cuts it to
// "rg(12345678-.)".
const std::string kSnapshotDetail = table({{"", ""},
                                           {"ID", "s-1"},
                                           {"Name", "snap-1"},
                                           {"Status", "available"},
                                           {"Created", "3 days ago"},
                                           {"Resource Group", "rg(1234567890ab)"},
                                           {"Tags", "x"}});
// The same rows with "-" for the absent group and tags. Both the bare get and the create with no
// options expect it.
const std::string kBareSnapshotDetail = table({{"", ""},
                                               {"ID", "s-2"},
                                               {"Name", "snap-2"},
                                               {"Status", "pending"},
                                               {"Created", "3 days ago"},
                                               {"Resource Group", "-"},
                                               {"Tags", "-"}});
// Six columns, used both by the list rows and by table({kSnapshotHeadings}) for an empty list.
const std::vector<std::string> kSnapshotHeadings = {"ID", "Name", "Created", "Status", "Resource Group", "Tags"};

// The JSON of a record holding only these members after created_at, the
// zero date-time when the answer has none.
std::string recordJSON(const std::string& membersAfterCreated, const std::string& before = "") {
  // Members come out in key order with four-blank indents. auto_delete sorts before created_at, so
  // it goes in the second argument, which must end in ",\n". membersAfterCreated must end with
  // neither a comma nor a newline. For example, recordJSON("    \"id\": \"v-1\"", "
  // \"auto_delete\": false,\n") gives the brace, auto_delete, created_at with kZero, id, then the
  // closing brace.
  return "{\n" + before + "    \"created_at\": \"" + kZero + "\",\n" + membersAfterCreated + "\n}";
}

class VolumeCommands : public ::testing::Test {
 protected:
  CommandWorld world;
  // Members are initialized in declaration order, so world must stay above commands, which is
  // built from it. Destruction runs the other way, so commands goes first.
  InProcessCommands commands{world};
};

// world.check runs the built executable, which exits 3 with a help error on stderr for these
// names. commands.check in the other tests runs the same names in process.
TEST_F(VolumeCommands, TheExecutableDoesNotReachThem) {
  // These rows hold no answers or requests: the executable stops at the help lookup.
  world.check({
      {.name = "volumes", .args = {"volumes"}, .status = 3, .out = "", .err = "No help topic for 'volumes'\n"},
      {.name = "snapshots", .args = {"snapshots", "v-1"}, .status = 3, .out = "",
       .err = "No help topic for 'snapshots'\n"},
  });
}

TEST_F(VolumeCommands, Volumes) {
  // The three volumes in one page give one list row each, in the same order.
  const std::string list = R"({"volumes":[)" + kFullVolume + "," + kBareVolume + "," + kManualVolume + "]}";
  // Volume lists ask for limit=50 and add filters in key order (resource_group.id, tag,
  // zone.name), whatever the order of the flags. An extra positional argument is ignored by the
  // list, while volume with two ids, or none, fails with status 1.
  commands.check({
      {.name = "volumes: a table; extra arguments ignored",
       .args = {"volumes", "extra"},
       .answers = {{"GET", "/v1/volumes", Reply{200, list}}},
       .requests = {{"GET", "/v1/volumes?limit=50"}},
       .out = "Listing volumes " + kWho +
              table({kVolumeHeadings,
                     {"v-1", "disk-1", "100", "Auto", "{...}", "data", "monthly", "3 days ago", "available", "z1",
                      "rg(12345678-.)", "a,b"},
                     {"v-2", "disk-2", "10", "-", "-", "boot", "-", "3 days ago", "pending", "-", "-", "-"},
                     {"v-3", "disk-3", "20", "Manual", "-", "data", "hourly", "3 days ago", "available", "z2", "-",
                      "-"}})},
      {.name = "volumes: filters, JSON only",
       .args = {"volumes", "--tag", "t1", "--zone", "z1", "-g", "rg1", "--json"},
       .answers = {{"GET", "/v1/volumes", Reply{200, R"({"volumes":[{"id":"v-2","name":"disk-2"}]})"}}},
       .requests = {{"GET", "/v1/volumes?limit=50&resource_group.id=rg1&tag=t1&zone.name=z1"}},
       .out = "[\n    {\n        \"created_at\": \"" + kZero +
              "\",\n        \"id\": \"v-2\",\n        \"name\": \"disk-2\"\n    }\n]"},
      {.name = "volumes: none as JSON",
       .args = {"volumes", "--json"},
       .answers = {{"GET", "/v1/volumes", Reply{200, R"({"volumes":[]})"}}},
       .requests = {{"GET", "/v1/volumes?limit=50"}},
       .out = "[]"},
      {.name = "volumes: none as a table",
       .args = {"volumes", "--resource-group", "rg1"},
       .answers = {{"GET", "/v1/volumes", Reply{200, R"({"volumes":[]})"}}},
       .requests = {{"GET", "/v1/volumes?limit=50&resource_group.id=rg1"}},
       .out = "Listing volumes " + kWho + table({kVolumeHeadings})},
      {.name = "volumes: the API's error document",
       .args = {"volumes"},
       .answers = {{"GET", "/v1/volumes", Reply{500, kDocument}}},
       .requests = {{"GET", "/v1/volumes?limit=50"}},
       .status = 2,
       .out = "Listing volumes " + kWho + kErrorTable},
      {.name = "volume: detail and attachments",
       .args = {"volume", "v-1"},
       .answers = {{"GET", "/v1/volumes/v-1",
                    Reply{200, kFullVolume.substr(0, kFullVolume.size() - 1) +
                                   R"(,"volume_attachments":[{"id":"a-1","name":"att-1","server":{"id":"srv-1","name":"web"}},)"
                                   R"({"id":"a-2","name":"att-2"}]})"}}},
       .requests = {{"GET", "/v1/volumes/v-1"}},
       .out = "Getting volume v-1 " + kWho + kFullDetail +
              table({{"", ""},
                     {"Attachment", "att-1(a-1)"},
                     {"To Server", "web(srv-1)"},
                     {"", ""},
                     {"Attachment", "att-2(a-2)"},
                     {"To Server", "-"},
                     {"", ""}})},
      {.name = "volume: absent members show -, no source snapshot row, no attachments",
       .args = {"volume", "v-2"},
       .answers = {{"GET", "/v1/volumes/v-2", Reply{200, kBareVolume}}},
       .requests = {{"GET", "/v1/volumes/v-2"}},
       .out = "Getting volume v-2 " + kWho + kBareDetail + table({{"", ""}})},
      {.name = "volume: JSON",
       .args = {"volume", "--json", "v-2"},
       .answers = {{"GET", "/v1/volumes/v-2",
                    Reply{200, R"({"id":"v-2","volume_attachments":[{"id":"a-1","server":{"id":"srv-1"}}]})"}}},
       .requests = {{"GET", "/v1/volumes/v-2"}},
       .out = recordJSON("    \"id\": \"v-2\",\n    \"volume_attachments\": [\n        {\n            \"id\": \"a-1\",\n"
                         "            \"server\": {\n                \"id\": \"srv-1\"\n            }\n        }\n    ]")},
      {.name = "volume: two arguments",
       .args = {"volume", "v-1", "v-2"},
       .status = 1,
       .out = "FAILED\nvolume id is required\n\n"},
      {.name = "volume: no argument", .args = {"volume"}, .status = 1, .out = "FAILED\nvolume id is required\n\n"},
      {.name = "volume: a dot segment is refused before any request",
       .args = {"volume", ".."},
       .status = 1,
       .out = "Getting volume .. " + kWho + "FAILED\ninvalid value for path parameter \"id\": \"..\" cannot name a resource\n\n"},
      {.name = "volume: 404",
       .args = {"volume", "v-9"},
       .answers = {{"GET", "/v1/volumes/v-9", Reply{404, kDocument}}},
       .requests = {{"GET", "/v1/volumes/v-9"}},
       .status = 2,
       .out = "Getting volume v-9 " + kWho + kErrorTable},
  });
}

TEST_F(VolumeCommands, VolumeCreate) {
  // The line names the targeted group "rg" from the home even when -g is absent, and that group is
  // not put in the body.
  const std::string creating = "Creating volume myvol in resource group rg " + kWho;
  // The type must be boot or data, in any case: "BOOT" is sent as "boot", while "yes" or no type
  // at all fails with this message.
  const std::string typeMessage = "FAILED\ntype is required. Valid values are boot, data\n\n";
  // --auto takes yes or no in any case ("Yes", "NO"), and leaving it out sends auto_delete false.
  // "y" fails with this message.
  const std::string autoMessage = "FAILED\noptions for auto are yes, no\n\n";
  // Each body here holds auto_delete and billing_term (hourly unless --monthly), plus the given
  // members in key order. The name is checked before both type and auto, and the zone is required
  // as well. Every refusal exits 1 before any request.
  commands.check({
      {.name = "the least: type lower-cased, auto_delete false, hourly; the targeted group named but not sent",
       .args = {"volume-create", "--name", "myvol", "--type", "BOOT", "--zone", "z1"},
       .answers = {{"POST", "/v1/volumes", Reply{201, kBareVolume}}},
       .requests = {{"POST", "/v1/volumes",
                     R"({"auto_delete":false,"billing_term":"hourly","name":"myvol","type":"boot","zone":{"name":"z1"}})"}},
       .out = creating + kBareDetail},
      {.name = "everything, JSON",
       .args = {"volume-create", "--name", "myvol", "--capacity", "100", "--iops", "1000", "--auto", "Yes", "--enckey",
                "crn:k1", "--type", "data", "--monthly", "-g", "rg1", "--profile", "gp", "--zone", "z1", "--snapshot",
                "s-0", "--tag", "a", "--tag", "b", "--json"},
       .answers = {{"POST", "/v1/volumes", Reply{201, R"({"id":"v-2","auto_delete":true})"}}},
       .requests = {{"POST", "/v1/volumes",
                     R"({"auto_delete":true,"billing_term":"monthly","capacity":100,"encryption_key":{"crn":"crn:k1"},)"
                     R"("iops":1000,"name":"myvol","profile":{"name":"gp"},"resource_group":{"id":"rg1"},)"
                     R"("source_snapshot":{"id":"s-0"},"tags":["a","b"],"type":"data","zone":{"name":"z1"}})"}},
       .out = recordJSON("    \"id\": \"v-2\"", "    \"auto_delete\": true,\n")},
      {.name = "auto no",
       .args = {"volume-create", "--name", "myvol", "--type", "data", "--zone", "z1", "--auto", "NO", "--json"},
       .answers = {{"POST", "/v1/volumes", Reply{201, R"({"id":"v-2"})"}}},
       .requests = {{"POST", "/v1/volumes",
                     R"({"auto_delete":false,"billing_term":"hourly","name":"myvol","type":"data","zone":{"name":"z1"}})"}},
       .out = recordJSON("    \"id\": \"v-2\"")},
      {.name = "no name comes first",
       .args = {"volume-create", "--type", "yes", "--auto", "y"},
       .status = 1,
       .out = "FAILED\nvolume name is required\n\n"},
      {.name = "auto y",
       .args = {"volume-create", "--name", "myvol", "--type", "data", "--zone", "z1", "--auto", "y"},
       .status = 1,
       .out = autoMessage},
      {.name = "type yes",
       .args = {"volume-create", "--name", "myvol", "--type", "yes", "--zone", "z1"},
       .status = 1,
       .out = typeMessage},
      {.name = "no type", .args = {"volume-create", "--name", "myvol", "--zone", "z1"}, .status = 1, .out = typeMessage},
      {.name = "no zone",
       .args = {"volume-create", "--name", "myvol", "--type", "data"},
       .status = 1,
       .out = "FAILED\nzone name is required\n\n"},
      {.name = "the API refuses",
       .args = {"volume-create", "--name", "myvol", "--type", "data", "--zone", "z1"},
       .answers = {{"POST", "/v1/volumes", Reply{400, kDocument}}},
       .requests = {{"POST", "/v1/volumes"}},
       .status = 2,
       .out = creating + kErrorTable},
  });
}

TEST_F(VolumeCommands, VolumeDeleteAndUpdate) {
  // The question is printed, then the answer read from input is echoed. y, n, yes and no are
  // accepted. Any other answer exits 1 with a message on stderr and sends no request.
  const std::string question = "This will delete volume v-1 and cannot be undone. Continue?";
  // -f or --force skips the question and may stand before or after the id. Update sends only the
  // options given, "{}" when there are none, and prints the volume from the answer. Its --auto
  // follows the create's yes/no rule, but a missing id is reported before a bad --auto.
  commands.check({
      {.name = "delete confirmed: no <nil>",
       .args = {"volume-delete", "v-1"},
       .answers = {{"DELETE", "/v1/volumes/v-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/volumes/v-1"}},
       .input = "y\n",
       .out = question + "> y\nDeleting volume v-1 " + kWho + "OK\nVolume ID v-1 is deleted.\n"},
      {.name = "delete declined",
       .args = {"volume-delete", "v-1"},
       .input = "n\n",
       .out = question + "> n\nAborted.\n"},
      {.name = "delete forced",
       .args = {"volume-delete", "-f", "v-1"},
       .answers = {{"DELETE", "/v1/volumes/v-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/volumes/v-1"}},
       .out = "Deleting volume v-1 " + kWho + "OK\nVolume ID v-1 is deleted.\n"},
      {.name = "delete forced, long form",
       .args = {"volume-delete", "v-1", "--force"},
       .answers = {{"DELETE", "/v1/volumes/v-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/volumes/v-1"}},
       .out = "Deleting volume v-1 " + kWho + "OK\nVolume ID v-1 is deleted.\n"},
      {.name = "delete: an answer that is neither yes nor no",
       .args = {"volume-delete", "v-1"},
       .input = "maybe\n",
       .status = 1,
       .out = question + "> maybe\n",
       .err = "input must be 'y', 'n', 'yes' or 'no'\n"},
      {.name = "delete: 404",
       .args = {"volume-delete", "v-1", "-f"},
       .answers = {{"DELETE", "/v1/volumes/v-1", Reply{404, kDocument}}},
       .requests = {{"DELETE", "/v1/volumes/v-1"}},
       .status = 2,
       .out = "Deleting volume v-1 " + kWho + kErrorTable},
      {.name = "delete: a dot segment",
       .args = {"volume-delete", "-f", "."},
       .status = 1,
       .out = test::dotRefused(".")},
      {.name = "delete: no argument", .args = {"volume-delete", "-f"}, .status = 1, .out = "FAILED\nvolume id is required\n\n"},
      {.name = "update with nothing sends {} and prints the volume",
       .args = {"volume-update", "v-1"},
       .answers = {{"PATCH", "/v1/volumes/v-1", Reply{200, kManualVolume}}},
       .requests = {{"PATCH", "/v1/volumes/v-1", "{}"}},
       .out = "Updating volume v-1 " + kWho + kManualDetail},
      {.name = "update auto no sends false",
       .args = {"volume-update", "v-1", "--auto", "no", "--json"},
       .answers = {{"PATCH", "/v1/volumes/v-1", Reply{200, R"({"id":"v-1","auto_delete":false})"}}},
       .requests = {{"PATCH", "/v1/volumes/v-1", R"({"auto_delete":false})"}},
       .out = recordJSON("    \"id\": \"v-1\"", "    \"auto_delete\": false,\n")},
      {.name = "update auto yes sends true",
       .args = {"volume-update", "v-1", "--auto", "YES", "--json"},
       .answers = {{"PATCH", "/v1/volumes/v-1", Reply{200, R"({"id":"v-1","auto_delete":true})"}}},
       .requests = {{"PATCH", "/v1/volumes/v-1", R"({"auto_delete":true})"}},
       .out = recordJSON("    \"id\": \"v-1\"", "    \"auto_delete\": true,\n")},
      {.name = "update everything",
       .args = {"volume-update", "v-1", "--name", "new", "--capacity", "20", "--iops", "10000", "--profile", "gp", "--json"},
       .answers = {{"PATCH", "/v1/volumes/v-1", Reply{200, R"({"id":"v-1"})"}}},
       .requests = {{"PATCH", "/v1/volumes/v-1", R"({"capacity":20,"iops":10000,"name":"new","profile":{"name":"gp"}})"}},
       .out = recordJSON("    \"id\": \"v-1\"")},
      {.name = "update: auto other than yes or no",
       .args = {"volume-update", "v-1", "--auto", "true"},
       .status = 1,
       .out = "FAILED\noptions for auto are yes, no\n\n"},
      {.name = "update: no argument",
       .args = {"volume-update", "--auto", "maybe"},
       .status = 1,
       .out = "FAILED\nvolume id is required\n\n"},
  });
}

TEST_F(VolumeCommands, Snapshots) {
  // The message for any command that needs both ids and gets fewer; snapshot-update reports it
  // before its missing --name.
  const std::string ids = "FAILED\nvolume id and snapshot id are required\n\n";
  // Snapshot lists send no limit, only the filters in key order. A create with no name prints two
  // blanks where the name goes and sends "{}". The delete question accepts "yes" and "no" as well
  // as y and n. The get prints its progress line before refusing a dot-segment id.
  commands.check({
      {.name = "snapshots: a table",
       .args = {"snapshots", "v-1"},
       .answers = {{"GET", "/v1/volumes/v-1/snapshots", Reply{200, R"({"snapshots":[)" + kSnapshot + "," + kBareSnapshot + "]}"}}},
       .requests = {{"GET", "/v1/volumes/v-1/snapshots"}},
       .out = "Listing snapshots of volume v-1 " + kWho +
              table({kSnapshotHeadings,
                     {"s-1", "snap-1", "3 days ago", "available", "rg(12345678-.)", "x"},
                     {"s-2", "snap-2", "3 days ago", "pending", "-", "-"}})},
      {.name = "snapshots: filters, JSON",
       .args = {"snapshots", "v-1", "--tag", "t1", "-g", "rg1", "--json"},
       .answers = {{"GET", "/v1/volumes/v-1/snapshots", Reply{200, R"({"snapshots":[]})"}}},
       .requests = {{"GET", "/v1/volumes/v-1/snapshots?resource_group.id=rg1&tag=t1"}},
       .out = "[]"},
      {.name = "snapshots: none as a table",
       .args = {"snapshots", "v-1"},
       .answers = {{"GET", "/v1/volumes/v-1/snapshots", Reply{200, R"({"snapshots":[]})"}}},
       .requests = {{"GET", "/v1/volumes/v-1/snapshots"}},
       .out = "Listing snapshots of volume v-1 " + kWho + table({kSnapshotHeadings})},
      {.name = "snapshots: no argument", .args = {"snapshots"}, .status = 1, .out = "FAILED\nvolume id is required\n\n"},
      {.name = "snapshots: two arguments",
       .args = {"snapshots", "v-1", "s-1"},
       .status = 1,
       .out = "FAILED\nvolume id is required\n\n"},
      {.name = "snapshot: detail",
       .args = {"snapshot", "v-1", "s-1"},
       .answers = {{"GET", "/v1/volumes/v-1/snapshots/s-1", Reply{200, kSnapshot}}},
       .requests = {{"GET", "/v1/volumes/v-1/snapshots/s-1"}},
       .out = "Getting snapshot s-1 of volume v-1 " + kWho + kSnapshotDetail},
      {.name = "snapshot: absent group and tags",
       .args = {"snapshot", "v-1", "s-2"},
       .answers = {{"GET", "/v1/volumes/v-1/snapshots/s-2", Reply{200, kBareSnapshot}}},
       .requests = {{"GET", "/v1/volumes/v-1/snapshots/s-2"}},
       .out = "Getting snapshot s-2 of volume v-1 " + kWho + kBareSnapshotDetail},
      {.name = "snapshot: one argument", .args = {"snapshot", "v-1"}, .status = 1, .out = ids},
      {.name = "snapshot: a dot segment",
       .args = {"snapshot", "v-1", ".."},
       .status = 1,
       .out = "Getting snapshot .. of volume v-1 " + kWho + "FAILED\ninvalid value for path parameter \"id\": \"..\" cannot name a resource\n\n"},
      {.name = "snapshot-create: nothing given sends {}",
       .args = {"snapshot-create", "v-1"},
       .answers = {{"POST", "/v1/volumes/v-1/snapshots", Reply{201, kBareSnapshot}}},
       .requests = {{"POST", "/v1/volumes/v-1/snapshots", "{}"}},
       .out = "Creating snapshot  from volume v-1 " + kWho + kBareSnapshotDetail},
      {.name = "snapshot-create: name and group, JSON",
       .args = {"snapshot-create", "v-1", "--name", "snap-1", "-g", "rg1", "--json"},
       .answers = {{"POST", "/v1/volumes/v-1/snapshots", Reply{201, R"({"id":"s-1","name":"snap-1"})"}}},
       .requests = {{"POST", "/v1/volumes/v-1/snapshots", R"({"name":"snap-1","resource_group":{"id":"rg1"}})"}},
       .out = recordJSON("    \"id\": \"s-1\",\n    \"name\": \"snap-1\"")},
      {.name = "snapshot-create: no argument", .args = {"snapshot-create"}, .status = 1, .out = "FAILED\nvolume id is required\n\n"},
      {.name = "snapshot-delete: declined",
       .args = {"snapshot-delete", "v-1", "s-1"},
       .input = "no\n",
       .out = "This will delete snapshot s-1 and cannot be undone. Continue?> no\nAborted.\n"},
      {.name = "snapshot-delete: confirmed",
       .args = {"snapshot-delete", "v-1", "s-1"},
       .answers = {{"DELETE", "/v1/volumes/v-1/snapshots/s-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/volumes/v-1/snapshots/s-1"}},
       .input = "yes\n",
       .out = "This will delete snapshot s-1 and cannot be undone. Continue?> yes\nDeleting snapshot s-1 " + kWho +
              "OK\nSnapshot s-1 is deleted.\n"},
      {.name = "snapshot-delete: forced",
       .args = {"snapshot-delete", "v-1", "s-1", "-f"},
       .answers = {{"DELETE", "/v1/volumes/v-1/snapshots/s-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/volumes/v-1/snapshots/s-1"}},
       .out = "Deleting snapshot s-1 " + kWho + "OK\nSnapshot s-1 is deleted.\n"},
      {.name = "snapshot-delete: 404",
       .args = {"snapshot-delete", "v-1", "s-1", "--force"},
       .answers = {{"DELETE", "/v1/volumes/v-1/snapshots/s-1", Reply{404, kDocument}}},
       .requests = {{"DELETE", "/v1/volumes/v-1/snapshots/s-1"}},
       .status = 2,
       .out = "Deleting snapshot s-1 " + kWho + kErrorTable},
      {.name = "snapshot-delete: a dot volume",
       .args = {"snapshot-delete", ".", "s-1", "--force"},
       .status = 1,
       .out = test::dotRefused(".")},
      {.name = "snapshot-delete: one argument", .args = {"snapshot-delete", "v-1", "-f"}, .status = 1, .out = ids},
      {.name = "snapshot-update: renames",
       .args = {"snapshot-update", "v-1", "s-1", "--name", "snap-9"},
       .answers = {{"PATCH", "/v1/volumes/v-1/snapshots/s-1", Reply{200, kSnapshot}}},
       .requests = {{"PATCH", "/v1/volumes/v-1/snapshots/s-1", R"({"name":"snap-9"})"}},
       .out = "Updating snapshot s-1 " + kWho + kSnapshotDetail},
      {.name = "snapshot-update: JSON",
       .args = {"snapshot-update", "v-1", "s-1", "--name", "snap-9", "--json"},
       .answers = {{"PATCH", "/v1/volumes/v-1/snapshots/s-1", Reply{200, R"({"id":"s-1","name":"snap-9"})"}}},
       .requests = {{"PATCH", "/v1/volumes/v-1/snapshots/s-1", R"({"name":"snap-9"})"}},
       .out = recordJSON("    \"id\": \"s-1\",\n    \"name\": \"snap-9\"")},
      {.name = "snapshot-update: no name",
       .args = {"snapshot-update", "v-1", "s-1"},
       .status = 1,
       .out = "FAILED\nsnapshot name option is required\n\n"},
      {.name = "snapshot-update: the argument count comes first",
       .args = {"snapshot-update", "v-1", "--name", "x"},
       .status = 1,
       .out = ids},
  });
}

}  // namespace
}  // namespace strato::plugin::commands::storage
