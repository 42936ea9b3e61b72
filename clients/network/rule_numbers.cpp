/*
 * Turns the commands' numbers, where -1 means absent, into optional request members.
 */
#include "clients/network/rule_numbers.h"

namespace strato::clients::network {

std::pair<RuleNumbers, Error> newRuleNumbers(const std::string& protocol, std::int64_t icmpType,
                                             std::int64_t icmpCode, std::int64_t portMin, std::int64_t portMax) {
  RuleNumbers n;
  // "all" returns with every number absent, even when some were given.
  if (protocol == "all") return {n, nullptr};
  if (protocol == "icmp") {
    n.type = given(icmpType);
    n.code = given(icmpCode);
    return {n, nullptr};
  }
  if (protocol == "tcp" || protocol == "udp") {
    // Only the minimum port uses > 0, so a 0 is dropped there, while a maximum of 0 is kept by
    // given.
    if (portMin > 0) n.portMin = portMin;
    n.portMax = given(portMax);
    return {n, nullptr};
  }
  return {n, makeError("Unknown protocol " + protocol)};
}

RuleNumbers changedRuleNumbers(std::int64_t icmpType, std::int64_t icmpCode, std::int64_t portMin,
                               std::int64_t portMax) {
  return {given(icmpType), given(icmpCode), given(portMin), given(portMax)};
}

}  // namespace strato::clients::network
