// The checks the network commands make before the login is looked at: the
// option pairs of which exactly one must be given, and the commands that
// end before the token check. Run without a login, so a check that came
// after the token check would show its failure instead.
#include <gtest/gtest.h>

#include "tests/plugin/commands/network/records.h"
#include "tests/support/command_cases.h"

namespace strato::test::network {
namespace {

// A home whose host configuration holds an account but no login.
struct LoggedOutWorld : CommandWorld {
  // Writes an account and a resource group but no login, so any command that reaches the login
  // check fails there. The account name acme is what the ACL case's progress line shows, and the
  // user part of that line stays empty.
  LoggedOutWorld() {
    home.write(".nimbrel/config.json",
               R"({"Account":{"GUID":"acc-1","Name":"acme","Owner":""},)"
               R"("ResourceGroup":{"GUID":"rg-1","Name":"rg","State":"","Default":false,"QuotaID":""}})");
  }
};

// Builds the failure layout the commands print: FAILED, the message, then a blank line, so
// failed("x") gives "FAILED\nx\n\n".
std::string failed(const std::string& message) { return "FAILED\n" + message + "\n\n"; }

// Two messages per pair: the first when neither option counts as given, the second when both do.
// The names keep the same order whichever option came first on the command line, as the
// count-then-block case shows.
const std::string kZoneOrNicMissing = failed("One of these flags is required :zone, nic");
const std::string kZoneAndNic = failed("Only one of these flags can be used :zone, nic");
const std::string kBlockOrCountMissing = failed("One of these flags is required :ipv4_cidr_block, ipv4_address_count");
const std::string kBlockAndCount = failed("Only one of these flags can be used :ipv4_cidr_block, ipv4_address_count");

// The cases show what counts as given. An empty string leaves zone, nic or block unset, and a
// count of 0 leaves the count unset. A count of -8 counts as given, so a block with -8 is refused
// as both instead of being checked for range. Every case fails with status 1 without needing a
// login.
TEST(NetworkOptionChecks, ExactlyOneOfTwoOptions) {
  LoggedOutWorld world;
  world.check({
      {.name = "reserve with neither zone nor nic",
       .args = {"floating-ip-reserve", "ip"},
       .status = 1,
       .out = kZoneOrNicMissing},
      {.name = "reserve with empty zone and nic",
       .args = {"floating-ip-reserve", "ip", "--zone", "", "--nic", ""},
       .status = 1,
       .out = kZoneOrNicMissing},
      {.name = "reserve with zone and nic",
       .args = {"floating-ip-reserve", "ip", "--zone", "z-1", "--nic", "nic-1"},
       .status = 1,
       .out = kZoneAndNic},
      {.name = "subnet-create with neither block nor count",
       .args = {"subnet-create", "s", "v-1", "z-1"},
       .status = 1,
       .out = kBlockOrCountMissing},
      {.name = "subnet-create with a count of 0 and an empty block",
       .args = {"subnet-create", "s", "v-1", "z-1", "--ipv4_address_count", "0", "--ipv4_cidr_block", ""},
       .status = 1,
       .out = kBlockOrCountMissing},
      {.name = "subnet-create with block and count",
       .args = {"subnet-create", "s", "v-1", "z-1", "--ipv4_cidr_block", "10.0.0.0/24", "--ipv4_address_count", "8"},
       .status = 1,
       .out = kBlockAndCount},
      {.name = "subnet-create with block and a negative count",
       .args = {"subnet-create", "s", "v-1", "z-1", "--ipv4_cidr_block", "10.0.0.0/24", "--ipv4_address_count", "-8"},
       .status = 1,
       .out = kBlockAndCount},
  });
}

// Each case pins where a check sits relative to the login check. The argument count, the empty
// update and vpc-delete's prompt come first. subnet-delete reports the missing login with no
// prompt echoed, so its y answer is never read. The ACL set command prints its progress line, with
// an empty user, before failing on the login.
TEST(NetworkOptionChecks, WithoutALogin) {
  LoggedOutWorld world;
  world.check({
      {.name = "a wrong argument count fails first",
       .args = {"subnet", "a", "b"},
       .status = 1,
       .out = "FAILED\n"
              "subnet id is required\n"
              "\n"},
      {.name = "an empty update fails first",
       .args = {"floating-ip-update", "f-1"},
       .status = 1,
       .out = "FAILED\n"
              "Please pass atleast one of the flags\n"
              "\n"},
      {.name = "vpc-delete asks before the login is looked at",
       .args = {"vpc-delete", "v-1"},
       .input = "n\n",
       .out = "This will delete VPC v-1 and cannot be undone. Continue?> n\n"
              "Aborted.\n"},
      {.name = "subnet-delete looks at the login before asking",
       .args = {"subnet-delete", "s-1"},
       .input = "y\n",
       .status = 1,
       .out = "FAILED\n"
              "Please login first using 'nx login'\n"
              "\n"},
      {.name = "vpc-default-network-acl-set says its progress line before the login is looked at",
       .args = {"vpc-default-network-acl-set", "v-1", "acl-1"},
       .status = 1,
       .out = "Setting default network acl acl-1 of VPC v-1 under account acme as user ...\n"
              "FAILED\n"
              "Please login first using 'nx login'\n"
              "\n"},
      {.name = "the detach commands refuse whatever the arguments",
       .args = {"subnet-pubic-gateway-detach", "a", "b", "c"},
       .status = 1,
       .out = failed("Service does not support this function yet.")},
  });
}

}  // namespace
}  // namespace strato::test::network
