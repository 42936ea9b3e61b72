// The VPC commands, end to end: the built executable against the loopback
// API with a real home.
#include <gtest/gtest.h>

#include "tests/plugin/commands/network/records.h"
#include "tests/plugin/commands/in_process.h"
#include "tests/support/command_cases.h"

namespace strato::test::network {
namespace {

// A VPC with every member the tables show: is_default true prints as "yes", the tags join as
// "a,b", and STRATO_LONG_AGO is a string literal spliced between the raw strings, so created_at
// prints as "a long while ago". Its default_network_acl shows up in none of the expected tables,
// so the VPC table leaves that member out. The get, create and update cases all answer with this
// record, so their output prints the answer's values rather than the ones sent: the rename to web2
// still prints "web".
const std::string kVpc =
    R"({"id":"v-1","name":"web","is_default":true,"created_at":")" STRATO_LONG_AGO
    R"(","status":"available","tags":["a","b"],"default_network_acl":{"id":"acl-1","name":"acl"}})";
// A VPC without is_default, created_at and tags. The absent members print as "no" and "-", yet
// Created still reads "a long while ago" and the --json cases write created_at as the zero
// date-time, so a missing stamp renders like an old one. Its JSON holds four members in key order,
// and the --json cases expect exactly those four.
const std::string kBareVpc = R"({"id":"v-2","name":"db","status":"pending"})";
// A network ACL as the default-ACL command returns it. The resource group prints as name(id),
// "rg(rg-1)". Its widest label, "Resource Group", is 14 characters, so the blank first row of its
// detail table is 14 + 3 + 3 = 20 spaces. In the VPC tables the widest label is "Default", which
// gives 7 + 6 = 13.
const std::string kAcl = R"({"id":"acl-2","name":"strict","created_at":")" STRATO_LONG_AGO
                         R"(","resource_group":{"id":"rg-1","name":"rg"},"tags":["x"]})";

