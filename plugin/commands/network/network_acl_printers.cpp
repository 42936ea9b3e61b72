// The detail of a network ACL: its own rows. (The tables of its rules and
// subnets belong with the network ACL commands.)
#include "plugin/commands/network/network_acl_printers.h"

#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::network {

void printNetworkACL(const Call& in, const api::models::NetworkACL& acl) {
  namespace msg = i18n::msg;
  using api::models::NetworkACL;
  static const Cells<NetworkACL> cells{
      {msg::kHeadingID, [](const NetworkACL& a) { return a.ID; }},
      {msg::kHeadingName, [](const NetworkACL& a) { return a.Name; }},
      {msg::kHeadingCreated, [](const NetworkACL& a) { return utils::HumanizeDate(a.CreatedAt.format()); }},
      {msg::kHeadingResourceGroup, [](const NetworkACL& a) { return utils::HumanizeID(a.ResourceGroup, false); }},
      {msg::kHeadingTags, [](const NetworkACL& a) { return utils::HumanizeTags(a.Tags); }},
  };
  printDetail(in.ui, cells, acl);
}

}  // namespace strato::plugin::commands::network
