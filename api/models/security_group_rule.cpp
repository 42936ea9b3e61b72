/*
 * Builds the field tables for security group rules in two forms: a rule as returned, which has an
 * id, and a rule template, which has none. Each form has its own remote sub-record. Every schema()
 * keeps its table in a function-local static, built once on first use and then shared by
 * reference. Both rule tables pass oneOf the same lists for direction, ip_version and protocol,
 * and mark remote as nested.
 */
#include "api/models/security_group_rule.h"

namespace strato::api::models {

// The remote of a returned rule has rows for an address, a cidr_block and a resource link. Only
// href, id and name get checks.
const Schema<SecurityGroupRuleRemote>& SecurityGroupRuleRemote::schema() {
  static const Schema<SecurityGroupRuleRemote> s("SecurityGroupRuleRemote",
                                                 {
                                                     {"address", &SecurityGroupRuleRemote::Address},
                                                     {"cidr_block", &SecurityGroupRuleRemote::CidrBlock},
                                                     {"crn", &SecurityGroupRuleRemote::Crn},
                                                     {"href", &SecurityGroupRuleRemote::Href, urlPattern},
                                                     {"id", &SecurityGroupRuleRemote::ID, uuid},
                                                     {"name", &SecurityGroupRuleRemote::Name, namePattern},
                                                 });
  return s;
}

// direction passes oneOf ingress or egress, ip_version ipv4 or ipv6, and protocol all, icmp, tcp
// or udp. code, port_max, port_min and type have no check.
const Schema<SecurityGroupRule>& SecurityGroupRule::schema() {
  static const Schema<SecurityGroupRule> s(
      "SecurityGroupRule", {
                               {"code", &SecurityGroupRule::Code},
                               {"direction", &SecurityGroupRule::Direction, oneOf(R"(["ingress","egress"])")},
                               {"id", &SecurityGroupRule::ID, uuid},
                               {"ip_version", &SecurityGroupRule::IPVersion, oneOf(R"(["ipv4","ipv6"])")},
                               {"port_max", &SecurityGroupRule::PortMax},
                               {"port_min", &SecurityGroupRule::PortMin},
                               {"protocol", &SecurityGroupRule::Protocol, oneOf(R"(["all","icmp","tcp","udp"])")},
                               {"remote", &SecurityGroupRule::Remote, nested},
                               {"type", &SecurityGroupRule::Type},
                           });
  return s;
}

// The template's remote has the same rows as the returned remote except name. A name given in a
// template's remote therefore has no row in this table.
const Schema<SecurityGroupRuleTemplateRemote>& SecurityGroupRuleTemplateRemote::schema() {
  static const Schema<SecurityGroupRuleTemplateRemote> s(
      "SecurityGroupRuleTemplateRemote", {
                                             {"address", &SecurityGroupRuleTemplateRemote::Address},
                                             {"cidr_block", &SecurityGroupRuleTemplateRemote::CidrBlock},
                                             {"crn", &SecurityGroupRuleTemplateRemote::Crn},
                                             {"href", &SecurityGroupRuleTemplateRemote::Href, urlPattern},
                                             {"id", &SecurityGroupRuleTemplateRemote::ID, uuid},
                                         });
  return s;
}

// This table has the same rows as the returned rule minus id. Each of the two rule tables passes
// its own copy of the allowed values to oneOf, so a change to one list must be made in both.
const Schema<SecurityGroupRuleTemplate>& SecurityGroupRuleTemplate::schema() {
  static const Schema<SecurityGroupRuleTemplate> s(
      "SecurityGroupRuleTemplate",
      {
          {"code", &SecurityGroupRuleTemplate::Code},
          {"direction", &SecurityGroupRuleTemplate::Direction, oneOf(R"(["ingress","egress"])")},
          {"ip_version", &SecurityGroupRuleTemplate::IPVersion, oneOf(R"(["ipv4","ipv6"])")},
          {"port_max", &SecurityGroupRuleTemplate::PortMax},
          {"port_min", &SecurityGroupRuleTemplate::PortMin},
          {"protocol", &SecurityGroupRuleTemplate::Protocol, oneOf(R"(["all","icmp","tcp","udp"])")},
          {"remote", &SecurityGroupRuleTemplate::Remote, nested},
          {"type", &SecurityGroupRuleTemplate::Type},
      });
  return s;
}

}  // namespace strato::api::models