// Each case runs one command line and is judged on its exit status, its output and the requests
// the API saw. The status is 0 when the answer arrives and 1 when the arguments are refused before
// any request: a missing or extra id, "..", or an empty id. It is 2 whenever the answer counts as
// an error. That includes a 202 and a 500 HTML page that carry no error document; their raw body
// then stands as the message, with the status code as its reason.
TEST(VpcCommands, EveryCommand) {
  // The account and user in every progress line come from this world's home. A missing or extra id
  // fails with FAILED alone, before the progress line. An id of ".." or "" is refused only after
  // "Getting VPC …" is printed, so the count of ids is checked first and the id's value after the
  // line.
  CommandWorld world;
  // The canned answers name a method and a path without a query, while the expected requests spell
  // the whole target. Every list asks for limit=50, and filters follow in key order: limit, then
  // tag, wherever --tag stands on the line. Request bodies and --json output also list members in
  // key order, as in {"default_network_acl":…,"is_default":true,"name":"web"}. The empty-id cases
  // hold an answer for the collection path but expect no request at all.
  world.check({
      {.name = "vpcs lists the first page",
       .args = {"vpcs"},
       .answers = {{"GET", "/v1/vpcs", Reply{200, R"({"vpcs":[)" + kVpc + "," + kBareVpc + "]}"}}},
       .requests = {{"GET", "/v1/vpcs?limit=50"}},
       .out = "Listing VPCs under account acme as user ann@example.com...\n"
              "ID    Name   Default   Created            Status      Tags   \n"
              "v-1   web    yes       a long while ago   available   a,b   \n"
              "v-2   db     no        a long while ago   pending     -   \n"},
      {.name = "vpcs filters by tag and ignores positional arguments",
       .args = {"vpcs", "extra", "--tag", "prod"},
       .answers = {{"GET", "/v1/vpcs", Reply{200, R"({"vpcs":[]})"}}},
       .requests = {{"GET", "/v1/vpcs?limit=50&tag=prod"}},
       .out = "Listing VPCs under account acme as user ann@example.com...\n"
              "ID   Name   Default   Created   Status   Tags   \n"},
      {.name = "vpcs --json of a page without its list is null",
       .args = {"vpcs", "--json"},
       .answers = {{"GET", "/v1/vpcs", Reply{200, R"({"limit":50})"}}},
       .requests = {{"GET", "/v1/vpcs?limit=50"}},
       .out = "null"},
      {.name = "vpcs --json of an empty list is an empty array",
       .args = {"vpcs", "--json"},
       .answers = {{"GET", "/v1/vpcs", Reply{200, R"({"vpcs":[]})"}}},
       .requests = {{"GET", "/v1/vpcs?limit=50"}},
       .out = "[]"},
      {.name = "vpcs --json writes the items only",
       .args = {"vpcs", "--json"},
       .answers = {{"GET", "/v1/vpcs", Reply{200, R"({"vpcs":[)" + kBareVpc + R"(],"limit":50,"total_count":1})"}}},
       .requests = {{"GET", "/v1/vpcs?limit=50"}},
       .out = "[\n"
              "    {\n"
              "        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "        \"id\": \"v-2\",\n"
              "        \"name\": \"db\",\n"
              "        \"status\": \"pending\"\n"
              "    }\n"
              "]"},
      {.name = "vpc shows one VPC",
       .args = {"vpc", "v-1"},
       .answers = {{"GET", "/v1/vpcs/v-1", Reply{200, kVpc}}},
       .requests = {{"GET", "/v1/vpcs/v-1"}},
       .out = "Getting VPC v-1 under account acme as user ann@example.com...\n"
              "             \n"
              "ID        v-1   \n"
              "Name      web   \n"
              "Default   yes   \n"
              "Created   a long while ago   \n"
              "Status    available   \n"
              "Tags      a,b   \n"},
      {.name = "vpc of a bare VPC",
       .args = {"vpc", "v-2"},
       .answers = {{"GET", "/v1/vpcs/v-2", Reply{200, kBareVpc}}},
       .requests = {{"GET", "/v1/vpcs/v-2"}},
       .out = "Getting VPC v-2 under account acme as user ann@example.com...\n"
              "             \n"
              "ID        v-2   \n"
              "Name      db   \n"
              "Default   no   \n"
              "Created   a long while ago   \n"
              "Status    pending   \n"
              "Tags      -   \n"},
      {.name = "vpc --json",
       .args = {"vpc", "v-2", "--json"},
       .answers = {{"GET", "/v1/vpcs/v-2", Reply{200, kBareVpc}}},
       .requests = {{"GET", "/v1/vpcs/v-2"}},
       .out = "{\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"v-2\",\n"
              "    \"name\": \"db\",\n"
              "    \"status\": \"pending\"\n"
              "}"},
      {.name = "vpc without an id",
       .args = {"vpc"},
       .status = 1,
       .out = "FAILED\n"
              "vpc id is required\n"
              "\n"},
      {.name = "vpc with two ids",
       .args = {"vpc", "a", "b"},
       .status = 1,
       .out = "FAILED\n"
              "vpc id is required\n"
              "\n"},
      {.name = "vpc answered with the API error document",
       .args = {"vpc", "v-9"},
       .answers = {{"GET", "/v1/vpcs/v-9", Reply{404, kNotFoundDocument}}},
       .requests = {{"GET", "/v1/vpcs/v-9"}},
       .status = 2,
       .out = underAccount("Getting VPC v-9") + kNotFoundTable},
      // Answers that carry no reason still show their status.
      {.name = "vpc answered with an undeclared status and a VPC",
       .args = {"vpc", "v-1"},
       .answers = {{"GET", "/v1/vpcs/v-1", Reply{202, R"({"id":"v-1"})"}}},
       .requests = {{"GET", "/v1/vpcs/v-1"}},
       .status = 2,
       .out = underAccount("Getting VPC v-1") +
              apiError({{R"({"id":"v-1"})", "unexpected_return_value", "", "202", "http_code"}}, "")},
      {.name = "vpc answered with an HTML page",
       .args = {"vpc", "v-1"},
       .answers = {{"GET", "/v1/vpcs/v-1", Reply{500, "<h1>Internal Server Error</h1>", "text/html"}}},
       .requests = {{"GET", "/v1/vpcs/v-1"}},
       .status = 2,
       .out = underAccount("Getting VPC v-1") +
              apiError({{"<h1>Internal Server Error</h1>", "unexpected_return_value", "", "500", "http_code"}}, "")},
      {.name = "vpc-delete answered with an error document that holds no item",
       .args = {"vpc-delete", "v-1", "-f"},
       .answers = {{"DELETE", "/v1/vpcs/v-1", Reply{409, R"({"errors":[],"trace":"t-7"})"}}},
       .requests = {{"DELETE", "/v1/vpcs/v-1"}},
       .status = 2,
       .out = underAccount("Deleting VPC v-1") +
              apiError({{R"({"errors":[],"trace":"t-7"})", "unexpected_return_value", "", "409", "http_code"}}, "t-7")},
      {.name = "vpc .. is refused before any request",
       .args = {"vpc", ".."},
       .status = 1,
       .out = underAccount("Getting VPC ..") + dotRefusal("id", "..")},
      {.name = "vpc with an empty id does not ask for the collection",
       .args = {"vpc", ""},
       .answers = {{"GET", "/v1/vpcs/", Reply{200, kVpc}}},
       .status = 1,
       .out = underAccount("Getting VPC ") + dotRefusal("id", "")},
      {.name = "vpc-create sends the name alone",
       .args = {"vpc-create", "web"},
       .answers = {{"POST", "/v1/vpcs", Reply{201, kVpc}}},
       .requests = {{"POST", "/v1/vpcs", R"({"name":"web"})"}},
       .out = "Creating VPC web in resource group rg under account acme as user ann@example.com...\n"
              "             \n"
              "ID        v-1   \n"
              "Name      web   \n"
              "Default   yes   \n"
              "Created   a long while ago   \n"
              "Status    available   \n"
              "Tags      a,b   \n"},
      {.name = "vpc-create as the default with a default ACL",
       .args = {"vpc-create", "web", "--default", "--default-network-acl", "acl-1", "--json"},
       .answers = {{"POST", "/v1/vpcs", Reply{201, kBareVpc}}},
       .requests = {{"POST", "/v1/vpcs", R"({"default_network_acl":{"id":"acl-1"},"is_default":true,"name":"web"})"}},
       .out = "{\n"
              "    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n"
              "    \"id\": \"v-2\",\n"
              "    \"name\": \"db\",\n"
              "    \"status\": \"pending\"\n"
              "}"},
      {.name = "vpc-create without a name",
       .args = {"vpc-create"},
       .status = 1,
       .out = "FAILED\n"
              "vpc name is required\n"
              "\n"},
      {.name = "vpc-delete with f asks nothing",
       .args = {"vpc-delete", "v-1", "-f"},
       .answers = {{"DELETE", "/v1/vpcs/v-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/vpcs/v-1"}},
       .out = "Deleting VPC v-1 under account acme as user ann@example.com...\n"
              "OK\n"
              "VPC v-1 is deleted.\n"},
      {.name = "vpc-delete confirmed",
       .args = {"vpc-delete", "v-1"},
       .answers = {{"DELETE", "/v1/vpcs/v-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/vpcs/v-1"}},
       .input = "y\n",
       .out = "This will delete VPC v-1 and cannot be undone. Continue?> y\n"
              "Deleting VPC v-1 under account acme as user ann@example.com...\n"
              "OK\n"
              "VPC v-1 is deleted.\n"},
      {.name = "vpc-delete declined",
       .args = {"vpc-delete", "v-1"},
       .input = "n\n",
       .out = "This will delete VPC v-1 and cannot be undone. Continue?> n\n"
              "Aborted.\n"},
      {.name = "vpc-delete answered with the API error document",
       .args = {"vpc-delete", "v-9", "--force"},
       .answers = {{"DELETE", "/v1/vpcs/v-9", Reply{404, kNotFoundDocument}}},
       .requests = {{"DELETE", "/v1/vpcs/v-9"}},
       .status = 2,
       .out = underAccount("Deleting VPC v-9") + kNotFoundTable},
      {.name = "vpc-delete with an empty id deletes nothing",
       .args = {"vpc-delete", "", "-f"},
       .answers = {{"DELETE", "/v1/vpcs/", Reply{204, ""}}},
       .status = 1,
       .out = kEmptyRefused},
      {.name = "vpc-delete with an empty id refuses before its question",
       .args = {"vpc-delete", ""},
       .input = "y\n",
       .status = 1,
       .out = kEmptyRefused},
      {.name = "vpc-delete without an id",
       .args = {"vpc-delete", "-f"},
       .status = 1,
       .out = "FAILED\n"
              "vpc id is required\n"
              "\n"},
      {.name = "vpc-update renames",
       .args = {"vpc-update", "v-1", "--name", "web2"},
       .answers = {{"PATCH", "/v1/vpcs/v-1", Reply{200, kVpc}}},
       .requests = {{"PATCH", "/v1/vpcs/v-1", R"({"name":"web2"})"}},
       .out = "Updating VPC v-1 under account acme as user ann@example.com...\n"
              "             \n"
              "ID        v-1   \n"
              "Name      web   \n"
              "Default   yes   \n"
              "Created   a long while ago   \n"
              "Status    available   \n"
              "Tags      a,b   \n"},
      {.name = "vpc-update without a name",
       .args = {"vpc-update", "v-1"},
       .status = 1,
       .out = "FAILED\n"
              "vpc name is required\n"
              "\n"},
      {.name = "vpc-default-network-acl-set prints the ACL",
       .args = {"vpc-default-network-acl-set", "v-1", "acl-2"},
       .answers = {{"PUT", "/v1/vpcs/v-1/default_network_acl", Reply{201, kAcl}}},
       .requests = {{"PUT", "/v1/vpcs/v-1/default_network_acl", R"({"id":"acl-2"})"}},
       .out = "Setting default network acl acl-2 of VPC v-1 under account acme as user ann@example.com...\n"
              "                    \n"
              "ID               acl-2   \n"
              "Name             strict   \n"
              "Created          a long while ago   \n"
              "Resource Group   rg(rg-1)   \n"
              "Tags             x   \n"},
      {.name = "vpc-default-network-acl-set --json",
       .args = {"vpc-default-network-acl-set", "v-1", "acl-2", "--json"},
       .answers = {{"PUT", "/v1/vpcs/v-1/default_network_acl", Reply{201, kAcl}}},
       .requests = {{"PUT", "/v1/vpcs/v-1/default_network_acl", R"({"id":"acl-2"})"}},
       .out = "{\n"
              "    \"created_at\": \"1980-01-02T03:04:05.000Z\",\n"
              "    \"id\": \"acl-2\",\n"
              "    \"name\": \"strict\",\n"
              "    \"resource_group\": {\n"
              "        \"id\": \"rg-1\",\n"
              "        \"name\": \"rg\"\n"
              "    },\n"
              "    \"tags\": [\n"
              "        \"x\"\n"
              "    ]\n"
              "}"},
      {.name = "vpc-default-network-acl-set with one id",
       .args = {"vpc-default-network-acl-set", "v-1"},
       .status = 1,
       .out = "FAILED\n"
              "VPC id and ACL ID are required\n"
              "\n"},
  });
}

