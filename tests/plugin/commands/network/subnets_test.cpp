// The subnet commands, end to end: the built executable against the
// loopback API with a real home.
#include <gtest/gtest.h>

#include "tests/plugin/commands/network/records.h"
#include "tests/support/command_cases.h"

namespace strato::test::network {
namespace {

// Fills every field that the list and detail views read, so each column has a value. The list view
// joins both CIDR blocks with a space and shows addresses as available/total (251/256). It
// shortens linked ids, so "0123456789ab" becomes "01234567-." and "pgw-1" becomes "pgw-1-.", while
// the detail view prints acl(0123456789ab) in full. STRATO_LONG_AGO sits between adjacent
// literals, so it must expand to a string literal; its created time renders as "a long while ago".
const std::string kSubnet =
    R"({"id":"s-1","name":"front","ip_version":"ipv4","ipv4_cidr_block":"10.0.0.0/24","ipv6_cidr_block":"fd00::/64",)"
    R"("available_ipv4_address_count":251,"total_ipv4_address_count":256,"generation":"gt",)"
    R"("network_acl":{"id":"0123456789ab","name":"acl"},"public_gateway":{"id":"pgw-1","name":"gw"},)"
    R"("vpc":{"id":"v-1234567890","name":"web"},"resource_group":{"id":"rg-1","name":"rg"},"zone":{"name":"z-1"},)"
    R"("status":"available","created_at":")" STRATO_LONG_AGO R"(","tags":["t1","t2"]})";
// No zone, generation, links or tags; only an IPv4 block.
const std::string kBareSubnet = R"({"id":"s-2","name":"back","ipv4_cidr_block":"10.0.1.0/24"})";

// Argument errors expect exit status 1 and a FAILED message. A 404 carrying the API error document
// expects status 2 and the shared not-found table under the account header. A declined delete
// prompt prints "Aborted." and lists no request, while -f or --force skips the prompt. Both detach
// commands answer that the service does not support them. A bare subnet shows "-" for absent links
// and text, 0 for absent counts, and a blank for IPv* and Status.
TEST(SubnetCommands, EveryCommand) {
  CommandWorld world;
  // Each case gives the arguments, the canned answers keyed by method and path, the requests
  // expected, any typed input and exit status, and the exact output. Every list query starts with
  // limit=50 and then adds filters in alphabetical key order, and filters given as empty strings
  // are left out. JSON bodies are also sorted by key. On create, an empty name is dropped but an
  // empty VPC and zone still send {}, and a count of -8 goes through unchanged. In --json output,
  // the bare subnet gains created_at 0001-01-01T00:00:00.000Z.
  world.check({
      {.name = "subnets lists the first page",
       .args = {"subnets"},
       .answers = {{"GET", "/v1/subnets", Reply{200, R"({"subnets":[)" + kSubnet + "," + kBareSubnet + "]}"}}},
       .requests = {{"GET", "/v1/subnets?limit=50"}},
       .out = "Listing subnets under account acme as user ann@example.com...\n"
              "ID    Name    IPv*   Subnet CIDR             Addresses   Gen   ACL               Gateway       Created  "
              "          Status      VPC               Zone   Resource Group   Tags   \n"
              "s-1   front   ipv4   10.0.0.0/24 fd00::/64   251/256     gt    acl(01234567-.)   gw(pgw-1-.)   a long "
              "while ago   available   web(v-123456-.)   z-1    rg(rg-1-.)       t1,t2   \n"
              "s-2   back           10.0.1.0/24             0/0         -     -                 -             a long "
              "while ago               -                 -      -                -   \n"},
      {.name = "subnets sends every filter given",
       .args = {"subnets", "--tag", "t", "--zone", "z-1", "--vpc", "v-1", "--network-acl", "acl-1", "-g", "rg-9"},
       .answers = {{"GET", "/v1/subnets", Reply{200, R"({"subnets":[]})"}}},
       .requests =
           {{"GET", "/v1/subnets?limit=50&network_acl.id=acl-1&resource_group.id=rg-9&tag=t&vpc.id=v-1&zone.name=z-1"}},
       .out = "Listing subnets under account acme as user ann@example.com...\n"
              "ID   Name   IPv*   Subnet CIDR   Addresses   Gen   ACL   Gateway   Created   Status   VPC   Zone   "
              "Resource Group   Tags   \n"},
      {.name = "subnets --json with empty filters",
       .args = {"subnets", "--json", "--tag", "", "--resource-group", ""},
       .answers = {{"GET", "/v1/subnets", Reply{200, R"({"subnets":[)" + kBareSubnet + "]}"}}},
       .requests = {{"GET", "/v1/subnets?limit=50"}},
       .out = "[\n"
              "    {\n"
              "        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "        \"id\": \"s-2\",\n"
              "        \"ipv4_cidr_block\": \"10.0.1.0/24\",\n"
              "        \"name\": \"back\"\n"
              "    }\n"
              "]"},
      {.name = "subnet shows one subnet",
       .args = {"subnet", "s-1"},
       .answers = {{"GET", "/v1/subnets/s-1", Reply{200, kSubnet}}},
       .requests = {{"GET", "/v1/subnets/s-1"}},
       .out = "Getting Subnet s-1 under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               s-1   \n"
              "Name             front   \n"
              "IPv*             ipv4   \n"
              "IPv4 CIDR        10.0.0.0/24   \n"
              "IPv6 CIDR        fd00::/64   \n"
              "Addr available   251   \n"
              "Addr Total       256   \n"
              "Gen              gt   \n"
              "ACL              acl(0123456789ab)   \n"
              "Gateway          gw(pgw-1)   \n"
              "Created          a long while ago   \n"
              "Status           available   \n"
              "Zone             z-1   \n"
              "VPC              web(v-1234567890)   \n"
              "Resource Group   rg(rg-1)   \n"
              "Tags             t1,t2   \n"},
      {.name = "subnet of a bare subnet",
       .args = {"subnet", "s-2"},
       .answers = {{"GET", "/v1/subnets/s-2", Reply{200, kBareSubnet}}},
       .requests = {{"GET", "/v1/subnets/s-2"}},
       .out = "Getting Subnet s-2 under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               s-2   \n"
              "Name             back   \n"
              "IPv*                \n"
              "IPv4 CIDR        10.0.1.0/24   \n"
              "IPv6 CIDR        -   \n"
              "Addr available   0   \n"
              "Addr Total       0   \n"
              "Gen              -   \n"
              "ACL              -   \n"
              "Gateway          -   \n"
              "Created          a long while ago   \n"
              "Status              \n"
              "Zone             -   \n"
              "VPC              -   \n"
              "Resource Group   -   \n"
              "Tags             -   \n"},
      {.name = "subnet --json",
       .args = {"subnet", "s-2", "--json"},
       .answers = {{"GET", "/v1/subnets/s-2", Reply{200, kBareSubnet}}},
       .requests = {{"GET", "/v1/subnets/s-2"}},
       .out = "{\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"s-2\",\n"
              "    \"ipv4_cidr_block\": \"10.0.1.0/24\",\n"
              "    \"name\": \"back\"\n"
              "}"},
      {.name = "subnet without an id",
       .args = {"subnet"},
       .status = 1,
       .out = "FAILED\n"
              "subnet id is required\n"
              "\n"},
      {.name = "subnet answered with the API error document",
       .args = {"subnet", "s-9"},
       .answers = {{"GET", "/v1/subnets/s-9", Reply{404, kNotFoundDocument}}},
       .requests = {{"GET", "/v1/subnets/s-9"}},
       .status = 2,
       .out = underAccount("Getting Subnet s-9") + kNotFoundTable},
      {.name = "subnet . is refused before any request",
       .args = {"subnet", "."},
       .status = 1,
       .out = underAccount("Getting Subnet .") + dotRefusal("id", ".")},
      {.name = "subnet-create with a CIDR block",
       .args = {"subnet-create", "front", "v-1", "z-1", "--ipv4_cidr_block", "10.0.0.0/24"},
       .answers = {{"POST", "/v1/subnets", Reply{201, kSubnet}}},
       .requests =
           {{"POST", "/v1/subnets",
             R"({"ip_version":"ipv4","ipv4_cidr_block":"10.0.0.0/24","name":"front","resource_group":{"id":"rg-1"},"vpc":{"id":"v-1"},"zone":{"name":"z-1"}})"}},
       .out = "Creating Subnet front in resource group rg under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               s-1   \n"
              "Name             front   \n"
              "IPv*             ipv4   \n"
              "IPv4 CIDR        10.0.0.0/24   \n"
              "IPv6 CIDR        fd00::/64   \n"
              "Addr available   251   \n"
              "Addr Total       256   \n"
              "Gen              gt   \n"
              "ACL              acl(0123456789ab)   \n"
              "Gateway          gw(pgw-1)   \n"
              "Created          a long while ago   \n"
              "Status           available   \n"
              "Zone             z-1   \n"
              "VPC              web(v-1234567890)   \n"
              "Resource Group   rg(rg-1)   \n"
              "Tags             t1,t2   \n"},
      {.name = "subnet-create with a count and every option",
       .args = {"subnet-create", "front", "v-1", "z-1", "--ipv4_address_count", "256", "--network-acl", "acl-1",
                "--public-gateway", "g-1", "--generation", "gc", "--json"},
       .answers = {{"POST", "/v1/subnets", Reply{201, kBareSubnet}}},
       .requests =
           {{"POST", "/v1/subnets",
             R"({"generation":"gc","ip_version":"ipv4","name":"front","network_acl":{"id":"acl-1"},"public_gateway":{"id":"g-1"},"resource_group":{"id":"rg-1"},"total_ipv4_address_count":256,"vpc":{"id":"v-1"},"zone":{"name":"z-1"}})"}},
       .out = "{\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"s-2\",\n"
              "    \"ipv4_cidr_block\": \"10.0.1.0/24\",\n"
              "    \"name\": \"back\"\n"
              "}"},
      {.name = "subnet-create with an empty zone and VPC still names both",
       .args = {"subnet-create", "", "", "", "--ipv4_address_count", "-8", "--json"},
       .answers = {{"POST", "/v1/subnets", Reply{201, kBareSubnet}}},
       .requests =
           {{"POST", "/v1/subnets",
             R"({"ip_version":"ipv4","resource_group":{"id":"rg-1"},"total_ipv4_address_count":-8,"vpc":{},"zone":{}})"}},
       .out = "{\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"s-2\",\n"
              "    \"ipv4_cidr_block\": \"10.0.1.0/24\",\n"
              "    \"name\": \"back\"\n"
              "}"},
      {.name = "subnet-create with two arguments",
       .args = {"subnet-create", "front", "v-1", "--ipv4_address_count", "8"},
       .status = 1,
       .out = "FAILED\n"
              "Missing parameters, please check command help\n"
              "\n"},
      {.name = "subnet-delete with f asks nothing",
       .args = {"subnet-delete", "s-1", "-f"},
       .answers = {{"DELETE", "/v1/subnets/s-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/subnets/s-1"}},
       .out = "Deleting Subnet s-1 under account acme as user ann@example.com...\n"
              "OK\n"
              "Subnet s-1 is deleted.\n"},
      {.name = "subnet-delete declined",
       .args = {"subnet-delete", "s-1"},
       .input = "no\n",
       .out = "This will delete Subnet s-1 and cannot be undone. Continue?> no\n"
              "Aborted.\n"},
      {.name = "subnet-delete answered with the API error document",
       .args = {"subnet-delete", "s-9", "--force"},
       .answers = {{"DELETE", "/v1/subnets/s-9", Reply{404, kNotFoundDocument}}},
       .requests = {{"DELETE", "/v1/subnets/s-9"}},
       .status = 2,
       .out = underAccount("Deleting Subnet s-9") + kNotFoundTable},
      {.name = "subnet-update renames",
       .args = {"subnet-update", "s-2", "--name", "rear"},
       .answers = {{"PATCH", "/v1/subnets/s-2", Reply{200, kBareSubnet}}},
       .requests = {{"PATCH", "/v1/subnets/s-2", R"({"name":"rear"})"}},
       .out = "Updating Subnet s-2 under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               s-2   \n"
              "Name             back   \n"
              "IPv*                \n"
              "IPv4 CIDR        10.0.1.0/24   \n"
              "IPv6 CIDR        -   \n"
              "Addr available   0   \n"
              "Addr Total       0   \n"
              "Gen              -   \n"
              "ACL              -   \n"
              "Gateway          -   \n"
              "Created          a long while ago   \n"
              "Status              \n"
              "Zone             -   \n"
              "VPC              -   \n"
              "Resource Group   -   \n"
              "Tags             -   \n"},
      {.name = "subnet-update without a name",
       .args = {"subnet-update", "s-2"},
       .status = 1,
       .out = "FAILED\n"
              "Please pass atleast one of the flags\n"
              "\n"},
      {.name = "subnet-pubic-gateway-attach",
       .args = {"subnet-pubic-gateway-attach", "s-2", "g-1", "--json"},
       .answers = {{"PATCH", "/v1/subnets/s-2", Reply{200, kBareSubnet}}},
       .requests = {{"PATCH", "/v1/subnets/s-2", R"({"public_gateway":{"id":"g-1"}})"}},
       .out = "{\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"s-2\",\n"
              "    \"ipv4_cidr_block\": \"10.0.1.0/24\",\n"
              "    \"name\": \"back\"\n"
              "}"},
      {.name = "subnet-pubic-gateway-attach with one id",
       .args = {"subnet-pubic-gateway-attach", "s-2"},
       .status = 1,
       .out = "FAILED\n"
              "subnet id and public gateway id are required\n"
              "\n"},
      {.name = "subnet-network-acl-attach",
       .args = {"subnet-network-acl-attach", "s-2", "acl-1"},
       .answers = {{"PATCH", "/v1/subnets/s-2", Reply{200, kSubnet}}},
       .requests = {{"PATCH", "/v1/subnets/s-2", R"({"network_acl":{"id":"acl-1"}})"}},
       .out = "Attaching network acl acl-1 to subnet s-2 under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               s-1   \n"
              "Name             front   \n"
              "IPv*             ipv4   \n"
              "IPv4 CIDR        10.0.0.0/24   \n"
              "IPv6 CIDR        fd00::/64   \n"
              "Addr available   251   \n"
              "Addr Total       256   \n"
              "Gen              gt   \n"
              "ACL              acl(0123456789ab)   \n"
              "Gateway          gw(pgw-1)   \n"
              "Created          a long while ago   \n"
              "Status           available   \n"
              "Zone             z-1   \n"
              "VPC              web(v-1234567890)   \n"
              "Resource Group   rg(rg-1)   \n"
              "Tags             t1,t2   \n"},
      {.name = "subnet-network-acl-attach with three ids",
       .args = {"subnet-network-acl-attach", "s-2", "acl-1", "x"},
       .status = 1,
       .out = "FAILED\n"
              "subnet id and acl id are required\n"
              "\n"},
      {.name = "subnet-pubic-gateway-detach is not offered",
       .args = {"subnet-pubic-gateway-detach", "s-2"},
       .status = 1,
       .out = "FAILED\n"
              "Service does not support this function yet.\n"
              "\n"},
      {.name = "subnet-network-acl-detach is not offered",
       .args = {"subnet-network-acl-detach"},
       .status = 1,
       .out = "FAILED\n"
              "Service does not support this function yet.\n"
              "\n"},
  });
}

}  // namespace
}  // namespace strato::test::network
