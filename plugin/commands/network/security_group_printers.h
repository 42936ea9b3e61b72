#pragma once
// The tables of security groups and their rules.

#include <optional>
#include <string>
#include <vector>

#include "api/models/security_group.h"
#include "api/models/security_group_rule.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::network {

namespace models = ::strato::api::models;

using SecurityGroupRuleList = std::vector<std::optional<models::SecurityGroupRule>>;

// The detail of one group, then its rules and its member interfaces when it
// has any.
void printSecurityGroup(const Call& in, const models::SecurityGroup& group);
// One row per rule, in the order received.
void printSecurityGroupRules(const Call& in, const SecurityGroupRuleList& rules);
// The detail of one rule.
void printSecurityGroupRule(const Call& in, const models::SecurityGroupRule& rule);

// The remote cell: "-" without remote, else its address, else its CIDR
// block, else the group it names (short or long form).
std::string remoteCell(const std::optional<models::SecurityGroupRuleRemote>& remote, bool shortForm);

}  // namespace strato::plugin::commands::network