// The address-prefix actions: rows of the action table that no catalogue
// entry declares, run through the action table in process.
TEST(VpcAddressPrefixActions, ThroughTheActionTable) {
  // The world serves here only as the loopback API and home; the commands run inside the test
  // process, not as the executable.
  CommandWorld world;
  // Built from the world, which is declared first so that it exists when this object is
  // constructed and is destroyed after it.
  plugin::commands::InProcessCommands commands(world);
  // The listing case expects its progress line and nothing more: the prefix in the answer never
  // reaches the output. Its request carries no limit, unlike the VPC list. A 404 still exits 2
  // with the error table. The last four rows give only a name and arguments, and state no answer,
  // request, status or output.
  commands.check({
      {.name = "vpc-address-prefixes says its line, sends no page size and prints no table",
       .args = {"vpc-address-prefixes", "v-1"},
       .answers = {{"GET", "/v1/vpcs/v-1/address_prefixes",
                    Reply{200, R"({"address_prefixes":[{"id":"p-1","cidr":"10.0.0.0/24"}]})"}}},
       .requests = {{"GET", "/v1/vpcs/v-1/address_prefixes"}},
       .out = underAccount("Listing address prefixes of VPC v-1")},
      {.name = "vpc-address-prefixes reports an API error document with status 2",
       .args = {"vpc-address-prefixes", "v-1"},
       .answers = {{"GET", "/v1/vpcs/v-1/address_prefixes", Reply{404, kNotFoundDocument}}},
       .requests = {{"GET", "/v1/vpcs/v-1/address_prefixes"}},
       .status = 2,
       .out = underAccount("Listing address prefixes of VPC v-1") + kNotFoundTable},
      {.name = "vpc-address-prefixes without an id",
       .args = {"vpc-address-prefixes"},
       .status = 1,
       .out = failed("VPC id is required")},
      {.name = "vpc-address-prefix does nothing", .args = {"vpc-address-prefix", "v-1", "p-1"}},
      {.name = "vpc-address-prefix-create does nothing", .args = {"vpc-address-prefix-create", "v-1"}},
      {.name = "vpc-address-prefix-update does nothing", .args = {"vpc-address-prefix-update", "v-1", "p-1"}},
      {.name = "vpc-address-prefix-delete does nothing", .args = {"vpc-address-prefix-delete", "v-1", "p-1"}},
  });
}

}  // namespace
}  // namespace strato::test::network
