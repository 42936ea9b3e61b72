// Which of a rule's four numbers become request members.
#include <gtest/gtest.h>

#include "clients/network/rule_numbers.h"

namespace strato::clients::network {
namespace {

using N = std::optional<std::int64_t>;

// Each row gives all four numbers, with -1 for a number not given, and the members that survive
// depend on the protocol: tcp and udp keep only ports, icmp keeps only type and code, and all
// keeps nothing. For ports, a minimum of 0 is dropped but a maximum of 0 is kept.
TEST(NewRuleNumbers, FollowTheProtocol) {
  struct Case {
    std::string name, protocol;
    std::int64_t type, code, min, max;
    N wantType, wantCode, wantMin, wantMax;
  };
  const Case cases[] = {
      {"tcp both ports", "tcp", -1, -1, 22, 22, {}, {}, 22, 22},
      {"tcp: a minimum of 0 is not sent, a maximum of 0 is", "tcp", -1, -1, 0, 0, {}, {}, {}, 0},
      {"udp without ports", "udp", -1, -1, -1, -1, {}, {}, {}, {}},
      {"tcp drops the ICMP numbers", "tcp", 8, 0, 80, 443, {}, {}, 80, 443},
      {"icmp type and code, 0 included", "icmp", 8, 0, -1, -1, 8, 0, {}, {}},
      {"icmp drops the ports", "icmp", -1, -1, 22, 23, {}, {}, {}, {}},
      {"all sends nothing", "all", 8, 0, 22, 23, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    // newRuleNumbers returns the numbers together with an error, and every row here expects the
    // error to be null.
    auto [n, err] = newRuleNumbers(c.protocol, c.type, c.code, c.min, c.max);
    EXPECT_EQ(err, nullptr) << c.name;
    EXPECT_EQ(n.type, c.wantType) << c.name;
    EXPECT_EQ(n.code, c.wantCode) << c.name;
    EXPECT_EQ(n.portMin, c.wantMin) << c.name;
    EXPECT_EQ(n.portMax, c.wantMax) << c.name;
  }
}

// Protocol names match exactly, so "TCP" and the empty name are refused; the message ends with the
// name as given, which leaves a trailing space for the empty one.
TEST(NewRuleNumbers, RefuseAnyOtherProtocolExactly) {
  for (auto [protocol, text] : {std::pair{"TCP", "Unknown protocol TCP"}, std::pair{"", "Unknown protocol "},
                                std::pair{"gre", "Unknown protocol gre"}}) {
    auto [n, err] = newRuleNumbers(protocol, 1, 1, 1, 1);
    ASSERT_NE(err, nullptr) << protocol;
    EXPECT_EQ(err->message(), text);
  }
}

// changedRuleNumbers takes no protocol: each number of 0 or more is kept and each -1 is dropped,
// so 8 and 0 survive here.
TEST(ChangedRuleNumbers, EachThatIsZeroOrMore) {
  RuleNumbers n = changedRuleNumbers(8, -1, 0, -1);
  EXPECT_EQ(n.type, N(8));
  EXPECT_EQ(n.code, N());
  EXPECT_EQ(n.portMin, N(0));
  EXPECT_EQ(n.portMax, N());
}

}  // namespace
}  // namespace strato::clients::network
