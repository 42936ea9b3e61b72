// The server-* commands. The command line of the executable does not reach
// them (their catalogue entries are not registered), so they run in process
// through their catalogue entries and the action table, against the loopback
// HTTPS server playing the API: each row states the requests, the output and
// the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/models/post_servers_params_body.h"
#include "tests/plugin/commands/in_process.h"
#include "tests/plugin/commands/network/records.h"
#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::plugin::commands::compute {
namespace {

using test::CommandCase;
using test::CommandWorld;
using test::detail;
using test::dotRefusal;
using test::dotRefused;
using test::failed;
using test::Reply;
using test::table;
using test::underAccount;
using test::network::kNotFoundDocument;
using test::network::kNotFoundTable;

// The text every Created, Started and Completed cell below is expected to show. It appears both
// for records whose created_at is STRATO_LONG_AGO and for times the answer leaves out: kAction has
// no started_at or completed_at, yet kActionDetail shows kAgo for both.
const std::string kAgo = "a long while ago";
// The JSON writer's text for a time the answer did not carry. recordJSON and the server-reboot row
// expect it for every absent created_at, started_at and completed_at, so --json output always
// carries these members even when the API sent none.
const std::string kZero = "0001-01-01T00:00:00.000Z";

// A server with every member: three interfaces (one the primary) and two
// volume attachments (one the boot attachment).
const std::string kServer =
    R"({"id":"s-1","name":"web","flavor":{"name":"bx2-2x8"},"generation":"gc",)"
    R"("cpu":{"architecture":"amd64","cores":2,"frequency":2400},"memory":8,)"
    R"("gpu":{"manufacturer":"nv","model":"t4","cores":100,"count":1,"memory":16},)"
    R"("primary_network_interface":{"id":"n-1","name":"eth0","primary_ipv4_address":"10.0.0.5"},)"
    R"("network_interfaces":[{"id":"n-1","name":"eth0","primary_ipv4_address":"10.0.0.5"},)"
    R"({"id":"n-2","name":"eth1","primary_ipv4_address":"10.0.0.6"},)"
    R"({"id":"n-3","name":"eth2","primary_ipv4_address":"10.0.0.7"}],)"
    R"("image":{"id":"img-12345678","name":"ubuntu"},)"
    R"("boot_volume_attachment":{"id":"va-1","name":"boot","volume":{"id":"vol-1","name":"bootvol"}},)"
    R"("volume_attachments":[{"id":"va-1","name":"boot","volume":{"id":"vol-1","name":"bootvol"}},)"
    R"({"id":"va-2","name":"data","volume":{"id":"vol-2","name":"datavol"}}],)"
    R"("profile":{"name":"bp2"},"status":"running","created_at":")" STRATO_LONG_AGO R"(",)"
    R"("vpc":{"id":"vpc-1234567890","name":"main"},"zone":{"name":"z1"},)"
    R"("resource_group":{"id":"1234567890ab","name":"rg"},"tags":["a","b"]})";
// The detail view of kServer. Interfaces show as name(id), and n-1 appears once, as the primary,
// though it is also in network_interfaces. Likewise va-1 is shown only as the boot volume, not
// again as an additional volume. Each address or providing volume sits on its own row under a
// label padded with spaces. IDs are shown whole here, unlike the shortened IDs in the list table.
const std::string kServerDetail = detail({{"ID", "s-1"},
                                          {"Name", "web"},
                                          {"Flavor", "bx2-2x8"},
                                          {"Gen", "gc"},
                                          {"CPU Arch", "amd64"},
                                          {"CPU Cores", "2"},
                                          {"CPU Frequency", "2400"},
                                          {"Memory", "8"},
                                          {"GPU Manufacturer", "nv"},
                                          {"GPU Model", "t4"},
                                          {"GPU Cores", "100"},
                                          {"GPU Count", "1"},
                                          {"GPU Memory", "16"},
                                          {"Primary Intf", "eth0(n-1)"},
                                          {"Primary Address", "10.0.0.5"},
                                          {"Additional Intf", "eth1(n-2)"},
                                          {"           Address", "10.0.0.6"},
                                          {"Additional Intf", "eth2(n-3)"},
                                          {"           Address", "10.0.0.7"},
                                          {"Image", "ubuntu(img-12345678)"},
                                          {"Boot Volume", "boot(va-1)"},
                                          {" Provided By", "bootvol(vol-1)"},
                                          {"Additional Volume", "data(va-2)"},
                                          {"      Provided By", "datavol(vol-2)"},
                                          {"Profile", "bp2"},
                                          {"Status", "running"},
                                          {"Created", kAgo},
                                          {"VPC", "main(vpc-1234567890)"},
                                          {"Zone", "z1"},
                                          {"Resource Group", "rg(1234567890ab)"},
                                          {"Tags", "a,b"}});
// Two interfaces and no primary one, an attachment but no boot attachment,
// no flavor, processor, GPU, image, profile, VPC, zone, group or tags.
const std::string kBareServer =
    R"({"id":"s-2","name":"db","network_interfaces":[{"id":"n-4","name":"a","primary_ipv4_address":"10.0.1.1"},)"
    R"({"id":"n-5","name":"b","primary_ipv4_address":"10.0.1.2"}],"volume_attachments":[{"id":"va-9","name":"x"}],)"
    R"("status":"stopped","created_at":")" STRATO_LONG_AGO R"("})";
// What kBareServer shows. Missing objects read "-", missing strings are empty and missing numbers
// are "0". The CPU and GPU rows are left out altogether. With no primary interface, both
// interfaces are listed as additional. With no boot attachment there are no volume rows at all,
// even though va-9 is attached.
const std::string kBareServerDetail = detail({{"ID", "s-2"},
                                              {"Name", "db"},
                                              {"Flavor", "-"},
                                              {"Gen", ""},
                                              {"Memory", "0"},
                                              {"Primary Intf", "-"},
                                              {"Primary Address", "-"},
                                              {"Additional Intf", "a(n-4)"},
                                              {"           Address", "10.0.1.1"},
                                              {"Additional Intf", "b(n-5)"},
                                              {"           Address", "10.0.1.2"},
                                              {"Image", "-"},
                                              {"Profile", "-"},
                                              {"Status", "stopped"},
                                              {"Created", kAgo},
                                              {"VPC", "-"},
                                              {"Zone", "-"},
                                              {"Resource Group", "-"},
                                              {"Tags", "-"}});
// The column order of the servers table. Address is taken from the primary interface's IPv4
// address, so a server without a primary interface shows "-" there.
const std::vector<std::string> kServerHeadings = {"ID",     "Name", "Address", "Flavor", "Image",          "Created",
                                                  "Status", "VPC",  "Zone",    "Resource Group", "Tags"};

// An action answer with only created_at among its times. Its href is not shown in any expected
// output.
const std::string kAction =
    R"({"id":"a-1","type":"start","status":"pending","created_at":")" STRATO_LONG_AGO R"(","href":"https://x/a-1"})";
// Started and Completed show kAgo although kAction carries neither time, because a missing time
// reads as the zero time.
const std::string kActionDetail = detail(
    {{"ID", "a-1"}, {"Type", "start"}, {"Created", kAgo}, {"Started", kAgo}, {"Completed", kAgo}, {"Status", "pending"}});

// An interface with an empty IPv4 address, an IPv6 address, three secondary addresses, a security
// group and a floating IP. It exercises every optional row of the detail view and every collapsed
// "{...}" cell of the list table.
const std::string kNic =
    R"({"id":"nic-1","name":"eth1","type":"secondary","subnet":{"id":"sub-1234567890","name":"web"},)"
    R"("primary_ipv4_address":"","primary_ipv6_address":"fe80::1","port_speed":1000,)"
    R"("secondary_addresses":["10.0.0.7","10.0.0.8","10.0.0.9"],"security_groups":[{"id":"sg-1","name":"open"}],)"
    R"("floating_ips":[{"id":"f-1","address":"169.1.1.1"}],"status":"available",)"
    R"("created_at":")" STRATO_LONG_AGO R"(","resource_group":{"id":"rg-1234567890","name":"rg"},"tags":["n"]})";
// An interface with no subnet, type, speed, addresses, groups, group or tags. It is used for the
// "-", "" and "0" cases in both the table and the detail view.
const std::string kBareNic = R"({"id":"nic-2","name":"bare","status":"pending"})";
// The secondary addresses continue on rows with an empty label: the first row is labelled SecAddr
// and the next two have no label. The floating IPs of kNic have no row in this view.
const std::string kNicDetail = detail({{"ID", "nic-1"},
                                       {"Name", "eth1"},
                                       {"Type", "secondary"},
                                       {"Subnet", "web(sub-1234567890)"},
                                       {"Speed", "1000"},
                                       {"Primary V4", ""},
                                       {"Primary V6", "fe80::1"},
                                       {"SecAddr", "10.0.0.7"},
                                       {"", "10.0.0.8"},
                                       {"", "10.0.0.9"},
                                       {"SecGrps", "open(sg-1)"},
                                       {"Status", "available"},
                                       {"Created", kAgo},
                                       {"Resource Group", "rg(rg-1234567890)"},
                                       {"Tags", "n"}});
// The Primary V6, SecAddr and SecGrps rows are absent rather than "-", so those rows appear only
// when the answer carries the member. Primary V4 is always present, even when empty.
const std::string kBareNicDetail = detail({{"ID", "nic-2"},
                                           {"Name", "bare"},
                                           {"Type", ""},
                                           {"Subnet", "-"},
                                           {"Speed", "0"},
                                           {"Primary V4", ""},
                                           {"Status", "pending"},
                                           {"Created", kAgo},
                                           {"Resource Group", "-"},
                                           {"Tags", "-"}});

// A floating IP whose target is an interface, given as an id, a name and an IPv4 address.
const std::string kFloatingIP =
    R"({"id":"f-1","address":"169.1.1.1","name":"ip1","target":{"id":"nic-1234567890","name":"eth0",)"
    R"("primary_ipv4_address":"10.0.0.5"},"zone":{"name":"z-1"},"resource_group":{"id":"rg-1234567890","name":"rg"},)"
    R"("status":"available","created_at":")" STRATO_LONG_AGO R"(","tags":["x"]})";
// Even in this detail view the target's ID is shortened to its first eight characters followed by
// "-.": nic-1234567890 becomes nic-1234-. The Target Type reads "intf" for this target.
const std::string kFloatingIPDetail = detail({{"ID", "f-1"},
                                              {"Address", "169.1.1.1"},
                                              {"Name", "ip1"},
                                              {"Target", "eth0(nic-1234-.)"},
                                              {"Target Type", "intf"},
                                              {"Target IP", "10.0.0.5"},
                                              {"Created", kAgo},
                                              {"Status", "available"},
                                              {"Zone", "z-1"},
                                              {"Resource Group", "rg(rg-1234567890)"},
                                              {"Tags", "x"}});

// An attachment with every member. Its volume ID is long enough to be shortened in the server-vols
// table.
const std::string kAttachment =
    R"({"id":"va-1","name":"boot","volume":{"id":"vol-1234567890","name":"bootvol"},"status":"attached",)"
    R"("created_at":")" STRATO_LONG_AGO R"(","resource_group":{"id":"rg-1234567890","name":"rg"},"tags":["v"]})";
// An attachment without a volume, time, group or tags. Created still reads kAgo, as a missing time
// does.
const std::string kBareAttachment = R"({"id":"va-2","name":"spare","status":"detached"})";
// The detail view shows the volume as name(id), with the ID unshortened.
const std::string kAttachmentDetail = detail({{"ID", "va-1"},
                                              {"Name", "boot"},
                                              {"Volume", "bootvol(vol-1234567890)"},
                                              {"Status", "attached"},
                                              {"Created", kAgo},
                                              {"Resource Group", "rg(rg-1234567890)"},
                                              {"Tags", "v"}});
// A missing volume and a missing group show "-". The Created row is still present and reads kAgo.
const std::string kBareAttachmentDetail = detail({{"ID", "va-2"},
                                                  {"Name", "spare"},
                                                  {"Volume", "-"},
                                                  {"Status", "detached"},
                                                  {"Created", kAgo},
                                                  {"Resource Group", "-"},
                                                  {"Tags", "-"}});

// The JSON of a record answered as {"id": id}.
std::string recordJSON(const std::string& id) {
  // Members come out sorted by name, with four-space indentation, and the absent created_at is
  // written as kZero. For an answer of {"id":"s-3"} this gives created_at first and id second.
  return "{\n    \"created_at\": \"" + kZero + "\",\n    \"id\": \"" + id + "\"\n}";
}

// The JSON reader's own words for a text that does not read into R.
template <class R>
std::string readerError(const std::string& text) {
  // A default record of type R, into which the text is read only to capture the reader's message.
  R record;
  // The same reader the commands use produces the message, so the expected output follows the
  // reader's wording instead of restating it.
  Error e = api::models::fromJSON(record, text);
  // An empty string means the text did read into R. A row built that way would expect only the
  // prefix of the failure message.
  return e ? e->message() : "";
}

// Each test gets a fresh world, so the answers, requests and typed input of one test do not carry
// into another.
class ServerCommands : public ::testing::Test {
 protected:
  // The loopback server, the account context and the output capture that every case checks
  // against.
  CommandWorld world;
  // This is declared after world, so world is built first, and commands runs catalogue entries in
  // process against that world. Swapping the two declarations would hand it an unconstructed
  // world.
  InProcessCommands commands{world};
};

// These go through the executable's own command line. There every server command is unknown, which
// gives status 3 and a help-topic error on standard error.
TEST_F(ServerCommands, TheExecutableDoesNotReachThem) {
  // No answers are given, so any request made here would have nothing to reply with. None of these
  // rows expects a request.
  world.check({
      {.name = "servers", .args = {"servers"}, .status = 3, .out = "", .err = "No help topic for 'servers'\n"},
      {.name = "server-get", .args = {"server-get", "s-1"}, .status = 3, .out = "",
       .err = "No help topic for 'server-get'\n"},
      {.name = "server-vol-attach", .args = {"server-vol-attach", "s-1"}, .status = 3, .out = "",
       .err = "No help topic for 'server-vol-attach'\n"},
  });
}

// The list and detail views of servers. Every list request carries limit=50. Arguments the command
// does not use are ignored, and failures before a request exit with 1 while API errors exit with
// 2.
TEST_F(ServerCommands, ListAndShow) {
  // The query parameters come out in name order, not flag order: --tag, --zone, --vpc, --subnet
  // and -g become limit, network_interfaces.subnet.id, resource_group.id, tag, vpc.id, zone.name.
  // Under --json the "Listing servers" heading is not printed. An API error document prints
  // kNotFoundTable whether its status is 500 or 404. A dot segment fails with status 1 and expects
  // no request.
  commands.check({
      {.name = "servers: a table, extra arguments ignored",
       .args = {"servers", "extra"},
       .answers = {{"GET", "/v1/servers", Reply{200, R"({"servers":[)" + kServer + "," + kBareServer + "]}"}}},
       .requests = {{"GET", "/v1/servers?limit=50"}},
       .out = underAccount("Listing servers") +
              table({kServerHeadings,
                     {"s-1", "web", "10.0.0.5", "bx2-2x8", "ubuntu(img-1234-.)", kAgo, "running", "main(vpc-1234-.)",
                      "z1", "rg(12345678-.)", "a,b"},
                     {"s-2", "db", "-", "-", "-", kAgo, "stopped", "-", "-", "-", "-"}})},
      {.name = "servers: every filter, JSON only",
       .args = {"servers", "--tag", "t", "--zone", "z", "--vpc", "v", "--subnet", "s", "-g", "g", "--json"},
       .answers = {{"GET", "/v1/servers", Reply{200, R"({"servers":[{"id":"s-3"}]})"}}},
       .requests = {{"GET", "/v1/servers?limit=50&network_interfaces.subnet.id=s&resource_group.id=g&tag=t&vpc.id=v&"
                            "zone.name=z"}},
       .out = "[\n    {\n        \"created_at\": \"" + kZero + "\",\n        \"id\": \"s-3\"\n    }\n]"},
      {.name = "servers: an answer without a list is null as JSON",
       .args = {"servers", "--json"},
       .answers = {{"GET", "/v1/servers", Reply{200, "{}"}}},
       .requests = {{"GET", "/v1/servers?limit=50"}},
       .out = "null"},
      {.name = "servers: none, the headings alone",
       .args = {"servers", "--resource-group", "g"},
       .answers = {{"GET", "/v1/servers", Reply{200, R"({"servers":[]})"}}},
       .requests = {{"GET", "/v1/servers?limit=50&resource_group.id=g"}},
       .out = underAccount("Listing servers") + table({kServerHeadings})},
      {.name = "servers: the API's error document",
       .args = {"servers"},
       .answers = {{"GET", "/v1/servers", Reply{500, kNotFoundDocument}}},
       .requests = {{"GET", "/v1/servers?limit=50"}},
       .status = 2,
       .out = underAccount("Listing servers") + kNotFoundTable},
      {.name = "server-get: every row",
       .args = {"server-get", "s-1"},
       .answers = {{"GET", "/v1/servers/s-1", Reply{200, kServer}}},
       .requests = {{"GET", "/v1/servers/s-1"}},
       .out = underAccount("Getting server s-1") + kServerDetail},
      {.name = "server-get: no primary interface, every interface additional; no boot attachment, no volume rows",
       .args = {"server-get", "s-2"},
       .answers = {{"GET", "/v1/servers/s-2", Reply{200, kBareServer}}},
       .requests = {{"GET", "/v1/servers/s-2"}},
       .out = underAccount("Getting server s-2") + kBareServerDetail},
      {.name = "servers: a null entry shows a row of \"-\"",
       .args = {"servers"},
       .answers = {{"GET", "/v1/servers", Reply{200, R"({"servers":[null]})"}}},
       .requests = {{"GET", "/v1/servers?limit=50"}},
       .out = underAccount("Listing servers") +
              table({kServerHeadings, {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}})},
      {.name = "server-get: null entries among the interfaces and attachments",
       .args = {"server-get", "s-4"},
       .answers = {{"GET", "/v1/servers/s-4",
                    Reply{200, R"({"id":"s-4","network_interfaces":[null,{"id":"n-6","name":"c"}],)"
                               R"("boot_volume_attachment":{"id":"va-5","name":"boot"},)"
                               R"("volume_attachments":[{"id":"va-5","name":"boot"},null]})"}}},
       .requests = {{"GET", "/v1/servers/s-4"}},
       .out = underAccount("Getting server s-4") + detail({{"ID", "s-4"},
                                                           {"Name", ""},
                                                           {"Flavor", "-"},
                                                           {"Gen", ""},
                                                           {"Memory", "0"},
                                                           {"Primary Intf", "-"},
                                                           {"Primary Address", "-"},
                                                           {"Additional Intf", "-"},
                                                           {"           Address", "-"},
                                                           {"Additional Intf", "c(n-6)"},
                                                           {"           Address", ""},
                                                           {"Image", "-"},
                                                           {"Boot Volume", "boot(va-5)"},
                                                           {" Provided By", "-"},
                                                           {"Additional Volume", "-"},
                                                           {"      Provided By", "-"},
                                                           {"Profile", "-"},
                                                           {"Status", ""},
                                                           {"Created", kAgo},
                                                           {"VPC", "-"},
                                                           {"Zone", "-"},
                                                           {"Resource Group", "-"},
                                                           {"Tags", "-"}})},
      {.name = "server-get: JSON",
       .args = {"server-get", "s-3", "--json"},
       .answers = {{"GET", "/v1/servers/s-3", Reply{200, R"({"id":"s-3"})"}}},
       .requests = {{"GET", "/v1/servers/s-3"}},
       .out = recordJSON("s-3")},
      {.name = "server-get: no argument", .args = {"server-get"}, .status = 1, .out = failed("server id is required")},
      {.name = "server-get: two arguments",
       .args = {"server-get", "s-1", "s-2"},
       .status = 1,
       .out = failed("server id is required")},
      {.name = "server-get: a dot segment is refused before any request",
       .args = {"server-get", ".."},
       .status = 1,
       .out = underAccount("Getting server ..") + dotRefusal("id", "..")},
      {.name = "server-get: 404",
       .args = {"server-get", "s-9"},
       .answers = {{"GET", "/v1/servers/s-9", Reply{404, kNotFoundDocument}}},
       .requests = {{"GET", "/v1/servers/s-9"}},
       .status = 2,
       .out = underAccount("Getting server s-9") + kNotFoundTable},
  });
}

// server-create builds its POST body from options. The body's members are sent sorted by name, and
// the flavor object is always sent, with an empty name when --flavor is absent. The checks run in
// order: name, zone, VPC, then the primary-interface rules and the JSON options, each failing with
// status 1 and sending nothing.
TEST_F(ServerCommands, Create) {
  // Every non-JSON row here omits -g, so the heading names the account's targeted group "rg". The
  // --json row that passes -g rg9 prints no heading; its body carries rg9.
  const std::string creating = underAccount("Creating server web in resource group rg");
  // A cut-off object, used so the reader fails while reading; the expected message is taken from
  // readerError.
  const std::string malformed = R"({"name":)";
  // Options given as JSON, --boot-volume, --prim-nic, --nic and --volumes, are decoded into models
  // and re-encoded. In the every-option row this drops the unknown "extra" key and reorders the
  // volume's members to auto_delete then id. Repeated --keys, --volumes and --security-groups keep
  // their order.
  commands.check({
      {.name = "the simple primary interface; the flavor's empty name is sent",
       .args = {"server-create", "--name", "web", "--zone", "z1", "--vpc", "v1", "--subnet", "sn", "--port-speed",
                "100"},
       .answers = {{"POST", "/v1/servers", Reply{201, kBareServer}}},
       .requests = {{"POST", "/v1/servers",
                     R"({"flavor":{"name":""},"name":"web","primary_network_interface":{"port_speed":100,)"
                     R"("subnet":{"id":"sn"}},"vpc":{"id":"v1"},"zone":{"name":"z1"}})"}},
       .out = creating + kBareServerDetail},
      {.name = "every option; JSON members decoded, unknown keys dropped; the targeted group named, the option's sent",
       .args = {"server-create", "--name", "web", "--zone", "z1", "--vpc", "v1", "--generation", "gt", "--type",
                "virtual", "--boot-volume", R"({"name":"b","volume":{"id":"vol-1","auto_delete":false},"extra":1})",
                "--volumes", R"({"volume":{"id":"v2"}})", "--volumes", R"({"volume":{"id":"v3"}})", "--flavor", "f1",
                "--image", "img", "--prim-nic", R"({"name":"p","subnet":{"id":"sn"}})", "--nic",
                R"({"name":"n2","port_speed":10})", "--keys", "k1", "--keys", "k2", "--keys", "k3", "--profile", "bp",
                "--user-data", "hi", "-g", "rg9", "--json"},
       .answers = {{"POST", "/v1/servers", Reply{201, R"({"id":"s-9"})"}}},
       .requests = {{"POST", "/v1/servers",
                     R"({"boot_volume_attachment":{"name":"b","volume":{"auto_delete":false,"id":"vol-1"}},)"
                     R"("flavor":{"name":"f1"},"generation":"gt","image":{"id":"img"},)"
                     R"("keys":[{"id":"k1"},{"id":"k2"},{"id":"k3"}],"name":"web",)"
                     R"("network_interfaces":[{"name":"n2","port_speed":10}],)"
                     R"("primary_network_interface":{"name":"p","subnet":{"id":"sn"}},"profile":{"name":"bp"},)"
                     R"("resource_group":{"id":"rg9"},"type":"virtual","user_data":"hi",)"
                     R"("volume_attachments":[{"volume":{"id":"v2"}},{"volume":{"id":"v3"}}],"vpc":{"id":"v1"},)"
                     R"("zone":{"name":"z1"}})"}},
       .out = recordJSON("s-9")},
      {.name = "the simple form's security groups, in order",
       .args = {"server-create", "--name", "web", "--zone", "z1", "--vpc", "v1", "--subnet", "sn", "--port-speed",
                "10", "--security-groups", "g1", "--security-groups", "g2", "--json"},
       .answers = {{"POST", "/v1/servers", Reply{201, R"({"id":"s-9"})"}}},
       .requests = {{"POST", "/v1/servers",
                     R"({"flavor":{"name":""},"name":"web","primary_network_interface":{"port_speed":10,)"
                     R"("security_groups":[{"id":"g1"},{"id":"g2"}],"subnet":{"id":"sn"}},"vpc":{"id":"v1"},)"
                     R"("zone":{"name":"z1"}})"}},
       .out = recordJSON("s-9")},
      {.name = "no name comes first", .args = {"server-create"}, .status = 1, .out = failed("server name is required")},
      {.name = "no zone",
       .args = {"server-create", "--name", "web"},
       .status = 1,
       .out = failed("Zone name is required")},
      {.name = "no VPC",
       .args = {"server-create", "--name", "web", "--zone", "z1"},
       .status = 1,
       .out = failed("VPC ID is required")},
      {.name = "port speed 0 with a subnet",
       .args = {"server-create", "--name", "web", "--zone", "z1", "--vpc", "v1", "--subnet", "sn"},
       .status = 1,
       .out = failed("port-speed and subnet are required")},
      {.name = "prim-nic with security groups",
       .args = {"server-create", "--name", "web", "--zone", "z1", "--vpc", "v1", "--prim-nic", "{}",
                "--security-groups", "g1"},
       .status = 1,
       .out = failed("prim-nic conflicts with port-speed, security-groups, subnet")},
      {.name = "a nic that does not read",
       .args = {"server-create", "--name", "web", "--zone", "z1", "--vpc", "v1", "--prim-nic", "{}", "--nic",
                malformed},
       .status = 1,
       .out = failed("Error parsing `nic` json: " + readerError<api::models::PostServersParamsBodyNetworkInterfacesItems>(malformed))},
      {.name = "a boot volume of the wrong type",
       .args = {"server-create", "--name", "web", "--zone", "z1", "--vpc", "v1", "--boot-volume", R"({"name":5})"},
       .status = 1,
       .out = failed("Error parsing `boot-volume` json: " + readerError<api::models::PostServersParamsBodyBootVolumeAttachment>(R"({"name":5})"))},
      {.name = "prim-nic alone needs neither subnet nor port speed; the API refuses",
       .args = {"server-create", "--name", "web", "--zone", "z1", "--vpc", "v1", "--prim-nic", "{}"},
       .answers = {{"POST", "/v1/servers", Reply{400, kNotFoundDocument}}},
       .requests = {{"POST", "/v1/servers",
                     R"({"flavor":{"name":""},"name":"web","primary_network_interface":{},"vpc":{"id":"v1"},)"
                     R"("zone":{"name":"z1"}})"}},
       .status = 2,
       .out = creating + kNotFoundTable},
  });
}

// server-set sends only the members whose options were given. server-rm asks before deleting
// unless -f or --force is given. The start, stop, reboot and reset commands each POST one action
// whose type is the command's verb.
TEST_F(ServerCommands, UpdateDeleteAndPower) {
  // The prompt server-rm prints. The typed answer is echoed after "> " in the expected output.
  const std::string question = "This will delete server s-1 and cannot be undone. Continue?";
  // Accepted answers are y, n, yes and no. Declining prints "Aborted." with status 0 and sends
  // nothing. Any other answer gives status 1 with its message on standard error. Two ids are
  // refused with the same message as none. server-rm's dot refusal prints no heading, while
  // server-reset prints its heading first and names the parameter server_id. server-stop with
  // --force and server-reset send their request without a prompt.
  commands.check({
      {.name = "server-set: the profile alone",
       .args = {"server-set", "s-1", "--profile", "bp2"},
       .answers = {{"PATCH", "/v1/servers/s-1", Reply{200, kServer}}},
       .requests = {{"PATCH", "/v1/servers/s-1", R"({"profile":{"name":"bp2"}})"}},
       .out = underAccount("Updating server s-1") + kServerDetail},
      {.name = "server-set: both, JSON",
       .args = {"server-set", "s-1", "--name", "db", "--profile", "bp2", "--json"},
       .answers = {{"PATCH", "/v1/servers/s-1", Reply{200, R"({"id":"s-1"})"}}},
       .requests = {{"PATCH", "/v1/servers/s-1", R"({"name":"db","profile":{"name":"bp2"}})"}},
       .out = recordJSON("s-1")},
      {.name = "server-set: no option",
       .args = {"server-set", "s-1"},
       .status = 1,
       .out = failed("Please pass atleast one of the flags")},
      {.name = "server-set: two arguments",
       .args = {"server-set", "s-1", "s-2", "--name", "db"},
       .status = 1,
       .out = failed("server id is required")},
      {.name = "server-rm: confirmed, no <nil>",
       .args = {"server-rm", "s-1"},
       .answers = {{"DELETE", "/v1/servers/s-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/servers/s-1"}},
       .input = "y\n",
       .out = question + "> y\n" + underAccount("Deleting server s-1") + "OK\nServer s-1 is deleted.\n"},
      {.name = "server-rm: declined", .args = {"server-rm", "s-1"}, .input = "n\n", .out = question + "> n\nAborted.\n"},
      {.name = "server-rm: forced",
       .args = {"server-rm", "-f", "s-1"},
       .answers = {{"DELETE", "/v1/servers/s-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/servers/s-1"}},
       .out = underAccount("Deleting server s-1") + "OK\nServer s-1 is deleted.\n"},
      {.name = "server-rm: an answer that is neither yes nor no",
       .args = {"server-rm", "s-1"},
       .input = "maybe\n",
       .status = 1,
       .out = question + "> maybe\n",
       .err = "input must be 'y', 'n', 'yes' or 'no'\n"},
      {.name = "server-rm: a dot segment", .args = {"server-rm", "--force", ".."}, .status = 1, .out = dotRefused("..")},
      {.name = "server-rm: 404",
       .args = {"server-rm", "s-1", "--force"},
       .answers = {{"DELETE", "/v1/servers/s-1", Reply{404, kNotFoundDocument}}},
       .requests = {{"DELETE", "/v1/servers/s-1"}},
       .status = 2,
       .out = underAccount("Deleting server s-1") + kNotFoundTable},
      {.name = "server-start",
       .args = {"server-start", "s-1"},
       .answers = {{"POST", "/v1/servers/s-1/actions", Reply{201, kAction}}},
       .requests = {{"POST", "/v1/servers/s-1/actions", R"({"type":"start"})"}},
       .out = underAccount("Creating action start for server s-1") + kActionDetail},
      {.name = "server-stop with force asks nothing either",
       .args = {"server-stop", "s-1", "--force"},
       .answers = {{"POST", "/v1/servers/s-1/actions", Reply{201, kAction}}},
       .requests = {{"POST", "/v1/servers/s-1/actions", R"({"type":"stop"})"}},
       .out = underAccount("Creating action stop for server s-1") + kActionDetail},
      {.name = "server-reboot: JSON only",
       .args = {"server-reboot", "s-1", "--json"},
       .answers = {{"POST", "/v1/servers/s-1/actions", Reply{201, R"({"id":"a-2","type":"reboot"})"}}},
       .requests = {{"POST", "/v1/servers/s-1/actions", R"({"type":"reboot"})"}},
       .out = "{\n    \"completed_at\": \"" + kZero + "\",\n    \"created_at\": \"" + kZero +
              "\",\n    \"id\": \"a-2\",\n    \"started_at\": \"" + kZero + "\",\n    \"type\": \"reboot\"\n}"},
      {.name = "server-reset never asks",
       .args = {"server-reset", "s-1"},
       .answers = {{"POST", "/v1/servers/s-1/actions", Reply{201, kAction}}},
       .requests = {{"POST", "/v1/servers/s-1/actions", R"({"type":"reset"})"}},
       .out = underAccount("Creating action reset for server s-1") + kActionDetail},
      {.name = "server-reset: a dot segment",
       .args = {"server-reset", "."},
       .status = 1,
       .out = underAccount("Creating action reset for server .") + dotRefusal("server_id", ".")},
      {.name = "server-start: no argument", .args = {"server-start"}, .status = 1, .out = failed("server id is required")},
  });
}

// The actions of one server and the server profiles. Action commands take the server first and the
// action second, and profiles live under /v1/server/profiles, with server in the singular.
TEST_F(ServerCommands, ActionsAndProfiles) {
  // The cancel prompt speaks of deleting the action, and confirming sends a DELETE of that action.
  const std::string question = "This will delete action id a-1 and cannot be undone. Continue?";
  // Profiles missing a generation or family show empty cells rather than "-". Like servers, the
  // action and profile lists send limit=50, and server-pkgs ignores its extra argument.
  commands.check({
      {.name = "server-actions",
       .args = {"server-actions", "s-1"},
       .answers = {{"GET", "/v1/servers/s-1/actions", Reply{200, R"({"actions":[)" + kAction + "]}"}}},
       .requests = {{"GET", "/v1/servers/s-1/actions?limit=50"}},
       .out = underAccount("Listing actions in server s-1") +
              table({{"ID", "Type", "Status", "Created", "Started", "Completed"},
                     {"a-1", "start", "pending", kAgo, kAgo, kAgo}})},
      {.name = "server-actions: none",
       .args = {"server-actions", "s-1"},
       .answers = {{"GET", "/v1/servers/s-1/actions", Reply{200, R"({"actions":[]})"}}},
       .requests = {{"GET", "/v1/servers/s-1/actions?limit=50"}},
       .out = underAccount("Listing actions in server s-1") +
              table({{"ID", "Type", "Status", "Created", "Started", "Completed"}})},
      {.name = "server-actions: no argument", .args = {"server-actions"}, .status = 1,
       .out = failed("server id is required")},
      {.name = "server-action-get: the server first, the action second",
       .args = {"server-action-get", "s-1", "a-1"},
       .answers = {{"GET", "/v1/servers/s-1/actions/a-1", Reply{200, kAction}}},
       .requests = {{"GET", "/v1/servers/s-1/actions/a-1"}},
       .out = underAccount("Getting action a-1 of server s-1") + kActionDetail},
      {.name = "server-action-get: one argument",
       .args = {"server-action-get", "s-1"},
       .status = 1,
       .out = failed("server id and action id are required")},
      {.name = "server-action-cancel: declined",
       .args = {"server-action-cancel", "s-1", "a-1"},
       .input = "no\n",
       .out = question + "> no\nAborted.\n"},
      {.name = "server-action-cancel: confirmed",
       .args = {"server-action-cancel", "s-1", "a-1"},
       .answers = {{"DELETE", "/v1/servers/s-1/actions/a-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/servers/s-1/actions/a-1"}},
       .input = "yes\n",
       .out = question + "> yes\n" + underAccount("Deleting action a-1 from server s-1") + "OK\nAction a-1 is deleted.\n"},
      {.name = "server-pkgs: extra arguments ignored",
       .args = {"server-pkgs", "x"},
       .answers = {{"GET", "/v1/server/profiles",
                    Reply{200, R"({"profiles":[{"name":"bp2","generation":"gc","family":"balanced"},{"name":"cp2"}]})"}}},
       .requests = {{"GET", "/v1/server/profiles?limit=50"}},
       .out = underAccount("Listing server profiles") +
              table({{"Name", "Gen", "Family"}, {"bp2", "gc", "balanced"}, {"cp2", "", ""}})},
      {.name = "server-pkg-get",
       .args = {"server-pkg-get", "bp2"},
       .answers = {{"GET", "/v1/server/profiles/bp2",
                    Reply{200, R"({"name":"bp2","generation":"gc","family":"balanced"})"}}},
       .requests = {{"GET", "/v1/server/profiles/bp2"}},
       .out = underAccount("Getting server profile bp2") +
              detail({{"Name", "bp2"}, {"Gen", "gc"}, {"Family", "balanced"}})},
      {.name = "server-pkg-get: no argument", .args = {"server-pkg-get"}, .status = 1,
       .out = failed("profile name is required")},
  });
}

// Interfaces of server s-1. Unlike the servers list, the interface list sends no limit, only the
// filters given. Port speed is read as a number, including a hexadecimal one, and a value that
// does not parse is refused with status 1 before any request.
TEST_F(ServerCommands, NetworkInterfaces) {
  // The collection path every interface row is built on; one interface is this path followed by
  // "/" and its id.
  const std::string nics = "/v1/servers/s-1/network_interfaces";
  // The prompt server-nic-rm prints before deleting, unless -f is given.
  const std::string question = "This will delete network interface nic-1 and cannot be undone. Continue?";
  // The shared failure for a --port-speed that does not parse, expected from both
  // server-nic-create and server-nic-set.
  const std::string portSpeed = failed("port speed should be a number in Mbps. eg: 100");
  // In the table, Primary Address joins the IPv4 and IPv6 addresses with a space, so an empty IPv4
  // leaves " fe80::1". Non-empty list members collapse to "{...}". With no options,
  // server-nic-create still sends {"subnet":{}}, and its heading has a double space for the empty
  // name. server-nic-set treats port speed 0 as unset, so "0" alone counts as no flag and "0x64"
  // is sent as 100. A 201 answer to the PATCH is treated as success.
  commands.check({
      {.name = "server-nics: the subnet under Subnet; an IPv6 address alone follows a blank",
       .args = {"server-nics", "s-1"},
       .answers = {{"GET", nics, Reply{200, R"({"network_interfaces":[)" + kNic + "," + kBareNic + "]}"}}},
       .requests = {{"GET", nics}},
       .out = underAccount("Listing network interfaces in server s-1") +
              table({{"ID", "Name", "Type", "Subnet", "Primary Address", "Speed", "SecAddr", "SecGrps", "FloatIPs",
                      "Created", "Status", "Resource Group"},
                     {"nic-1", "eth1", "secondary", "web(sub-1234-.)", " fe80::1", "1000", "{...}", "{...}", "{...}",
                      kAgo, "available", "rg(rg-12345-.)"},
                     {"nic-2", "bare", "", "-", "", "0", "-", "-", "-", kAgo, "pending", "-"}})},
      {.name = "server-nics: both filters, JSON",
       .args = {"server-nics", "s-1", "-g", "g1", "--tag", "t", "--json"},
       .answers = {{"GET", nics, Reply{200, "{}"}}},
       .requests = {{"GET", nics + "?resource_group.id=g1&tag=t"}},
       .out = "null"},
      {.name = "server-nics: two arguments",
       .args = {"server-nics", "s-1", "nic-1"},
       .status = 1,
       .out = failed("server id is required")},
      {.name = "server-nic-get",
       .args = {"server-nic-get", "s-1", "nic-1"},
       .answers = {{"GET", nics + "/nic-1", Reply{200, kNic}}},
       .requests = {{"GET", nics + "/nic-1"}},
       .out = underAccount("Getting network interface nic-1 of server s-1") + kNicDetail},
      {.name = "server-nic-get: one argument",
       .args = {"server-nic-get", "s-1"},
       .status = 1,
       .out = failed("server id and interface id are required")},
      {.name = "server-nic-create: no option, the empty subnet object alone",
       .args = {"server-nic-create", "s-1"},
       .answers = {{"POST", nics, Reply{201, kBareNic}}},
       .requests = {{"POST", nics, R"({"subnet":{}})"}},
       .out = underAccount("Creating network interface  for server s-1 in resource group rg") + kBareNicDetail},
      {.name = "server-nic-create: every option",
       .args = {"server-nic-create", "s-1", "--name", "eth9", "--subnet", "sn", "--port-speed", "1000", "--ipv4",
                "10.0.0.9", "--ipv6", "fe80::9", "--secondary-addresses", "a1", "--secondary-addresses", "a2",
                "--security-groups", "g1", "--security-groups", "g2", "-g", "rg9", "--json"},
       .answers = {{"POST", nics, Reply{201, R"({"id":"nic-9"})"}}},
       .requests = {{"POST", nics,
                     R"({"name":"eth9","port_speed":1000,"primary_ipv4_address":"10.0.0.9",)"
                     R"("primary_ipv6_address":"fe80::9","resource_group":{"id":"rg9"},)"
                     R"("secondary_addresses":["a1","a2"],"security_groups":[{"id":"g1"},{"id":"g2"}],)"
                     R"("subnet":{"id":"sn"}})"}},
       .out = recordJSON("nic-9")},
      {.name = "server-nic-create: a port speed that is no number is refused, not dropped",
       .args = {"server-nic-create", "s-1", "--port-speed", "fast"},
       .status = 1,
       .out = portSpeed},
      {.name = "server-nic-create: no argument",
       .args = {"server-nic-create"},
       .status = 1,
       .out = failed("server id is required")},
      {.name = "server-nic-set: a hexadecimal speed; 201 is the success",
       .args = {"server-nic-set", "s-1", "nic-1", "--port-speed", "0x64"},
       .answers = {{"PATCH", nics + "/nic-1", Reply{201, kNic}}},
       .requests = {{"PATCH", nics + "/nic-1", R"({"port_speed":100})"}},
       .out = underAccount("Updating network interface nic-1 of server s-1") + kNicDetail},
      {.name = "server-nic-set: a name",
       .args = {"server-nic-set", "s-1", "nic-1", "--name", "eth5", "--json"},
       .answers = {{"PATCH", nics + "/nic-1", Reply{201, R"({"id":"nic-1"})"}}},
       .requests = {{"PATCH", nics + "/nic-1", R"({"name":"eth5"})"}},
       .out = recordJSON("nic-1")},
      {.name = "server-nic-set: speed 0 alone",
       .args = {"server-nic-set", "s-1", "nic-1", "--port-speed", "0"},
       .status = 1,
       .out = failed("Please pass atleast one of the flags")},
      {.name = "server-nic-set: a speed that is no number",
       .args = {"server-nic-set", "s-1", "nic-1", "--name", "x", "--port-speed", "fast"},
       .status = 1,
       .out = portSpeed},
      {.name = "server-nic-rm: declined",
       .args = {"server-nic-rm", "s-1", "nic-1"},
       .input = "n\n",
       .out = question + "> n\nAborted.\n"},
      {.name = "server-nic-rm: forced",
       .args = {"server-nic-rm", "s-1", "nic-1", "-f"},
       .answers = {{"DELETE", nics + "/nic-1", Reply{204, ""}}},
       .requests = {{"DELETE", nics + "/nic-1"}},
       .out = underAccount("Deleting network interface nic-1 from server s-1") +
              "OK\nNetwork interface nic-1 is deleted.\n"},
      {.name = "server-nic-rm: a dot segment", .args = {"server-nic-rm", "s-1", ".", "-f"}, .status = 1,
       .out = dotRefused(".")},
  });
}

// Floating IPs of one interface, addressed by their address rather than an ID. The headings name
// the server but not the interface.
TEST_F(ServerCommands, InterfaceFloatingIPs) {
  const std::string fips = "/v1/servers/s-1/network_interfaces/nic-1/floating_ips";
  // The prompt server-nic-ip-rm prints, naming the address given on the command line.
  const std::string question = "This will delete floatingip 169.1.1.1 and cannot be undone. Continue?";
  // server-nic-ips sends no query parameters. server-nic-ip-add expects a PUT with an empty body
  // to the address's path. server-nic-ip-get refuses any count of arguments other than three; four
  // fail just as two would. An answer without a floating_ips member prints "null" under --json.
  commands.check({
      {.name = "server-nic-ips: none",
       .args = {"server-nic-ips", "s-1", "nic-1"},
       .answers = {{"GET", fips, Reply{200, R"({"floating_ips":[]})"}}},
       .requests = {{"GET", fips}},
       .out = underAccount("Getting floatingips of server s-1") +
              table({{"ID", "Address", "Name", "Target", "Target Type", "Created", "Status", "Zone", "Resource Group",
                      "Tags"}})},
      {.name = "server-nic-ips: JSON",
       .args = {"server-nic-ips", "s-1", "nic-1", "--json"},
       .answers = {{"GET", fips, Reply{200, "{}"}}},
       .requests = {{"GET", fips}},
       .out = "null"},
      {.name = "server-nic-ips: one argument",
       .args = {"server-nic-ips", "s-1"},
       .status = 1,
       .out = failed("server id and nic id are required")},
      {.name = "server-nic-ip-get",
       .args = {"server-nic-ip-get", "s-1", "nic-1", "169.1.1.1"},
       .answers = {{"GET", fips + "/169.1.1.1", Reply{200, kFloatingIP}}},
       .requests = {{"GET", fips + "/169.1.1.1"}},
       .out = underAccount("Getting floatingip 169.1.1.1 of server s-1") + kFloatingIPDetail},
      {.name = "server-nic-ip-get: four arguments",
       .args = {"server-nic-ip-get", "s-1", "nic-1", "169.1.1.1", "x"},
       .status = 1,
       .out = failed("server id, nic id and address are required")},
      {.name = "server-nic-ip-add: PUT without a body",
       .args = {"server-nic-ip-add", "s-1", "nic-1", "169.1.1.1"},
       .answers = {{"PUT", fips + "/169.1.1.1", Reply{201, kFloatingIP}}},
       .requests = {{"PUT", fips + "/169.1.1.1", ""}},
       .out = underAccount("Adding floatingip 169.1.1.1 for server s-1") + kFloatingIPDetail},
      {.name = "server-nic-ip-rm: declined",
       .args = {"server-nic-ip-rm", "s-1", "nic-1", "169.1.1.1"},
       .input = "n\n",
       .out = question + "> n\nAborted.\n"},
      {.name = "server-nic-ip-rm: forced",
       .args = {"server-nic-ip-rm", "--force", "s-1", "nic-1", "169.1.1.1"},
       .answers = {{"DELETE", fips + "/169.1.1.1", Reply{204, ""}}},
       .requests = {{"DELETE", fips + "/169.1.1.1"}},
       .out = underAccount("Deleting floatingip 169.1.1.1 from server s-1") + "OK\nFloatingip 169.1.1.1 is deleted.\n"},
  });
}

// Volume attachments of server s-1, which the output calls Vdisks. The list takes --tag and
// --resource-group filters in name order, and detaching asks unless -f is given.
TEST_F(ServerCommands, VolumeAttachments) {
  // The collection path for attachments; one attachment is this path followed by "/" and its id.
  const std::string attachments = "/v1/servers/s-1/volume_attachments";
  // The prompt server-vol-detach prints, naming the attachment id, not the volume.
  const std::string question = "This will delete Vdisk va-1 and cannot be undone. Continue?";
  // server-vol-attach takes the volume ID from --volumes and the name from --name. With neither,
  // it sends {"volume":{}}, and a second positional argument is refused rather than read as the
  // volume. server-vol-set with no --name still sends a PATCH, with the body "{}". The detach
  // message starts with a lower-case "vdisk".
  commands.check({
      {.name = "server-vols",
       .args = {"server-vols", "s-1"},
       .answers = {{"GET", attachments,
                    Reply{200, R"({"volume_attachments":[)" + kAttachment + "," + kBareAttachment + "]}"}}},
       .requests = {{"GET", attachments}},
       .out = underAccount("Getting Vdisks of server s-1") +
              table({{"ID", "Name", "Volume", "Created", "Status", "Resource Group", "Tags"},
                     {"va-1", "boot", "bootvol(vol-1234-.)", kAgo, "attached", "rg(rg-12345-.)", "v"},
                     {"va-2", "spare", "-", kAgo, "detached", "-", "-"}})},
      {.name = "server-vols: both filters, JSON",
       .args = {"server-vols", "s-1", "--tag", "t", "--resource-group", "g1", "--json"},
       .answers = {{"GET", attachments, Reply{200, "{}"}}},
       .requests = {{"GET", attachments + "?resource_group.id=g1&tag=t"}},
       .out = "null"},
      {.name = "server-vols: no argument", .args = {"server-vols"}, .status = 1, .out = failed("server id is required")},
      {.name = "server-vol-get",
       .args = {"server-vol-get", "s-1", "va-1"},
       .answers = {{"GET", attachments + "/va-1", Reply{200, kAttachment}}},
       .requests = {{"GET", attachments + "/va-1"}},
       .out = underAccount("Getting Vdisk va-1 of server s-1") + kAttachmentDetail},
      {.name = "server-vol-get: one argument",
       .args = {"server-vol-get", "s-1"},
       .status = 1,
       .out = failed("server id and attachment id are required")},
      {.name = "server-vol-attach: the volume by --volumes, the name by --name",
       .args = {"server-vol-attach", "s-1", "--name", "boot", "--volumes", "vol-1", "-g", "rg9"},
       .answers = {{"POST", attachments, Reply{201, kAttachment}}},
       .requests = {{"POST", attachments, R"({"name":"boot","resource_group":{"id":"rg9"},"volume":{"id":"vol-1"}})"}},
       .out = underAccount("Attaching volume boot to server s-1") + kAttachmentDetail},
      {.name = "server-vol-attach: no option, an empty volume object",
       .args = {"server-vol-attach", "s-1", "--json"},
       .answers = {{"POST", attachments, Reply{201, R"({"id":"va-3"})"}}},
       .requests = {{"POST", attachments, R"({"volume":{}})"}},
       .out = recordJSON("va-3")},
      {.name = "server-vol-attach: two arguments",
       .args = {"server-vol-attach", "s-1", "vol-1"},
       .status = 1,
       .out = failed("server id is required")},
      {.name = "server-vol-set: no name sends the empty change",
       .args = {"server-vol-set", "s-1", "va-2"},
       .answers = {{"PATCH", attachments + "/va-2", Reply{201, kBareAttachment}}},
       .requests = {{"PATCH", attachments + "/va-2", "{}"}},
       .out = underAccount("Updating attached volume va-2 of server s-1") + kBareAttachmentDetail},
      {.name = "server-vol-detach: declined",
       .args = {"server-vol-detach", "s-1", "va-1"},
       .input = "n\n",
       .out = question + "> n\nAborted.\n"},
      {.name = "server-vol-detach: forced",
       .args = {"server-vol-detach", "s-1", "va-1", "-f"},
       .answers = {{"DELETE", attachments + "/va-1", Reply{204, ""}}},
       .requests = {{"DELETE", attachments + "/va-1"}},
       .out = underAccount("Deleting Vdisk va-1 from server s-1") + "OK\nvdisk va-1 is deleted.\n"},
      {.name = "server-vol-detach: 404",
       .args = {"server-vol-detach", "s-1", "va-1", "-f"},
       .answers = {{"DELETE", attachments + "/va-1", Reply{404, kNotFoundDocument}}},
       .requests = {{"DELETE", attachments + "/va-1"}},
       .status = 2,
       .out = underAccount("Deleting Vdisk va-1 from server s-1") + kNotFoundTable},
  });
}

}  // namespace
}  // namespace strato::plugin::commands::compute
