// The network interface commands of an instance and the floating IP commands
// of an interface, end to end: the built executable against the loopback API
// with a real home.
#include <gtest/gtest.h>

#include "tests/plugin/commands/network/records.h"
#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::test::compute {
namespace {

using network::dotRefusal;
using network::kNotFoundDocument;
using network::kNotFoundTable;
using network::underAccount;

// A fully populated interface record that the API answers to list, show, create and update. Its
// subnet and resource group ids are long enough for the list table to shorten them. It has two
// secondary addresses and two security groups, which show how multi-valued fields are laid out.
// Its non-empty floating_ips makes the FloatIPs column read {...}, as SecAddr and SecGrps do.
// STRATO_LONG_AGO is spliced between the raw literals as created_at, and the expected output
// renders it as "a long while ago". In the Primary Address column the v4 and v6 addresses are
// joined by a space.
const std::string kNic =
    R"({"id":"nic-1","name":"eth1","type":"secondary","subnet":{"id":"sub-1234567890","name":"web"},)"
    R"("primary_ipv4_address":"10.0.0.6","primary_ipv6_address":"fe80::1","port_speed":1000,)"
    R"("secondary_addresses":["10.0.0.7","10.0.0.8"],"security_groups":[{"id":"sg-1","name":"open"},)"
    R"({"id":"sg-2","name":"ssh"}],"floating_ips":[{"id":"f-1","address":"169.1.1.1"}],"status":"available",)"
    R"("created_at":")" STRATO_LONG_AGO R"(","resource_group":{"id":"rg-1234567890","name":"rg"},"tags":["n"]})";
// Nothing but its id, name and status.
const std::string kBareNic = R"({"id":"nic-2","name":"bare","status":"pending"})";

// The detail view of kNic. Keys sit in a column as wide as "Resource Group", fourteen characters,
// and every cell is followed by three spaces, with the last cell left unpadded. So the opening
// line of twenty spaces (14 + 3 + 0 + 3) is the heading row with both headings empty. A field with
// several values puts the first beside its key and each further one on its own line under a blank
// key. Ids are shown whole here, web(sub-1234567890), unlike in the list table, and kNic's
// floating IPs get no row. In the bare view below, Type, Subnet CIDR, Speed and Primary V4 remain,
// while the Primary V6, SecAddr and SecGrps rows disappear.
const std::string kNicDetail =
    "                    \n"
    "ID               nic-1   \n"
    "Name             eth1   \n"
    "Type             secondary   \n"
    "Subnet CIDR      web(sub-1234567890)   \n"
    "Speed            1000   \n"
    "Primary V4       10.0.0.6   \n"
    "Primary V6       fe80::1   \n"
    "SecAddr          10.0.0.7   \n"
    "                 10.0.0.8   \n"
    "SecGrps          open(sg-1)   \n"
    "                 ssh(sg-2)   \n"
    "Status           available   \n"
    "Created          a long while ago   \n"
    "Resource Group   rg(rg-1234567890)   \n"
    "Tags             n   \n";
// No type, subnet, speed, address, group or tags.
const std::string kBareNicDetail =
    "                    \n"
    "ID               nic-2   \n"
    "Name             bare   \n"
    "Type                \n"
    "Subnet CIDR      -   \n"
    "Speed            0   \n"
    "Primary V4          \n"
    "Status           pending   \n"
    "Created          a long while ago   \n"
    "Resource Group   -   \n"
    "Tags             -   \n";
// What --json prints for kBareNic when it is shown, created or updated: keys in alphabetical
// order, four-space indentation and no trailing newline. The record has no created_at, yet the
// output carries the zero timestamp 0001-01-01T00:00:00.000Z. The other absent fields, such as
// type, subnet and port_speed, are left out rather than written as empty or zero. The list command
// with --json nests the same object one level deeper inside an array, and an empty list prints
// just [].
const std::string kBareNicJSON =
    "{\n"
    "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
    "    \"id\": \"nic-2\",\n"
    "    \"name\": \"bare\",\n"
    "    \"status\": \"pending\"\n"
    "}";

const std::string kInterfaceIP =
    R"({"id":"f-1","address":"169.1.1.1","name":"ip1","target":{"id":"nic-1234567890","name":"eth0",)"
    R"("primary_ipv4_address":"10.0.0.5"},"zone":{"name":"z-1"},"resource_group":{"id":"rg-1234567890","name":"rg"},)"
    R"("status":"available","created_at":")" STRATO_LONG_AGO R"(","tags":["x"]})";
// A floating IP with nothing but id, address, name and status. In the list its Target, Target
// Type, Zone, Resource Group and Tags cells all fall back to -. Its Created cell still reads "a
// long while ago" even though no created_at is given. Add with --json prints it with the zero
// created_at filled in and the missing fields left out.
const std::string kFreeIP = R"({"id":"f-3","address":"169.1.1.3","name":"ip3","status":"pending"})";
// The detail view of kInterfaceIP. Unlike kNicDetail, the target id is shortened even here, to its
// first eight characters followed by "-.", so nic-1234567890 becomes nic-1234-. The resource group
// id stays whole. Target Type reads intf although the target object names no type, and Target IP
// comes from the target's primary_ipv4_address. Created comes before Status, the reverse of the
// interface view. Show and add both print this text when the API answers with kInterfaceIP.
const std::string kInterfaceIPDetail =
    "                    \n"
    "ID               f-1   \n"
    "Address          169.1.1.1   \n"
    "Name             ip1   \n"
    "Target           eth0(nic-1234-.)   \n"
    "Target Type      intf   \n"
    "Target IP        10.0.0.5   \n"
    "Created          a long while ago   \n"
    "Status           available   \n"
    "Zone             z-1   \n"
    "Resource Group   rg(rg-1234567890)   \n"
    "Tags             x   \n";

const std::string kFips = "/v1/instances/i-1/network_interfaces/nic-1/floating_ips";

// A single test drives every case, grouped by command. A wrong argument count ends with exit
// status 1, FAILED and the reason, and sends no request. The count must match exactly, so
// instance-network-interfaces i-1 nic-1 fails just like a missing id. Create reads its fourth
// argument as a plain decimal speed, so 100Mbps, 0x64 and 9223372036854775808 (one past the int64
// maximum) all fail. Update takes the base from the prefix, so 0x3e8 gives 1000 and 010 gives 8. A
// speed of 0 is left out of the create body and counts as no flag in update. API error documents
// end with status 2 and kNotFoundTable.
TEST(InstanceInterfaceCommands, EveryCommand) {
  // The world holds the loopback API and the home that every case below runs against. Deletes
  // prompt unless -f or --force is passed. Y or y confirms and goes on to the request, while no or
  // an empty line prints Aborted. and sends no request. Any other answer, such as later or sure,
  // fails with status 1 and writes the accepted answers to stderr. In the expected stdout the
  // answer appears right after the Continue?> prompt.
  CommandWorld world;
  // Each case names the command line, the answers the API gives by method and path, the requests
  // it must receive, stdin, and the expected exit status, stdout and stderr. The answer registered
  // for the bare list path also serves the request carrying ?resource_group.id=rg-9&tag=t, with
  // the group before the tag. In create, -- ends the options so -5 is read as the speed and sent
  // as -5, and body keys come out sorted. Repeated --security-groups values are joined and split
  // at commas without trimming, so "sg-1, sg-2" sends " sg-2", and an empty item becomes an object
  // without an id.
  world.check({
      {.name = "instance-network-interfaces lists every interface",
       .args = {"instance-network-interfaces", "i-1"},
       .answers = {{"GET", "/v1/instances/i-1/network_interfaces",
                    Reply{200, R"({"network_interfaces":[)" + kNic + "," + kBareNic + "]}"}}},
       .requests = {{"GET", "/v1/instances/i-1/network_interfaces"}},
       .out = underAccount("Listing network interfaces of instance i-1") +
              "ID      Name   Type        Subnet CIDR       Primary Address    Speed   SecAddr   SecGrps   FloatIPs   "
              "Created            Status      Resource Group   \n"
              "nic-1   eth1   secondary   web(sub-1234-.)   10.0.0.6 fe80::1   1000    {...}     {...}     {...}      "
              "a long while ago   available   rg(rg-12345-.)   \n"
              "nic-2   bare               -                                    0       -         -         -          "
              "a long while ago   pending     -   \n"},
      {.name = "instance-network-interfaces sends the group and the tag",
       .args = {"instance-network-interfaces", "i-1", "-g", "rg-9", "--tag", "t", "--json"},
       .answers = {{"GET", "/v1/instances/i-1/network_interfaces", Reply{200, R"({"network_interfaces":[]})"}}},
       .requests = {{"GET", "/v1/instances/i-1/network_interfaces?resource_group.id=rg-9&tag=t"}},
       .out = "[]"},
      {.name = "instance-network-interfaces --resource-group as JSON",
       .args = {"instance-network-interfaces", "i-1", "--resource-group", "rg-8", "--json"},
       .answers = {{"GET", "/v1/instances/i-1/network_interfaces",
                    Reply{200, R"({"network_interfaces":[)" + kBareNic + "]}"}}},
       .requests = {{"GET", "/v1/instances/i-1/network_interfaces?resource_group.id=rg-8"}},
       .out = "[\n"
              "    {\n"
              "        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "        \"id\": \"nic-2\",\n"
              "        \"name\": \"bare\",\n"
              "        \"status\": \"pending\"\n"
              "    }\n"
              "]"},
      {.name = "instance-network-interfaces without an argument",
       .args = {"instance-network-interfaces"},
       .status = 1,
       .out = "FAILED\ninstance id is required\n\n"},
      {.name = "instance-network-interfaces with two arguments",
       .args = {"instance-network-interfaces", "i-1", "nic-1"},
       .status = 1,
       .out = "FAILED\ninstance id is required\n\n"},
      {.name = "instance-network-interfaces answered with the API error document",
       .args = {"instance-network-interfaces", "i-9"},
       .answers = {{"GET", "/v1/instances/i-9/network_interfaces", Reply{404, kNotFoundDocument}}},
       .requests = {{"GET", "/v1/instances/i-9/network_interfaces"}},
       .status = 2,
       .out = underAccount("Listing network interfaces of instance i-9") + kNotFoundTable},

      {.name = "instance-network-interface shows one interface",
       .args = {"instance-network-interface", "i-1", "nic-1"},
       .answers = {{"GET", "/v1/instances/i-1/network_interfaces/nic-1", Reply{200, kNic}}},
       .requests = {{"GET", "/v1/instances/i-1/network_interfaces/nic-1"}},
       .out = underAccount("Getting network interface nic-1 of instance i-1") + kNicDetail},
      {.name = "instance-network-interface of a bare interface",
       .args = {"instance-network-interface", "i-1", "nic-2"},
       .answers = {{"GET", "/v1/instances/i-1/network_interfaces/nic-2", Reply{200, kBareNic}}},
       .requests = {{"GET", "/v1/instances/i-1/network_interfaces/nic-2"}},
       .out = underAccount("Getting network interface nic-2 of instance i-1") + kBareNicDetail},
      {.name = "instance-network-interface --json",
       .args = {"instance-network-interface", "i-1", "nic-2", "--json"},
       .answers = {{"GET", "/v1/instances/i-1/network_interfaces/nic-2", Reply{200, kBareNic}}},
       .requests = {{"GET", "/v1/instances/i-1/network_interfaces/nic-2"}},
       .out = kBareNicJSON},
      {.name = "instance-network-interface with one argument",
       .args = {"instance-network-interface", "i-1"},
       .status = 1,
       .out = "FAILED\ninstance id and interface id are required\n\n"},
      {.name = "instance-network-interface of interface .. is refused before any request",
       .args = {"instance-network-interface", "i-1", ".."},
       .status = 1,
       .out = underAccount("Getting network interface .. of instance i-1") + dotRefusal("id", "..")},

      {.name = "instance-network-interface-create with no options",
       .args = {"instance-network-interface-create", "nic1", "i-1", "sub-1", "100"},
       .answers = {{"POST", "/v1/instances/i-1/network_interfaces", Reply{201, kNic}}},
       .requests = {{"POST", "/v1/instances/i-1/network_interfaces",
                     R"({"name":"nic1","port_speed":100,"subnet":{"id":"sub-1"}})"}},
       .out = "Creating network interface nic1 for instance i-1 in resource group rg under account acme as user "
              "ann@example.com...\n" +
              kNicDetail},
      {.name = "instance-network-interface-create with every option",
       .args = {"instance-network-interface-create", "--ipv4", "10.0.0.6", "--ipv6", "fe80::1",
                "--secondary-addresses", "10.0.0.7,10.0.0.8", "--security-groups", "sg-1, sg-2", "--security-groups",
                "sg-3", "-g", "rg-9", "--json", "--", "nic1", "i-1", "sub-1", "-5"},
       .answers = {{"POST", "/v1/instances/i-1/network_interfaces", Reply{201, kBareNic}}},
       .requests = {{"POST", "/v1/instances/i-1/network_interfaces",
                     R"({"name":"nic1","port_speed":-5,"primary_ipv4_address":"10.0.0.6",)"
                     R"("primary_ipv6_address":"fe80::1","resource_group":{"id":"rg-9"},)"
                     R"("secondary_addresses":["10.0.0.7","10.0.0.8"],)"
                     R"("security_groups":[{"id":"sg-1"},{"id":" sg-2"},{"id":"sg-3"}],"subnet":{"id":"sub-1"}})"}},
       .out = kBareNicJSON},
      {.name = "instance-network-interface-create keeps an empty item of a comma list",
       .args = {"instance-network-interface-create", "nic1", "i-1", "sub-1", "0", "--security-groups", "sg-1,,sg-2",
                "--json"},
       .answers = {{"POST", "/v1/instances/i-1/network_interfaces", Reply{201, kBareNic}}},
       .requests = {{"POST", "/v1/instances/i-1/network_interfaces",
                     R"({"name":"nic1","security_groups":[{"id":"sg-1"},{},{"id":"sg-2"}],)"
                     R"("subnet":{"id":"sub-1"}})"}},
       .out = kBareNicJSON},
      {.name = "instance-network-interface-create with a port speed in words",
       .args = {"instance-network-interface-create", "nic1", "i-1", "sub-1", "100Mbps"},
       .status = 1,
       .out = "FAILED\nport speed should be a number in Mbps. eg: 100\n\n"},
      {.name = "instance-network-interface-create with a hexadecimal port speed",
       .args = {"instance-network-interface-create", "nic1", "i-1", "sub-1", "0x64"},
       .status = 1,
       .out = "FAILED\nport speed should be a number in Mbps. eg: 100\n\n"},
      {.name = "instance-network-interface-create with a port speed beyond 64 bits",
       .args = {"instance-network-interface-create", "nic1", "i-1", "sub-1", "9223372036854775808"},
       .status = 1,
       .out = "FAILED\nport speed should be a number in Mbps. eg: 100\n\n"},
      {.name = "instance-network-interface-create with three arguments",
       .args = {"instance-network-interface-create", "nic1", "i-1", "sub-1"},
       .status = 1,
       .out = "FAILED\nMissing required parameters, please check help\n\n"},
      {.name = "instance-network-interface-create answered with the API error document",
       .args = {"instance-network-interface-create", "nic1", "i-1", "sub-9", "100"},
       .answers = {{"POST", "/v1/instances/i-1/network_interfaces", Reply{400, kNotFoundDocument}}},
       .requests = {{"POST", "/v1/instances/i-1/network_interfaces"}},
       .status = 2,
       .out = "Creating network interface nic1 for instance i-1 in resource group rg under account acme as user "
              "ann@example.com...\n" +
              kNotFoundTable},

      {.name = "instance-network-interface-update with a hexadecimal port speed",
       .args = {"instance-network-interface-update", "i-1", "nic-1", "--port-speed", "0x3e8"},
       .answers = {{"PATCH", "/v1/instances/i-1/network_interfaces/nic-1", Reply{201, kNic}}},
       .requests = {{"PATCH", "/v1/instances/i-1/network_interfaces/nic-1", R"({"port_speed":1000})"}},
       .out = underAccount("Updating network interface nic-1 of instance i-1") + kNicDetail},
      {.name = "instance-network-interface-update with an octal port speed and a name",
       .args = {"instance-network-interface-update", "i-1", "nic-1", "--port-speed", "010", "--name", "eth9",
                "--json"},
       .answers = {{"PATCH", "/v1/instances/i-1/network_interfaces/nic-1", Reply{201, kBareNic}}},
       .requests = {{"PATCH", "/v1/instances/i-1/network_interfaces/nic-1", R"({"name":"eth9","port_speed":8})"}},
       .out = kBareNicJSON},
      {.name = "instance-network-interface-update with a name only",
       .args = {"instance-network-interface-update", "i-1", "nic-1", "--name", "eth9", "--json"},
       .answers = {{"PATCH", "/v1/instances/i-1/network_interfaces/nic-1", Reply{201, kBareNic}}},
       .requests = {{"PATCH", "/v1/instances/i-1/network_interfaces/nic-1", R"({"name":"eth9"})"}},
       .out = kBareNicJSON},
      {.name = "instance-network-interface-update with a port speed that is no number",
       .args = {"instance-network-interface-update", "i-1", "nic-1", "--name", "eth9", "--port-speed", "fast"},
       .status = 1,
       .out = "FAILED\nport speed should be a number in Mbps. eg: 100\n\n"},
      {.name = "instance-network-interface-update with port speed 0 and no name",
       .args = {"instance-network-interface-update", "i-1", "nic-1", "--port-speed", "0"},
       .status = 1,
       .out = "FAILED\nPlease pass atleast one of the flags\n\n"},
      {.name = "instance-network-interface-update without options",
       .args = {"instance-network-interface-update", "i-1", "nic-1"},
       .status = 1,
       .out = "FAILED\nPlease pass atleast one of the flags\n\n"},
      {.name = "instance-network-interface-update with one argument",
       .args = {"instance-network-interface-update", "i-1", "--name", "eth9"},
       .status = 1,
       .out = "FAILED\ninstance id and interface id are required\n\n"},

      {.name = "instance-network-interface-delete with f asks nothing",
       .args = {"instance-network-interface-delete", "i-1", "nic-1", "-f"},
       .answers = {{"DELETE", "/v1/instances/i-1/network_interfaces/nic-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/instances/i-1/network_interfaces/nic-1"}},
       .out = underAccount("Deleting network interface nic-1 from instance i-1") +
              "OK\nNetwork interface nic-1 is deleted.\n"},
      {.name = "instance-network-interface-delete confirmed",
       .args = {"instance-network-interface-delete", "i-1", "nic-1"},
       .answers = {{"DELETE", "/v1/instances/i-1/network_interfaces/nic-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/instances/i-1/network_interfaces/nic-1"}},
       .input = "Y\n",
       .out = "This will delete network interface nic-1 and cannot be undone. Continue?> Y\n" +
              underAccount("Deleting network interface nic-1 from instance i-1") +
              "OK\nNetwork interface nic-1 is deleted.\n"},
      {.name = "instance-network-interface-delete declined",
       .args = {"instance-network-interface-delete", "i-1", "nic-1"},
       .input = "no\n",
       .out = "This will delete network interface nic-1 and cannot be undone. Continue?> no\nAborted.\n"},
      {.name = "instance-network-interface-delete with another answer",
       .args = {"instance-network-interface-delete", "i-1", "nic-1"},
       .input = "later\n",
       .status = 1,
       .out = "This will delete network interface nic-1 and cannot be undone. Continue?> later\n",
       .err = "input must be 'y', 'n', 'yes' or 'no'\n"},
      {.name = "instance-network-interface-delete answered with the API error document",
       .args = {"instance-network-interface-delete", "i-1", "nic-9", "--force"},
       .answers = {{"DELETE", "/v1/instances/i-1/network_interfaces/nic-9", Reply{404, kNotFoundDocument}}},
       .requests = {{"DELETE", "/v1/instances/i-1/network_interfaces/nic-9"}},
       .status = 2,
       .out = underAccount("Deleting network interface nic-9 from instance i-1") + kNotFoundTable},
      {.name = "instance-network-interface-delete with three arguments",
       .args = {"instance-network-interface-delete", "i-1", "nic-1", "x", "-f"},
       .status = 1,
       .out = "FAILED\ninstance id and interface id are required\n\n"},

      {.name = "instance-network-interface-floating-ips lists the addresses",
       .args = {"instance-network-interface-floating-ips", "i-1", "nic-1"},
       .answers = {{"GET", kFips, Reply{200, R"({"floating_ips":[)" + kInterfaceIP + "," + kFreeIP + "]}"}}},
       .requests = {{"GET", kFips}},
       .out = underAccount("Listing floatingips of instance i-1") +
              "ID    Address     Name   Target             Target Type       Created            Status      Zone   "
              "Resource Group   Tags   \n"
              "f-1   169.1.1.1   ip1    eth0(nic-1234-.)   intf (10.0.0.5)   a long while ago   available   z-1    "
              "rg(rg-12345-.)   x   \n"
              "f-3   169.1.1.3   ip3    -                  -                 a long while ago   pending     -      -   "
              "             -   \n"},
      {.name = "instance-network-interface-floating-ips as JSON",
       .args = {"instance-network-interface-floating-ips", "i-1", "nic-1", "--json"},
       .answers = {{"GET", kFips, Reply{200, R"({"floating_ips":[]})"}}},
       .requests = {{"GET", kFips}},
       .out = "[]"},
      {.name = "instance-network-interface-floating-ips with one argument",
       .args = {"instance-network-interface-floating-ips", "i-1"},
       .status = 1,
       .out = "FAILED\ninstance id and nic id are required\n\n"},
      {.name = "instance-network-interface-floating-ips with three arguments",
       .args = {"instance-network-interface-floating-ips", "i-1", "nic-1", "169.1.1.1"},
       .status = 1,
       .out = "FAILED\ninstance id and nic id are required\n\n"},
      {.name = "instance-network-interface-floating-ips of interface .. is refused before any request",
       .args = {"instance-network-interface-floating-ips", "i-1", ".."},
       .status = 1,
       .out = underAccount("Listing floatingips of instance i-1") + dotRefusal("network_interface_id", "..")},

      {.name = "instance-network-interface-floating-ip shows one address",
       .args = {"instance-network-interface-floating-ip", "i-1", "nic-1", "169.1.1.1"},
       .answers = {{"GET", kFips + "/169.1.1.1", Reply{200, kInterfaceIP}}},
       .requests = {{"GET", kFips + "/169.1.1.1"}},
       .out = underAccount("Getting floatingip 169.1.1.1 of instance i-1") + kInterfaceIPDetail},
      {.name = "instance-network-interface-floating-ip with two arguments",
       .args = {"instance-network-interface-floating-ip", "i-1", "nic-1"},
       .status = 1,
       .out = "FAILED\ninstance id, nic id and address are required\n\n"},
      {.name = "instance-network-interface-floating-ip answered with the API error document",
       .args = {"instance-network-interface-floating-ip", "i-1", "nic-1", "169.1.1.9"},
       .answers = {{"GET", kFips + "/169.1.1.9", Reply{404, kNotFoundDocument}}},
       .requests = {{"GET", kFips + "/169.1.1.9"}},
       .status = 2,
       .out = underAccount("Getting floatingip 169.1.1.9 of instance i-1") + kNotFoundTable},

      {.name = "instance-network-interface-floating-ip-add puts without a body",
       .args = {"instance-network-interface-floating-ip-add", "i-1", "nic-1", "169.1.1.1"},
       .answers = {{"PUT", kFips + "/169.1.1.1", Reply{201, kInterfaceIP}}},
       .requests = {{"PUT", kFips + "/169.1.1.1", ""}},
       .out = underAccount("Creating floatingip 169.1.1.1 for instance i-1") + kInterfaceIPDetail},
      {.name = "instance-network-interface-floating-ip-add as JSON",
       .args = {"instance-network-interface-floating-ip-add", "i-1", "nic-1", "169.1.1.3", "--json"},
       .answers = {{"PUT", kFips + "/169.1.1.3", Reply{201, kFreeIP}}},
       .requests = {{"PUT", kFips + "/169.1.1.3", ""}},
       .out = "{\n"
              "    \"address\": \"169.1.1.3\",\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"f-3\",\n"
              "    \"name\": \"ip3\",\n"
              "    \"status\": \"pending\"\n"
              "}"},
      {.name = "instance-network-interface-floating-ip-add with four arguments",
       .args = {"instance-network-interface-floating-ip-add", "i-1", "nic-1", "169.1.1.1", "x"},
       .status = 1,
       .out = "FAILED\ninstance id, nic id and address are required\n\n"},

      {.name = "instance-network-interface-floating-ip-remove with f asks nothing",
       .args = {"instance-network-interface-floating-ip-remove", "i-1", "nic-1", "169.1.1.1", "-f"},
       .answers = {{"DELETE", kFips + "/169.1.1.1", Reply{204, ""}}},
       .requests = {{"DELETE", kFips + "/169.1.1.1"}},
       .out = underAccount("Deleting floatingip 169.1.1.1 from instance i-1") +
              "OK\nFloatingip 169.1.1.1 is deleted.\n"},
      {.name = "instance-network-interface-floating-ip-remove confirmed",
       .args = {"instance-network-interface-floating-ip-remove", "i-1", "nic-1", "169.1.1.1"},
       .answers = {{"DELETE", kFips + "/169.1.1.1", Reply{204, ""}}},
       .requests = {{"DELETE", kFips + "/169.1.1.1"}},
       .input = "y\n",
       .out = "This will delete floatingip 169.1.1.1 and cannot be undone. Continue?> y\n" +
              underAccount("Deleting floatingip 169.1.1.1 from instance i-1") +
              "OK\nFloatingip 169.1.1.1 is deleted.\n"},
      {.name = "instance-network-interface-floating-ip-remove declined",
       .args = {"instance-network-interface-floating-ip-remove", "i-1", "nic-1", "169.1.1.1"},
       .input = "\n",
       .out = "This will delete floatingip 169.1.1.1 and cannot be undone. Continue?> \nAborted.\n"},
      {.name = "instance-network-interface-floating-ip-remove with another answer",
       .args = {"instance-network-interface-floating-ip-remove", "i-1", "nic-1", "169.1.1.1"},
       .input = "sure\n",
       .status = 1,
       .out = "This will delete floatingip 169.1.1.1 and cannot be undone. Continue?> sure\n",
       .err = "input must be 'y', 'n', 'yes' or 'no'\n"},
      {.name = "instance-network-interface-floating-ip-remove answered with the API error document",
       .args = {"instance-network-interface-floating-ip-remove", "i-1", "nic-1", "169.1.1.9", "--force"},
       .answers = {{"DELETE", kFips + "/169.1.1.9", Reply{404, kNotFoundDocument}}},
       .requests = {{"DELETE", kFips + "/169.1.1.9"}},
       .status = 2,
       .out = underAccount("Deleting floatingip 169.1.1.9 from instance i-1") + kNotFoundTable},
      {.name = "instance-network-interface-floating-ip-remove of address .. is refused before any request",
       .args = {"instance-network-interface-floating-ip-remove", "i-1", "nic-1", "..", "-f"},
       .status = 1,
       .out = dotRefused("..")},
      {.name = "instance-network-interface-floating-ip-remove of an empty interface is refused before any request",
       .args = {"instance-network-interface-floating-ip-remove", "i-1", "", "169.1.1.9", "-f"},
       .answers = {{"DELETE", "/v1/instances/i-1/network_interfaces//floating_ips/169.1.1.9", Reply{204, ""}}},
       .status = 1,
       .out = kEmptyRefused},
      {.name = "instance-network-interface-floating-ip-remove with two arguments",
       .args = {"instance-network-interface-floating-ip-remove", "i-1", "nic-1", "-f"},
       .status = 1,
       .out = "FAILED\ninstance id, nic id and address are required\n\n"},
  });
}

}  // namespace
}  // namespace strato::test::compute
