// The floating IP commands, end to end: the built executable against the
// loopback API with a real home.
#include <gtest/gtest.h>

#include "tests/plugin/commands/network/records.h"
#include "tests/support/command_cases.h"

namespace strato::test::network {
namespace {

// Bound to a network interface.
const std::string kInterfaceIP =
    R"({"id":"f-1","address":"169.1.1.1","name":"ip1","target":{"id":"nic-1234567890","name":"eth0",)"
    R"("primary_ipv4_address":"10.0.0.5"},"zone":{"name":"z-1"},"resource_group":{"id":"rg-1234567890","name":"rg"},)"
    R"("status":"available","created_at":")" STRATO_LONG_AGO R"(","tags":["x"]})";
// Bound to a target without an IPv4 address (a gateway).
const std::string kGatewayIP =
    R"({"id":"f-2","address":"169.1.1.2","name":"ip2","target":{"id":"g-1","name":"gw"},"zone":{"name":"z-2"}})";
// Bound to nothing, in no zone.
const std::string kFreeIP = R"({"id":"f-3","address":"169.1.1.3","name":"ip3","status":"pending"})";

TEST(FloatingIPCommands, EveryCommand) {
  // The world's home gives the account line and the targeted resource group. reserve sends that
  // group's id, rg-1, and names it rg in its heading, without any -g option.
  CommandWorld world;
  // List filters follow limit=50 in key order (resource_group.id, tag, zone.name), and -g fills
  // the same key as --resource-group. The json output is the item array alone, leaving out absent
  // members except created_at, which prints as a zero time even when the answer has none. reserve
  // and update print the server's reply, not the values sent, so the ip1 request still shows ip3.
  // release without -f asks first, and "n" aborts with status 0 and no request. Missing positional
  // arguments fail with status 1 before the heading, and an API error exits with 2 after it.
  world.check({
      {.name = "floating-ips lists the first page",
       .args = {"floating-ips"},
       .answers = {{"GET", "/v1/floating_ips",
                    Reply{200, R"({"floating_ips":[)" + kInterfaceIP + "," + kGatewayIP + "," + kFreeIP + "]}"}}},
       .requests = {{"GET", "/v1/floating_ips?limit=50"}},
       .out = "Listing floating IPs under account acme as user ann@example.com...\n"
              "ID    Address     Name   Target             Target Type       Created            Status      Zone   "
              "Resource Group   Tags   \n"
              "f-1   169.1.1.1   ip1    eth0(nic-1234-.)   intf (10.0.0.5)   a long while ago   available   z-1    "
              "rg(rg-12345-.)   x   \n"
              "f-2   169.1.1.2   ip2    gw(g-1-.)          gw                a long while ago               z-2    -   "
              "             -   \n"
              "f-3   169.1.1.3   ip3    -                  -                 a long while ago   pending     -      -   "
              "             -   \n"},
      {.name = "floating-ips sends every filter given",
       .args = {"floating-ips", "--tag", "t", "--zone", "z-1", "--resource-group", "rg-9", "--json"},
       .answers = {{"GET", "/v1/floating_ips", Reply{200, R"({"floating_ips":[]})"}}},
       .requests = {{"GET", "/v1/floating_ips?limit=50&resource_group.id=rg-9&tag=t&zone.name=z-1"}},
       .out = "[]"},
      {.name = "floating-ips with g",
       .args = {"floating-ips", "-g", "rg-8", "--json"},
       .answers = {{"GET", "/v1/floating_ips", Reply{200, R"({"floating_ips":[)" + kFreeIP + "]}"}}},
       .requests = {{"GET", "/v1/floating_ips?limit=50&resource_group.id=rg-8"}},
       .out = "[\n"
              "    {\n"
              "        \"address\": \"169.1.1.3\",\n"
              "        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "        \"id\": \"f-3\",\n"
              "        \"name\": \"ip3\",\n"
              "        \"status\": \"pending\"\n"
              "    }\n"
              "]"},
      {.name = "floating-ip bound to an interface",
       .args = {"floating-ip", "f-1"},
       .answers = {{"GET", "/v1/floating_ips/f-1", Reply{200, kInterfaceIP}}},
       .requests = {{"GET", "/v1/floating_ips/f-1"}},
       .out = "Getting floating IP f-1 under account acme as user ann@example.com...\n"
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
              "Tags             x   \n"},
      {.name = "floating-ip bound to a gateway",
       .args = {"floating-ip", "f-2"},
       .answers = {{"GET", "/v1/floating_ips/f-2", Reply{200, kGatewayIP}}},
       .requests = {{"GET", "/v1/floating_ips/f-2"}},
       .out = "Getting floating IP f-2 under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               f-2   \n"
              "Address          169.1.1.2   \n"
              "Name             ip2   \n"
              "Target           gw(g-1-.)   \n"
              "Target Type      gw   \n"
              "Target IP        -   \n"
              "Created          a long while ago   \n"
              "Status              \n"
              "Zone             z-2   \n"
              "Resource Group   -   \n"
              "Tags             -   \n"},
      {.name = "floating-ip bound to nothing",
       .args = {"floating-ip", "f-3"},
       .answers = {{"GET", "/v1/floating_ips/f-3", Reply{200, kFreeIP}}},
       .requests = {{"GET", "/v1/floating_ips/f-3"}},
       .out = "Getting floating IP f-3 under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               f-3   \n"
              "Address          169.1.1.3   \n"
              "Name             ip3   \n"
              "Target           -   \n"
              "Target Type      -   \n"
              "Target IP           \n"
              "Created          a long while ago   \n"
              "Status           pending   \n"
              "Zone             -   \n"
              "Resource Group   -   \n"
              "Tags             -   \n"},
      {.name = "floating-ip without an id",
       .args = {"floating-ip"},
       .status = 1,
       .out = "FAILED\n"
              "floatingip id is required\n"
              "\n"},
      {.name = "floating-ip answered with the API error document",
       .args = {"floating-ip", "f-9"},
       .answers = {{"GET", "/v1/floating_ips/f-9", Reply{404, kNotFoundDocument}}},
       .requests = {{"GET", "/v1/floating_ips/f-9"}},
       .status = 2,
       .out = underAccount("Getting floating IP f-9") + kNotFoundTable},
      {.name = "floating-ip-reserve in a zone",
       .args = {"floating-ip-reserve", "ip3", "--zone", "z-1"},
       .answers = {{"POST", "/v1/floating_ips", Reply{201, kFreeIP}}},
       .requests = {{"POST", "/v1/floating_ips",
                     R"({"name":"ip3","resource_group":{"id":"rg-1"},"zone":{"name":"z-1"}})"}},
       .out = "Creating floating ip ip3 in resource group rg under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               f-3   \n"
              "Address          169.1.1.3   \n"
              "Name             ip3   \n"
              "Target           -   \n"
              "Target Type      -   \n"
              "Target IP           \n"
              "Created          a long while ago   \n"
              "Status           pending   \n"
              "Zone             -   \n"
              "Resource Group   -   \n"
              "Tags             -   \n"},
      {.name = "floating-ip-reserve on an interface",
       .args = {"floating-ip-reserve", "ip1", "--nic", "nic-1", "--json"},
       .answers = {{"POST", "/v1/floating_ips", Reply{201, kFreeIP}}},
       .requests = {{"POST", "/v1/floating_ips",
                     R"({"name":"ip1","resource_group":{"id":"rg-1"},"target":{"id":"nic-1"}})"}},
       .out = "{\n"
              "    \"address\": \"169.1.1.3\",\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"f-3\",\n"
              "    \"name\": \"ip3\",\n"
              "    \"status\": \"pending\"\n"
              "}"},
      {.name = "floating-ip-reserve without a name",
       .args = {"floating-ip-reserve", "--zone", "z-1"},
       .status = 1,
       .out = "FAILED\n"
              "floating ip name is required\n"
              "\n"},
      {.name = "floating-ip-release with f asks nothing",
       .args = {"floating-ip-release", "f-1", "-f"},
       .answers = {{"DELETE", "/v1/floating_ips/f-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/floating_ips/f-1"}},
       .out = "Deleting floating ip f-1 under account acme as user ann@example.com...\n"
              "OK\n"
              "Floating IP f-1 is deleted.\n"},
      {.name = "floating-ip-release declined",
       .args = {"floating-ip-release", "f-1"},
       .input = "n\n",
       .out = "This will delete Floating IP f-1 and cannot be undone. Continue?> n\n"
              "Aborted.\n"},
      {.name = "floating-ip-release answered with the API error document",
       .args = {"floating-ip-release", "f-9", "--force"},
       .answers = {{"DELETE", "/v1/floating_ips/f-9", Reply{404, kNotFoundDocument}}},
       .requests = {{"DELETE", "/v1/floating_ips/f-9"}},
       .status = 2,
       .out = underAccount("Deleting floating ip f-9") + kNotFoundTable},
      {.name = "floating-ip-release without an address",
       .args = {"floating-ip-release", "-f"},
       .status = 1,
       .out = "FAILED\n"
              "floatingip address is required\n"
              "\n"},
      {.name = "floating-ip-update renames",
       .args = {"floating-ip-update", "f-3", "--name", "ip4"},
       .answers = {{"PATCH", "/v1/floating_ips/f-3", Reply{200, kFreeIP}}},
       .requests = {{"PATCH", "/v1/floating_ips/f-3", R"({"name":"ip4"})"}},
       .out = "Updating floating ip f-3 under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               f-3   \n"
              "Address          169.1.1.3   \n"
              "Name             ip3   \n"
              "Target           -   \n"
              "Target Type      -   \n"
              "Target IP           \n"
              "Created          a long while ago   \n"
              "Status           pending   \n"
              "Zone             -   \n"
              "Resource Group   -   \n"
              "Tags             -   \n"},
      {.name = "floating-ip-update binds to an interface",
       .args = {"floating-ip-update", "f-3", "--nic", "nic-1", "--json"},
       .answers = {{"PATCH", "/v1/floating_ips/f-3", Reply{200, kFreeIP}}},
       .requests = {{"PATCH", "/v1/floating_ips/f-3", R"({"target":{"id":"nic-1"}})"}},
       .out = "{\n"
              "    \"address\": \"169.1.1.3\",\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"f-3\",\n"
              "    \"name\": \"ip3\",\n"
              "    \"status\": \"pending\"\n"
              "}"},
      {.name = "floating-ip-update without name or nic",
       .args = {"floating-ip-update", "f-3"},
       .status = 1,
       .out = "FAILED\n"
              "Please pass atleast one of the flags\n"
              "\n"},
  });
}

}  // namespace
}  // namespace strato::test::network
