// The public gateway commands, end to end: the built executable against the
// loopback API with a real home.
#include <gtest/gtest.h>

#include "tests/plugin/commands/network/records.h"
#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"

namespace strato::test::network {
namespace {

// A gateway with every part filled. Its VPC and floating IP ids are longer than eight characters,
// so the list cuts them (v-123456-.) while the detail shows them whole; even the short rg-1 gets
// -. appended in the list. STRATO_LONG_AGO makes the creation time read as a long while ago, and
// each part kBareGateway leaves out prints as -.
const std::string kGateway =
    R"({"id":"g-1","name":"gw","vpc":{"id":"v-1234567890","name":"web"},"zone":{"name":"z-1"},)"
    R"("floating_ip":{"id":"fip-1234567890","address":"169.1.2.3"},"status":"available",)"
    R"("created_at":")" STRATO_LONG_AGO R"(","resource_group":{"id":"rg-1","name":"rg"},"tags":["t"]})";
// No zone, VPC, floating IP, group or tags.
const std::string kBareGateway = R"({"id":"g-2","name":"bare","status":"pending"})";

// Each case lists the answers the loopback API gives, the exact requests the command must send and
// the whole expected output. Argument errors exit with status 1 before any request is made. An API
// error document exits with status 2 after the progress line, followed by the shared not-found
// table.
TEST(PublicGatewayCommands, EveryCommand) {
  // Unlike LoggedOutWorld, this world keeps its own configuration, under which the commands pass
  // the login check and name a user in their progress lines.
  CommandWorld world;
  // The list adds limit=50 and appends a tag filter after it. The JSON forms print the decoded
  // record, so the bare gateway gains a zero created_at it was never sent. Create sends name, vpc
  // and zone in alphabetical key order, adds floating_ip only with --floating-ip, and names the
  // resource group in its progress line without sending it. Update sends only the name but prints
  // the reply, so the output shows bare, not edge. Delete with -f skips the prompt and takes 204
  // as success, an empty answer declines, and .. is refused with no request.
  world.check({
      {.name = "public-gateways lists the first page",
       .args = {"public-gateways"},
       .answers = {{"GET", "/v1/public_gateways",
                    Reply{200, R"({"public_gateways":[)" + kGateway + "," + kBareGateway + "]}"}}},
       .requests = {{"GET", "/v1/public_gateways?limit=50"}},
       .out = "Listing public gateways under account acme as user ann@example.com...\n"
              "ID    Name   VPC               Zone   Floating IP             Created            Status      Resource "
              "Group   Tags   \n"
              "g-1   gw     web(v-123456-.)   z-1    169.1.2.3(fip-1234-.)   a long while ago   available   rg(rg-1-.) "
              "      t   \n"
              "g-2   bare   -                 -      -                       a long while ago   pending     -          "
              "      -   \n"},
      {.name = "public-gateways with a tag, as JSON",
       .args = {"public-gateways", "--tag", "t", "--json"},
       .answers = {{"GET", "/v1/public_gateways", Reply{200, R"({"public_gateways":[]})"}}},
       .requests = {{"GET", "/v1/public_gateways?limit=50&tag=t"}},
       .out = "[]"},
      {.name = "public-gateway shows one gateway",
       .args = {"public-gateway", "g-1"},
       .answers = {{"GET", "/v1/public_gateways/g-1", Reply{200, kGateway}}},
       .requests = {{"GET", "/v1/public_gateways/g-1"}},
       .out = "Getting public gateway g-1 under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               g-1   \n"
              "Name             gw   \n"
              "Floating IP      169.1.2.3(fip-1234567890)   \n"
              "Status           available   \n"
              "Created          a long while ago   \n"
              "Zone             z-1   \n"
              "VPC              web(v-1234567890)   \n"
              "Resource Group   rg(rg-1)   \n"
              "Tags             t   \n"},
      {.name = "public-gateway of a bare gateway",
       .args = {"public-gateway", "g-2"},
       .answers = {{"GET", "/v1/public_gateways/g-2", Reply{200, kBareGateway}}},
       .requests = {{"GET", "/v1/public_gateways/g-2"}},
       .out = "Getting public gateway g-2 under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               g-2   \n"
              "Name             bare   \n"
              "Floating IP      -   \n"
              "Status           pending   \n"
              "Created          a long while ago   \n"
              "Zone             -   \n"
              "VPC              -   \n"
              "Resource Group   -   \n"
              "Tags             -   \n"},
      {.name = "public-gateway --json",
       .args = {"public-gateway", "g-2", "--json"},
       .answers = {{"GET", "/v1/public_gateways/g-2", Reply{200, kBareGateway}}},
       .requests = {{"GET", "/v1/public_gateways/g-2"}},
       .out = "{\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"g-2\",\n"
              "    \"name\": \"bare\",\n"
              "    \"status\": \"pending\"\n"
              "}"},
      {.name = "public-gateway without an id",
       .args = {"public-gateway"},
       .status = 1,
       .out = "FAILED\n"
              "public gateway id is required\n"
              "\n"},
      {.name = "public-gateway answered with the API error document",
       .args = {"public-gateway", "g-9"},
       .answers = {{"GET", "/v1/public_gateways/g-9", Reply{404, kNotFoundDocument}}},
       .requests = {{"GET", "/v1/public_gateways/g-9"}},
       .status = 2,
       .out = underAccount("Getting public gateway g-9") + kNotFoundTable},
      {.name = "public-gateway-create without a floating IP",
       .args = {"public-gateway-create", "gw", "v-1", "z-1"},
       .answers = {{"POST", "/v1/public_gateways", Reply{201, kBareGateway}}},
       .requests = {{"POST", "/v1/public_gateways", R"({"name":"gw","vpc":{"id":"v-1"},"zone":{"name":"z-1"}})"}},
       .out = "Creating public gateway gw in resource group rg under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               g-2   \n"
              "Name             bare   \n"
              "Floating IP      -   \n"
              "Status           pending   \n"
              "Created          a long while ago   \n"
              "Zone             -   \n"
              "VPC              -   \n"
              "Resource Group   -   \n"
              "Tags             -   \n"},
      {.name = "public-gateway-create binding a floating IP",
       .args = {"public-gateway-create", "gw", "v-1", "z-1", "--floating-ip", "169.1.2.3"},
       .answers = {{"POST", "/v1/public_gateways", Reply{201, kGateway}}},
       .requests =
           {{"POST", "/v1/public_gateways",
             R"({"floating_ip":{"address":"169.1.2.3"},"name":"gw","vpc":{"id":"v-1"},"zone":{"name":"z-1"}})"}},
       .out = "Creating public gateway gw in resource group rg under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               g-1   \n"
              "Name             gw   \n"
              "Floating IP      169.1.2.3(fip-1234567890)   \n"
              "Status           available   \n"
              "Created          a long while ago   \n"
              "Zone             z-1   \n"
              "VPC              web(v-1234567890)   \n"
              "Resource Group   rg(rg-1)   \n"
              "Tags             t   \n"},
      {.name = "public-gateway-create with two arguments",
       .args = {"public-gateway-create", "gw", "v-1"},
       .status = 1,
       .out = "FAILED\n"
              "Missing parameters, please check help\n"
              "\n"},
      {.name = "public-gateway-delete with f asks nothing",
       .args = {"public-gateway-delete", "g-1", "-f"},
       .answers = {{"DELETE", "/v1/public_gateways/g-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/public_gateways/g-1"}},
       .out = "Deleting public gateway g-1 under account acme as user ann@example.com...\n"
              "OK\n"
              "PublicGateway g-1 is deleted.\n"},
      {.name = "public-gateway-delete declined",
       .args = {"public-gateway-delete", "g-1"},
       .input = "\n",
       .out = "This will delete public gateway g-1 and cannot be undone. Continue?> \n"
              "Aborted.\n"},
      {.name = "public-gateway-delete answered with the API error document",
       .args = {"public-gateway-delete", "g-9", "-f"},
       .answers = {{"DELETE", "/v1/public_gateways/g-9", Reply{404, kNotFoundDocument}}},
       .requests = {{"DELETE", "/v1/public_gateways/g-9"}},
       .status = 2,
       .out = underAccount("Deleting public gateway g-9") + kNotFoundTable},
      {.name = "public-gateway-delete .. is refused before any request",
       .args = {"public-gateway-delete", "..", "-f"},
       .status = 1,
       .out = dotRefused("..")},
      {.name = "public-gateway-update renames",
       .args = {"public-gateway-update", "g-2", "--name", "edge", "--json"},
       .answers = {{"PATCH", "/v1/public_gateways/g-2", Reply{200, kBareGateway}}},
       .requests = {{"PATCH", "/v1/public_gateways/g-2", R"({"name":"edge"})"}},
       .out = "{\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"g-2\",\n"
              "    \"name\": \"bare\",\n"
              "    \"status\": \"pending\"\n"
              "}"},
      {.name = "public-gateway-update without a name",
       .args = {"public-gateway-update", "g-2"},
       .status = 1,
       .out = "FAILED\n"
              "public gateway name is required\n"
              "\n"},
  });
}

}  // namespace
}  // namespace strato::test::network
