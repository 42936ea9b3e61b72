#pragma once
// Security group rules: a rule as the API returns it, and as it is sent to add
// or change a rule.

#include <cstdint>
#include <optional>
#include <string>

#include "api/models/engine.h"

namespace strato::api::models {

// The far end of a rule: an address, a CIDR block or another security group.
struct SecurityGroupRuleRemote : Model<SecurityGroupRuleRemote> {
  std::string Address;
  std::string CidrBlock;
  std::string Crn;
  std::string Href;
  std::string ID;
  std::string Name;

  static const Schema<SecurityGroupRuleRemote>& schema();
  bool operator==(const SecurityGroupRuleRemote&) const = default;
};

// A rule of a security group. The port range bounds TCP and UDP; type and
// code are the ICMP type and code.
struct SecurityGroupRule : Model<SecurityGroupRule> {
  std::optional<std::int64_t> Code;
  std::string Direction;
  std::string ID;
  std::string IPVersion;
  std::optional<std::int64_t> PortMax;
  std::optional<std::int64_t> PortMin;
  std::optional<std::string> Protocol;
  std::optional<SecurityGroupRuleRemote> Remote;
  std::optional<std::int64_t> Type;

  static const Schema<SecurityGroupRule>& schema();
  bool operator==(const SecurityGroupRule&) const = default;
};

// The far end of a rule in the form sent; it has no name.
struct SecurityGroupRuleTemplateRemote : Model<SecurityGroupRuleTemplateRemote> {
  std::string Address;
  std::string CidrBlock;
  std::string Crn;
  std::string Href;
  std::string ID;

  static const Schema<SecurityGroupRuleTemplateRemote>& schema();
  bool operator==(const SecurityGroupRuleTemplateRemote&) const = default;
};

// A rule in the form sent to add or change one.
struct SecurityGroupRuleTemplate : Model<SecurityGroupRuleTemplate> {
  std::optional<std::int64_t> Code;
  std::string Direction;
  std::string IPVersion;
  std::optional<std::int64_t> PortMax;
  std::optional<std::int64_t> PortMin;
  std::optional<std::string> Protocol;
  std::optional<SecurityGroupRuleTemplateRemote> Remote;
  std::optional<std::int64_t> Type;

  static const Schema<SecurityGroupRuleTemplate>& schema();
  bool operator==(const SecurityGroupRuleTemplate&) const = default;
};

}  // namespace strato::api::models
