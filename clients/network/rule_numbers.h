#pragma once
// The four numbers of a network ACL or security group rule (ICMP type and
// code, minimum and maximum port) as request members. The commands pass -1
// for a number that is not given.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/error.h"

namespace strato::clients::network {

struct RuleNumbers {
  std::optional<std::int64_t> type;
  std::optional<std::int64_t> code;
  std::optional<std::int64_t> portMin;
  std::optional<std::int64_t> portMax;

  // Into a rule body with the members Type, Code, PortMin and PortMax.
  template <class Body>
  void applyTo(Body& b) const {
    b.Type = type;
    b.Code = code;
    b.PortMin = portMin;
    b.PortMax = portMax;
  }
};

// The number when it is 0 or more.
inline std::optional<std::int64_t> given(std::int64_t n) {
  return n >= 0 ? std::optional<std::int64_t>(n) : std::nullopt;
}

// A new rule's numbers by its protocol, compared exactly: "icmp" keeps the
// type and code, "tcp" and "udp" the ports (a minimum port only above 0),
// "all" none; any other protocol is refused with "Unknown protocol <p>".
std::pair<RuleNumbers, Error> newRuleNumbers(const std::string& protocol, std::int64_t icmpType,
                                             std::int64_t icmpCode, std::int64_t portMin, std::int64_t portMax);

// A changed rule's numbers: each that is 0 or more, whatever the protocol.
RuleNumbers changedRuleNumbers(std::int64_t icmpType, std::int64_t icmpCode, std::int64_t portMin,
                               std::int64_t portMax);

}  // namespace strato::clients::network
