// The instance commands as the built executable runs them against the
// loopback HTTPS API: one row per command line, with the exact requests,
// standard output and exit status.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::test {
namespace {

// Output lines, each ended by a line end.
std::string lines(std::initializer_list<std::string> ls) {
  // Starts empty, so lines({}) yields an empty string rather than a lone line end.
  std::string out;
  // Each element is appended as it stands plus one '\n', so trailing padding such as the three
  // spaces after every table cell is kept, and an element that already ends in a line end would
  // get a second one. For example lines({"a", "b c"}) gives "a\nb c\n", six characters.
  for (const auto& l : ls) out += l + "\n";
  // The final line end is part of the value; the JSON expectations below, by contrast, end without
  // one after their closing bracket or brace.
  return out;
}

// Matches the text that ends each progress line in the expected outputs below, starting with its
// leading space and ending with three dots.
const std::string kAs = " under account acme as user ann@example.com...";

// An instance with every optional part: processor, GPU, three interfaces
// (the primary first), a boot volume and one more attachment. Its creation
// time has an offset, so it is shown as it stands.
const std::string kFull =
    R"({"boot_volume_attachment":{"id":"va-boot","name":"boot","volume":{"id":"vol-1","name":"disk-1"}},)"
    R"("cpu":{"architecture":"amd64","cores":2,"frequency":2000},"created_at":"2020-01-02T03:04:05.000+02:00",)"
    R"("flavor":{"id":"f-1","name":"old"},"generation":"gc",)"
    R"("gpu":{"cores":4,"count":1,"manufacturer":"nvidia","memory":1024,"model":"k80"},"id":"i-1",)"
    R"("image":{"id":"img-0123456789","name":"debian"},"memory":8192,"name":"web",)"
    R"("network_interfaces":[{"id":"nic-0","name":"eth0","primary_ipv4_address":"10.0.0.4"},)"
    R"({"id":"nic-1","name":"eth1","primary_ipv4_address":"10.0.1.4"},)"
    R"({"id":"nic-2","name":"eth2","primary_ipv4_address":"10.0.2.4"}],)"
    R"("primary_network_interface":{"id":"nic-0","name":"eth0","primary_ipv4_address":"10.0.0.4"},)"
    R"("profile":{"id":"p-1","name":"bx2-2x8"},"resource_group":{"id":"rg-1","name":"rg"},"status":"running",)"
    R"("tags":["env:prod","web"],)"
    R"("volume_attachments":[{"id":"va-boot","name":"boot","volume":{"id":"vol-1","name":"disk-1"}},)"
    R"({"id":"va-2","name":"data","volume":{"id":"vol-2","name":"disk-2"}}],)"
    R"("vpc":{"id":"vpc-0123456789","name":"main"},"zone":{"name":"us-south-1"}})";

// An instance with a flavor and no profile, no processor, GPU, primary
// interface or boot volume, but two interfaces and two attachments; never
// created (the zero date-time).
const std::string kBare =
    R"({"flavor":{"id":"f-1","name":"old"},"id":"i-2","name":"bare",)"
    R"("network_interfaces":[{"id":"nic-a","name":"a","primary_ipv4_address":"10.0.9.1"},null],)"
    R"("volume_attachments":[{"id":"va-a","name":"a"},{"id":"va-b","name":"b"}]})";

// Neither profile nor flavor; an image reference without a name and with a
// short identifier.
const std::string kPlain = R"({"id":"i-3","name":"plain","image":{"id":"x12"},"status":"stopped"})";
// How the commands that answer with one instance show it.
const std::string kPlainDetail = lines({"                     ",
                                        "ID                i-3   ",
                                        "Name              plain   ",
                                        "Gen                  ",
                                        "Profile           -   ",
                                        "Memory            0   ",
                                        "Primary Intf      -   ",
                                        "Primary Address   -   ",
                                        "Image             (x12)   ",
                                        "Status            stopped   ",
                                        "Created           a long while ago   ",
                                        "VPC               -   ",
                                        "Zone              -   ",
                                        "Resource Group    -   ",
                                        "Tags              -   "});
// The pretty-printed form of kPlain as the commands emit it: keys in alphabetical order, four
// spaces per level and no line end after the closing brace. created_at appears with the zero
// date-time although kPlain has none, while fields absent from kPlain, such as profile or vpc,
// stay absent; the table form of that same zero time is "a long while ago" in kPlainDetail.
const std::string kPlainJson = "{\n"
                               "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
                               "    \"id\": \"i-3\",\n"
                               "    \"image\": {\n"
                               "        \"id\": \"x12\"\n"
                               "    },\n"
                               "    \"name\": \"plain\",\n"
                               "    \"status\": \"stopped\"\n"
                               "}";

// An error reply body with one error carrying code, message, more_info and a target, plus a trace
// identifier. Below, the same body is served with statuses 500, 404, 400 and 409, and each of
// those rows expects exit status 2 and kErrorTable after its progress line, so the expected
// rendering is the same whatever the status code.
const std::string kErrorDocument =
    R"({"errors":[{"code":"not_found","message":"Instance not found","more_info":"https://docs/x",)"
    R"("target":{"name":"id","type":"parameter"}}],"trace":"trace-1"})";
// How kErrorDocument is printed: FAILED, then a two-column table whose first column is padded to
// its longest label plus three spaces and whose every row ends in three spaces. "Caused by" has
// nine characters, so each label is padded to twelve, as in "Code" plus eight spaces; a row with
// empty label and value is 12 + 3 = 15 spaces, and one such row comes before the message row and
// another before the trace row. The target's name and type become the "Caused by" and "Of type"
// rows.
const std::string kErrorTable = lines({"FAILED", "               ",
                                       "Message     Instance not found   ",
                                       "Code        not_found   ",
                                       "Refer to    https://docs/x   ",
                                       "Caused by   id   ",
                                       "Of type     parameter   ",
                                       "               ",
                                       "Trace ID    trace-1   "});

// An action reply with only creation time, link, identifier, status and type "stop". Expectations
// built on it show started_at and completed_at as zero date-times in JSON and all three times as
// "a long while ago" in tables. Because the reply is fixed, the Type row reads stop even for the
// start and reboot rows; only the request bodies show which action was sent.
const std::string kAction =
    R"({"created_at":"0001-01-01T00:00:00.000Z","href":"https://x/v1/instances/i-1/actions/a-1","id":"a-1",)"
    R"("status":"pending","type":"stop"})";

// Builds the whole table. Each row gives the command line, the canned replies keyed by method and
// path, the requests the command is expected to send with their query and body, any standard
// input, the exit status and the expected output. Answers name the path without its query while
// requests give it in full, as with /v1/instances and /v1/instances?limit=50. Rows that only check
// arguments list no requests, and the empty-identifier row for instance supplies a reply for the
// bare collection path yet expects no request at all.
std::vector<CommandCase> cases() {
  // The six positional arguments the create rows share: name, VPC, zone, profile, subnet and port
  // speed. The request bodies show where they land: the profile name fills both flavor and
  // profile, the subnet goes under a primary network interface named "primary", and 100 becomes
  // port_speed. The resource group rg-1 in every create body comes from none of these arguments.
  const std::string createArgs[] = {"instance-create", "web", "vpc-1", "us-south-1", "bx2-2x8", "sn-1", "100"};
  // Captures createArgs by reference; the array lives for the whole of cases(), the only place
  // create is called, so the reference stays valid while the rows are built. Extra flags go after
  // the positional arguments, e.g. create({"--json"}) gives the seven words of createArgs followed
  // by --json.
  auto create = [&](std::vector<std::string> more) {
    // Copies all seven words, command name included, into a new vector, so rows never share or
    // change createArgs.
    std::vector<std::string> args(std::begin(createArgs), std::end(createArgs));
    // Appends the extra flags at the end; an empty list, as in the API-error row, leaves just the
    // command and its six positional arguments.
    args.insert(args.end(), more.begin(), more.end());
    // Returned by value, so each row owns its own argument list.
    return args;
  };
  // Beyond exact output, the rows pin down behaviour a change could break: list filters go into
  // the query in alphabetical key order with a space sent as '+', an empty filter is left out, and
  // limit=50 is on every list request below; --json drops the progress line; port speed 0 omits
  // port_speed while hexadecimal, empty or 9223372036854775808 is refused; the checks run port
  // speed, then zone, then VPC; --keys "k-1,,k-2" yields an empty object and security groups keep
  // the space in " sg-2"; -f or --force skips the question.
  return {
      // --- instances ---
      {.name = "instances lists the first page",
       .args = {"instances"},
       .answers = {{"GET", "/v1/instances", Reply{200, "{\"instances\":[" + kFull + "," + kBare + "," + kPlain + "]}"}}},
       .requests = {{"GET", "/v1/instances?limit=50"}},
       .out = "Listing instances under account acme as user ann@example.com...\n"
              "ID    Name    Address    Profile   Image                Created                         Status    VPC                Zone         Resource Group   Tags   \n"
              "i-1   web     10.0.0.4   bx2-2x8   debian(img-0123-.)   2020-01-02T03:04:05.000+02:00   running   main(vpc-0123-.)   us-south-1   rg(rg-1-.)       env:prod,web   \n"
              "i-2   bare    -          old       -                    a long while ago                          -                  -            -                -   \n"
              "i-3   plain   -          -         (x12-.)              a long while ago                stopped   -                  -            -                -   \n"},
      {.name = "instances sends every filter, g for the resource group, and ignores arguments",
       .args = {"instances", "extra", "--tag", "t 1", "--zone", "z", "--vpc", "v", "--subnet", "s", "-g", "g"},
       .answers = {{"GET", "/v1/instances", Reply{200, R"({"instances":[]})"}}},
       .requests = {{"GET", "/v1/instances?limit=50&network_interfaces.subnet.id=s&resource_group.id=g&tag=t+1&vpc.id=v&zone.name=z"}},
       .out = "Listing instances under account acme as user ann@example.com...\n"
              "ID   Name   Address   Profile   Image   Created   Status   VPC   Zone   Resource Group   Tags   \n"},
      {.name = "instances does not send a filter given empty",
       .args = {"instances", "--tag", "", "--resource-group", "g"},
       .answers = {{"GET", "/v1/instances", Reply{200, "{\"servers\":[" + kPlain + "]}"}}},
       .requests = {{"GET", "/v1/instances?limit=50&resource_group.id=g"}},
       .out = "Listing instances under account acme as user ann@example.com...\n"
              "ID    Name    Address   Profile   Image     Created            Status    VPC   Zone   Resource Group   Tags   \n"
              "i-3   plain   -         -         (x12-.)   a long while ago   stopped   -     -      -                -   \n"},
      {.name = "instances --json prints the array alone",
       .args = {"instances", "--json"},
       .answers = {{"GET", "/v1/instances", Reply{200, "{\"instances\":[" + kPlain + ",null]}"}}},
       .requests = {{"GET", "/v1/instances?limit=50"}},
       .out = "[\n"
              "    {\n"
              "        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "        \"id\": \"i-3\",\n"
              "        \"image\": {\n"
              "            \"id\": \"x12\"\n"
              "        },\n"
              "        \"name\": \"plain\",\n"
              "        \"status\": \"stopped\"\n"
              "    },\n"
              "    null\n"
              "]"},
      {.name = "instances reports an API error document with status 2",
       .args = {"instances"},
       .answers = {{"GET", "/v1/instances", Reply{500, kErrorDocument}}},
       .requests = {{"GET", "/v1/instances?limit=50"}},
       .status = 2,
       .out = "Listing instances under account acme as user ann@example.com...\n" + kErrorTable},
      // --- instance ---
      {.name = "instance shows every conditional row",
       .args = {"instance", "i-1"},
       .answers = {{"GET", "/v1/instances/i-1", Reply{200, kFull}}},
       .requests = {{"GET", "/v1/instances/i-1"}},
       .out = "Getting instance i-1 under account acme as user ann@example.com...\n"
              "                        \n"
              "ID                   i-1   \n"
              "Name                 web   \n"
              "Gen                  gc   \n"
              "Profile              bx2-2x8   \n"
              "CPU Arch             amd64   \n"
              "CPU Cores            2   \n"
              "CPU Frequency        2000   \n"
              "Memory               8192   \n"
              "GPU Manufacturer     nvidia   \n"
              "GPU Model            k80   \n"
              "GPU Cores            4   \n"
              "GPU Count            1   \n"
              "CPU Memory           1024   \n"
              "Primary Intf         eth0(nic-0)   \n"
              "Primary Address      10.0.0.4   \n"
              "Additional Intf      eth1(nic-1)   \n"
              "           Address   10.0.1.4   \n"
              "Additional Intf      eth2(nic-2)   \n"
              "           Address   10.0.2.4   \n"
              "Image                debian(img-0123456789)   \n"
              "Boot Volume          boot(va-boot)   \n"
              " Provided By         disk-1(vol-1)   \n"
              "Additional Volume    data(va-2)   \n"
              "      Provided By    disk-2(vol-2)   \n"
              "Status               running   \n"
              "Created              2020-01-02T03:04:05.000+02:00   \n"
              "VPC                  main(vpc-0123456789)   \n"
              "Zone                 us-south-1   \n"
              "Resource Group       rg(rg-1)   \n"
              "Tags                 env:prod,web   \n"},
      {.name = "instance without processor, GPU, primary interface or boot volume",
       .args = {"instance", "i-2"},
       .answers = {{"GET", "/v1/instances/i-2", Reply{200, kBare}}},
       .requests = {{"GET", "/v1/instances/i-2"}},
       .out = "Getting instance i-2 under account acme as user ann@example.com...\n"
              "                        \n"
              "ID                   i-2   \n"
              "Name                 bare   \n"
              "Gen                     \n"
              "Profile              old   \n"
              "Memory               0   \n"
              "Primary Intf         -   \n"
              "Primary Address      -   \n"
              "Additional Intf      a(nic-a)   \n"
              "           Address   10.0.9.1   \n"
              "Additional Intf      -   \n"
              "           Address   -   \n"
              "Image                -   \n"
              "Status                  \n"
              "Created              a long while ago   \n"
              "VPC                  -   \n"
              "Zone                 -   \n"
              "Resource Group       -   \n"
              "Tags                 -   \n"},
      {.name = "instance --json",
       .args = {"instance", "i-3", "--json"},
       .answers = {{"GET", "/v1/instances/i-3", Reply{200, kPlain}}},
       .requests = {{"GET", "/v1/instances/i-3"}},
       .out = kPlainJson},
      {.name = "instance without an identifier", .args = {"instance"}, .status = 1, .out = "FAILED\n"
              "instance id is required\n"
              "\n"},
      {.name = "instance with two identifiers", .args = {"instance", "a", "b"}, .status = 1, .out = "FAILED\n"
              "instance id is required\n"
              "\n"},
      {.name = "instance refuses a dot identifier unsent", .args = {"instance", ".."}, .status = 1, .out = "Getting instance .. under account acme as user ann@example.com...\n"
              "FAILED\n"
              "invalid value for path parameter \"id\": \"..\" cannot name a resource\n"
              "\n"},
      {.name = "instance with an empty identifier does not list the collection",
       .args = {"instance", ""},
       .answers = {{"GET", "/v1/instances/", Reply{200, kPlain}}},
       .status = 1,
       .out = "Getting instance  under account acme as user ann@example.com...\n" +
              dotRefusal("id", "")},
      {.name = "instance not found",
       .args = {"instance", "gone"},
       .answers = {{"GET", "/v1/instances/gone", Reply{404, kErrorDocument}}},
       .requests = {{"GET", "/v1/instances/gone"}},
       .status = 2,
       .out = "Getting instance gone under account acme as user ann@example.com...\n" + kErrorTable},
      // --- instance-create ---
      {.name = "instance-create sends the whole body",
       .args = create({"--image", "img-1", "--volumes", "vol-1,vol-2", "--security-groups", "sg-1, sg-2", "--keys",
                       "k-1,,k-2", "--user-data", "#!/bin/sh", "--generation", "gt", "--profile", "unread"}),
       .answers = {{"POST", "/v1/instances", Reply{201, kPlain}}},
       .requests = {{"POST", "/v1/instances", R"({"flavor":{"name":"bx2-2x8"},"generation":"gt","image":{"id":"img-1"},"keys":[{"id":"k-1"},{},{"id":"k-2"}],"name":"web","primary_network_interface":{"name":"primary","port_speed":100,"security_groups":[{"id":"sg-1"},{"id":" sg-2"}],"subnet":{"id":"sn-1"}},"profile":{"name":"bx2-2x8"},"resource_group":{"id":"rg-1"},"user_data":"#!/bin/sh","volume_attachments":[{"volume":{"id":"vol-1"}},{"volume":{"id":"vol-2"}}],"vpc":{"id":"vpc-1"},"zone":{"name":"us-south-1"}})"}},
       .out = "Creating instance web in resource group rg under account acme as user ann@example.com...\n" + kPlainDetail},
      {.name = "instance-create from a boot volume, as JSON",
       .args = create({"--boot-volume", "vol-9", "--json"}),
       .answers = {{"POST", "/v1/instances", Reply{201, kPlain}}},
       .requests = {{"POST", "/v1/instances", R"({"boot_volume_attachment":{"volume":{"id":"vol-9"}},"flavor":{"name":"bx2-2x8"},"name":"web","primary_network_interface":{"name":"primary","port_speed":100,"subnet":{"id":"sn-1"}},"profile":{"name":"bx2-2x8"},"resource_group":{"id":"rg-1"},"vpc":{"id":"vpc-1"},"zone":{"name":"us-south-1"}})"}},
       .out = kPlainJson},
      {.name = "instance-create with port speed 0 and neither image nor boot volume",
       .args = {"instance-create", "web", "vpc-1", "z", "p", "sn", "0"},
       .answers = {{"POST", "/v1/instances", Reply{201, kPlain}}},
       .requests = {{"POST", "/v1/instances", R"({"flavor":{"name":"p"},"name":"web","primary_network_interface":{"name":"primary","subnet":{"id":"sn"}},"profile":{"name":"p"},"resource_group":{"id":"rg-1"},"vpc":{"id":"vpc-1"},"zone":{"name":"z"}})"}},
       .out = "Creating instance web in resource group rg under account acme as user ann@example.com...\n" + kPlainDetail},
      {.name = "instance-create with five arguments",
       .args = {"instance-create", "a", "b", "c", "d", "e"}, .status = 1, .out = "FAILED\n"
              "Missing required parameters. Please check help\n"
              "\n"},
      {.name = "instance-create with seven arguments",
       .args = {"instance-create", "a", "b", "c", "d", "e", "1", "g"}, .status = 1, .out = "FAILED\n"
              "Missing required parameters. Please check help\n"
              "\n"},
      {.name = "instance-create checks the port speed before the zone",
       .args = {"instance-create", "web", "vpc-1", "", "p", "sn", "fast"}, .status = 1, .out = "FAILED\n"
              "port speed should be a number in Mbps. eg: 100\n"
              "\n"},
      {.name = "instance-create refuses a hexadecimal port speed",
       .args = {"instance-create", "web", "vpc-1", "z", "p", "sn", "0x10"}, .status = 1, .out = "FAILED\n"
              "port speed should be a number in Mbps. eg: 100\n"
              "\n"},
      {.name = "instance-create refuses a port speed beyond 64 bits",
       .args = {"instance-create", "web", "vpc-1", "z", "p", "sn", "9223372036854775808"}, .status = 1, .out = "FAILED\n"
              "port speed should be a number in Mbps. eg: 100\n"
              "\n"},
      {.name = "instance-create refuses an empty port speed",
       .args = {"instance-create", "web", "vpc-1", "z", "p", "sn", ""}, .status = 1, .out = "FAILED\n"
              "port speed should be a number in Mbps. eg: 100\n"
              "\n"},
      {.name = "instance-create checks the zone before the VPC",
       .args = {"instance-create", "web", "", "", "p", "sn", "10"}, .status = 1, .out = "FAILED\n"
              "Zone name is required\n"
              "\n"},
      {.name = "instance-create without a VPC",
       .args = {"instance-create", "web", "", "z", "p", "sn", "10"}, .status = 1, .out = "FAILED\n"
              "VPC ID is required\n"
              "\n"},
      {.name = "instance-create with both image and boot volume",
       .args = create({"--image", "img-1", "--boot-volume", "vol-9"}), .status = 1, .out = "FAILED\n"
              "Only one of boot volume or image can be specified\n"
              "\n"},
      {.name = "instance-create reports an API error document",
       .args = create({}),
       .answers = {{"POST", "/v1/instances", Reply{400, kErrorDocument}}},
       .requests = {{"POST", "/v1/instances"}},
       .status = 2,
       .out = "Creating instance web in resource group rg under account acme as user ann@example.com...\n" + kErrorTable},
      // --- instance-update ---
      {.name = "instance-update renames and changes the profile",
       .args = {"instance-update", "i-3", "--name", "new", "--profile", "bx2-4x16"},
       .answers = {{"PATCH", "/v1/instances/i-3", Reply{200, kPlain}}},
       .requests = {{"PATCH", "/v1/instances/i-3", R"({"name":"new","profile":{"name":"bx2-4x16"}})"}},
       .out = "Updating instance i-3 under account acme as user ann@example.com...\n" + kPlainDetail},
      {.name = "instance-update with only a profile, as JSON",
       .args = {"instance-update", "i-3", "--profile", "bx2-4x16", "--json"},
       .answers = {{"PATCH", "/v1/instances/i-3", Reply{200, kPlain}}},
       .requests = {{"PATCH", "/v1/instances/i-3", R"({"profile":{"name":"bx2-4x16"}})"}},
       .out = kPlainJson},
      {.name = "instance-update without a change", .args = {"instance-update", "i-3"}, .status = 1, .out = "FAILED\n"
              "Please pass atleast one of the flags\n"
              "\n"},
      {.name = "instance-update without an identifier", .args = {"instance-update", "--name", "n"}, .status = 1,
       .out = "FAILED\n"
              "instance id is required\n"
              "\n"},
      // --- instance-delete ---
      {.name = "instance-delete -f asks nothing",
       .args = {"instance-delete", "i-1", "-f"},
       .answers = {{"DELETE", "/v1/instances/i-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/instances/i-1"}},
       .out = "Deleting instance i-1 under account acme as user ann@example.com...\n"
              "OK\n"
              "Instance i-1 is deleted.\n"},
      {.name = "instance-delete answered yes",
       .args = {"instance-delete", "i-1"},
       .answers = {{"DELETE", "/v1/instances/i-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/instances/i-1"}},
       .input = "y\n",
       .out = "This will delete instance i-1 and cannot be undone. Continue?> y\n"
              "Deleting instance i-1 under account acme as user ann@example.com...\n"
              "OK\n"
              "Instance i-1 is deleted.\n"},
      {.name = "instance-delete answered with an empty line is aborted",
       .args = {"instance-delete", "i-1"}, .input = "\n", .out = "This will delete instance i-1 and cannot be undone. Continue?> \n"
              "Aborted.\n"},
      {.name = "instance-delete with an unreadable answer",
       .args = {"instance-delete", "i-1"}, .input = "maybe\n", .status = 1, .out = "This will delete instance i-1 and cannot be undone. Continue?> maybe\n", .err = "input must be 'y', 'n', 'yes' or 'no'\n"},
      {.name = "instance-delete reports an API error document",
       .args = {"instance-delete", "i-1", "--force"},
       .answers = {{"DELETE", "/v1/instances/i-1", Reply{409, kErrorDocument}}},
       .requests = {{"DELETE", "/v1/instances/i-1"}},
       .status = 2,
       .out = "Deleting instance i-1 under account acme as user ann@example.com...\n" + kErrorTable},
      {.name = "instance-delete without an identifier", .args = {"instance-delete"}, .status = 1, .out = "FAILED\n"
              "instance id is required\n"
              "\n"},
      {.name = "instance-delete with an empty identifier, before its question",
       .args = {"instance-delete", ""}, .input = "y\n", .status = 1, .out = kEmptyRefused},
      // --- power actions ---
      {.name = "instance-start asks nothing",
       .args = {"instance-start", "i-1"},
       .answers = {{"POST", "/v1/instances/i-1/actions", Reply{201, kAction}}},
       .requests = {{"POST", "/v1/instances/i-1/actions", R"({"type":"start"})"}},
       .out = "Creating action start for instance i-1 under account acme as user ann@example.com...\n"
              "               \n"
              "ID          a-1   \n"
              "Type        stop   \n"
              "Created     a long while ago   \n"
              "Started     a long while ago   \n"
              "Completed   a long while ago   \n"
              "Status      pending   \n"},
      {.name = "instance-stop -f asks nothing, as JSON",
       .args = {"instance-stop", "i-1", "-f", "--json"},
       .answers = {{"POST", "/v1/instances/i-1/actions", Reply{201, kAction}}},
       .requests = {{"POST", "/v1/instances/i-1/actions", R"({"type":"stop"})"}},
       .out = "{\n"
              "    \"completed_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"href\": \"https://x/v1/instances/i-1/actions/a-1\",\n"
              "    \"id\": \"a-1\",\n"
              "    \"started_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"status\": \"pending\",\n"
              "    \"type\": \"stop\"\n"
              "}"},
      {.name = "instance-reboot answered yes",
       .args = {"instance-reboot", "i-1"},
       .answers = {{"POST", "/v1/instances/i-1/actions", Reply{201, kAction}}},
       .requests = {{"POST", "/v1/instances/i-1/actions", R"({"type":"reboot"})"}},
       .input = "yes\n",
       .out = "reboot server instance: i-1?> yes\n"
              "Creating action reboot for instance i-1 under account acme as user ann@example.com...\n"
              "               \n"
              "ID          a-1   \n"
              "Type        stop   \n"
              "Created     a long while ago   \n"
              "Started     a long while ago   \n"
              "Completed   a long while ago   \n"
              "Status      pending   \n"},
      {.name = "instance-reboot refused ends with status 2",
       .args = {"instance-reboot", "i-1"}, .input = "n\n", .status = 2, .out = "reboot server instance: i-1?> n\n"
              "Aborted.\n"},
      {.name = "instance-reset with an unreadable answer",
       .args = {"instance-reset", "i-1"}, .input = "maybe\n", .status = 1, .out = "reset server instance: i-1?> maybe\n"
              "FAILED\n"
              "input must be 'y', 'n', 'yes' or 'no'\n"
              "\n"},
      // The power question is not asked for what names no instance.
      {.name = "instance-stop with an empty identifier",
       .args = {"instance-stop", ""}, .input = "y\n", .status = 1, .out = kEmptyRefused},
      {.name = "instance-reboot with a dot identifier",
       .args = {"instance-reboot", "."}, .input = "y\n", .status = 1, .out = dotRefused(".")},
      {.name = "instance-reset with two identifiers", .args = {"instance-reset", "i-1", "i-2"}, .status = 1,
       .out = "FAILED\n"
              "instance id is required\n"
              "\n"},
      {.name = "instance-stop reports an API error document",
       .args = {"instance-stop", "i-1", "--force"},
       .answers = {{"POST", "/v1/instances/i-1/actions", Reply{409, kErrorDocument}}},
       .requests = {{"POST", "/v1/instances/i-1/actions", R"({"type":"stop"})"}},
       .status = 2,
       .out = "Creating action stop for instance i-1 under account acme as user ann@example.com...\n" + kErrorTable},
      // --- actions ---
      {.name = "instance-actions lists the actions",
       .args = {"instance-actions", "i-1"},
       .answers = {{"GET", "/v1/instances/i-1/actions", Reply{200, "{\"actions\":[" + kAction + "]}"}}},
       .requests = {{"GET", "/v1/instances/i-1/actions?limit=50"}},
       .out = "Listing actions of instance i-1 under account acme as user ann@example.com...\n"
              "ID    Type   Status    Created            Started            Completed   \n"
              "a-1   stop   pending   a long while ago   a long while ago   a long while ago   \n"},
      {.name = "instance-actions --json",
       .args = {"instance-actions", "i-1", "--json"},
       .answers = {{"GET", "/v1/instances/i-1/actions", Reply{200, "{\"actions\":[" + kAction + "]}"}}},
       .requests = {{"GET", "/v1/instances/i-1/actions?limit=50"}},
       .out = "[\n"
              "    {\n"
              "        \"completed_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "        \"href\": \"https://x/v1/instances/i-1/actions/a-1\",\n"
              "        \"id\": \"a-1\",\n"
              "        \"started_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "        \"status\": \"pending\",\n"
              "        \"type\": \"stop\"\n"
              "    }\n"
              "]"},
      {.name = "instance-actions without an identifier", .args = {"instance-actions"}, .status = 1, .out = "FAILED\n"
              "instance id is required\n"
              "\n"},
      {.name = "instance-action shows one action",
       .args = {"instance-action", "i-1", "a-1"},
       .answers = {{"GET", "/v1/instances/i-1/actions/a-1", Reply{200, kAction}}},
       .requests = {{"GET", "/v1/instances/i-1/actions/a-1"}},
       .out = "Getting action a-1 of instance i-1 under account acme as user ann@example.com...\n"
              "               \n"
              "ID          a-1   \n"
              "Type        stop   \n"
              "Created     a long while ago   \n"
              "Started     a long while ago   \n"
              "Completed   a long while ago   \n"
              "Status      pending   \n"},
      {.name = "instance-action with one argument", .args = {"instance-action", "i-1"}, .status = 1, .out = "FAILED\n"
              "instance id and action id are required\n"
              "\n"},
      {.name = "instance-action with three arguments", .args = {"instance-action", "i-1", "a-1", "x"}, .status = 1,
       .out = "FAILED\n"
              "instance id and action id are required\n"
              "\n"},
      {.name = "instance-action-cancel answered yes",
       .args = {"instance-action-cancel", "i-1", "a-1"},
       .answers = {{"DELETE", "/v1/instances/i-1/actions/a-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/instances/i-1/actions/a-1"}},
       .input = "y\n",
       .out = "This will delete action id a-1 and cannot be undone. Continue?> y\n"
              "Deleting action a-1 from instance i-1 under account acme as user ann@example.com...\n"
              "OK\n"
              "Action a-1 is deleted.\n"},
      {.name = "instance-action-cancel answered no",
       .args = {"instance-action-cancel", "i-1", "a-1"}, .input = "no\n", .out = "This will delete action id a-1 and cannot be undone. Continue?> no\n"
              "Aborted.\n"},
      // --- profiles ---
      {.name = "instance-profiles ignores arguments",
       .args = {"instance-profiles", "extra"},
       .answers = {{"GET", "/v1/instance/profiles",
                    Reply{200, R"({"profiles":[{"family":"balanced","generation":"gc","name":"bx2-2x8"},{"name":"bare"}]})"}}},
       .requests = {{"GET", "/v1/instance/profiles?limit=50"}},
       .out = "Listing server profiles under account acme as user ann@example.com...\n"
              "Name      Gen   Family   \n"
              "bx2-2x8   gc    balanced   \n"
              "bare               \n"},
      {.name = "instance-profiles --json",
       .args = {"instance-profiles", "--json"},
       .answers = {{"GET", "/v1/instance/profiles", Reply{200, R"({"profiles":[{"name":"bare"}]})"}}},
       .requests = {{"GET", "/v1/instance/profiles?limit=50"}},
       .out = "[\n"
              "    {\n"
              "        \"name\": \"bare\"\n"
              "    }\n"
              "]"},
      {.name = "instance-profile shows one profile",
       .args = {"instance-profile", "bx2-2x8"},
       .answers = {{"GET", "/v1/instance/profiles/bx2-2x8",
                    Reply{200, R"({"family":"balanced","generation":"gc","name":"bx2-2x8"})"}}},
       .requests = {{"GET", "/v1/instance/profiles/bx2-2x8"}},
       .out = "Getting server profile bx2-2x8 under account acme as user ann@example.com...\n"
              "            \n"
              "Name     bx2-2x8   \n"
              "Gen      gc   \n"
              "Family   balanced   \n"},
      {.name = "instance-profile without a name", .args = {"instance-profile"}, .status = 1, .out = "FAILED\n"
              "profile name is required\n"
              "\n"},
      {.name = "instance-profile unknown to the API",
       .args = {"instance-profile", "nope"},
       .answers = {{"GET", "/v1/instance/profiles/nope", Reply{404, kErrorDocument}}},
       .requests = {{"GET", "/v1/instance/profiles/nope"}},
       .status = 2,
       .out = "Getting server profile nope under account acme as user ann@example.com...\n" + kErrorTable},
  };
}

// All rows run inside one gtest case, so they are reported under the single name
// InstanceCommands.EndToEnd; within this file the row names are the only per-row labels.
TEST(InstanceCommands, EndToEnd) {
  CommandWorld world;
  // Among the rows checked here, question handling differs by command: a declined delete or cancel
  // sets no status while a declined reboot expects 2, and an unreadable answer to delete goes to
  // the error stream while reset prints it as a FAILED block on standard output. An empty or dot
  // identifier is refused before any question is asked.
  world.check(cases());
}

}  // namespace
}  // namespace strato::test
