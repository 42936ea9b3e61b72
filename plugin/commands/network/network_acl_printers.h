#pragma once
// The tables of network ACLs and their rules. The VPC command that sets a
// VPC's default network ACL prints the ACL through printNetworkACL too.

#include <optional>
#include <vector>

#include "api/models/network_acl.h"
#include "api/models/network_acl_rule.h"
#include "plugin/commands/frame.h"
#include "plugin/commands/network/network_tables.h"

namespace strato::plugin::commands::network {

namespace models = ::strato::api::models;

using NetworkACLRuleList = std::vector<std::optional<models::NetworkACLRule>>;

// The detail of one ACL, then its rules (ingress and egress tables) and its
// subnets when it has any.
void printNetworkACL(const Call& in, const models::NetworkACL& acl);

// The rules in the order their `before` links give, as an "ingress" and an
// "egress" table.
void printNetworkACLRules(const Call& in, const NetworkACLRuleList& rules);

// The detail of one rule.
void printNetworkACLRule(const Call& in, const models::NetworkACLRule& rule);

// The rules in display order: taken as received, each one with a `before`
// link goes right after the rule it names when that one is already placed,
// every other one goes first; the result is then read from last to first.
NetworkACLRuleList orderNetworkACLRules(const NetworkACLRuleList& rules);

}  // namespace strato::plugin::commands::network
