/*
 * Builds the list and detail tables of network interfaces for any interface record type that has
 * the fields read here, with the subnet shown under a heading the caller picks. The list goes
 * through printList with one cell set, one row per record. The detail is built row by row in a
 * two-column table whose headings are translated only when not empty. Explicit instantiations for
 * the instance and server interface records let the templates be defined in this file, and
 * PrintInterfaces and PrintInterface fix the heading to the subnet-CIDR message.
 */
#include "plugin/commands/network/interface_printers.h"

#include <string>

#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::network {

namespace msg = i18n::msg;
using utils::HumanizeDateTime;
using utils::HumanizeID;
using utils::HumanizeTags;
using utils::Itoa;

namespace {

// "{...}" for a non-empty collection, else "-".
template <class List>
std::string some(const List& list) {
  // Only whether entries exist is shown, not a count or the entries. The detail table lists
  // secondary addresses and security groups in full, but not floating IPs.
  return list.empty() ? "-" : "{...}";
}

// The list's cells, with the subnet under the heading `subnetHeading`.
template <class Nic>
Cells<Nic> interfaceCells(std::string_view subnetHeading) {
  // Built anew on each call because the subnet heading varies with the caller. The order of the
  // entries gives the column order.
  return {
      {msg::kHeadingID, [](const Nic& n) { return n.ID; }},
      {msg::kHeadingName, [](const Nic& n) { return n.Name; }},
      {msg::kHeadingType, [](const Nic& n) { return n.Type; }},
      {subnetHeading, [](const Nic& n) { return HumanizeID(n.Subnet, true); }},
      {msg::kHeadingPrimaryAddress,
       [](const Nic& n) {
         if (n.PrimaryIPV6Address.empty()) return n.PrimaryIPV4Address;
         return n.PrimaryIPV4Address + " " + n.PrimaryIPV6Address;
       }},
      {msg::kHeadingSpeed, [](const Nic& n) { return Itoa(n.PortSpeed); }},
      {msg::kHeadingSecAddr, [](const Nic& n) { return some(n.SecondaryAddresses); }},
      {msg::kHeadingSecGrps, [](const Nic& n) { return some(n.SecurityGroups); }},
      {msg::kHeadingFloatIPs, [](const Nic& n) { return some(n.FloatingIps); }},
      {msg::kHeadingCreated, [](const Nic& n) { return HumanizeDateTime(n.CreatedAt); }},
      {msg::kHeadingStatus, [](const Nic& n) { return n.Status; }},
      {msg::kHeadingResourceGroup, [](const Nic& n) { return HumanizeID(n.ResourceGroup, true); }},
  };
}

}  // namespace

template <class Nic>
void printInterfaceList(const Call& in, const std::vector<std::optional<Nic>>& interfaces,
                        std::string_view subnetHeading) {
  printList<Nic>(in.ui, interfaceCells<Nic>(subnetHeading), interfaces);
}

template <class Nic>
void printInterfaceDetail(const Call& in, const Nic& n, std::string_view subnetHeading) {
  // Two columns with translated empty headers. Each row supplies its own heading in the first
  // column.
  auto table = in.ui.Table({i18n::T(""), i18n::T("")});
  auto row = [&](std::string_view heading, std::string value) {
    // An empty heading stays an empty cell instead of going through translation, which keeps
    // continuation rows unlabeled.
    table->Add({heading.empty() ? std::string() : i18n::T(heading), std::move(value)});
  };
  row(msg::kHeadingID, n.ID);
  row(msg::kHeadingName, n.Name);
  row(msg::kHeadingType, n.Type);
  row(subnetHeading, HumanizeID(n.Subnet, false));
  row(msg::kHeadingSpeed, Itoa(n.PortSpeed));
  row(msg::kHeadingPrimaryV4, n.PrimaryIPV4Address);
  // The IPv6 row appears only when there is an address, while the IPv4 row always appears, even
  // when empty.
  if (!n.PrimaryIPV6Address.empty()) row(msg::kHeadingPrimaryV6, n.PrimaryIPV6Address);
  // Further addresses and groups continue under an empty label.
  for (std::size_t i = 0; i < n.SecondaryAddresses.size(); ++i) {
    // Only the first entry carries the heading. For example, addresses a, b and c give rows
    // (kHeadingSecAddr, a), ("", b) and ("", c). An empty list gives no rows.
    row(i == 0 ? msg::kHeadingSecAddr : std::string_view(), n.SecondaryAddresses[i]);
  }
  for (std::size_t i = 0; i < n.SecurityGroups.size(); ++i) {
    // Same labeling as the addresses, with each group passed through HumanizeID(…, false).
    row(i == 0 ? msg::kHeadingSecGrps : std::string_view(), HumanizeID(n.SecurityGroups[i], false));
  }
  row(msg::kHeadingStatus, n.Status);
  row(msg::kHeadingCreated, HumanizeDateTime(n.CreatedAt));
  row(msg::kHeadingResourceGroup, HumanizeID(n.ResourceGroup, false));
  row(msg::kHeadingTags, HumanizeTags(n.Tags));
  table->Print();
}

// The templates are defined only in this file, so these two record types are the ones usable from
// other files.
template void printInterfaceList(const Call&, const std::vector<std::optional<models::InstanceNetworkInterface>>&,
                                 std::string_view);
template void printInterfaceList(const Call&, const std::vector<std::optional<models::ServerNetworkInterface>>&,
                                 std::string_view);
template void printInterfaceDetail(const Call&, const models::InstanceNetworkInterface&, std::string_view);
template void printInterfaceDetail(const Call&, const models::ServerNetworkInterface&, std::string_view);

// The instance interface list, with the subnet under the subnet-CIDR heading.
void PrintInterfaces(const Call& in, const InterfaceList& interfaces) {
  printInterfaceList(in, interfaces, msg::kHeadingSubnetCIDR);
}

void PrintInterface(const Call& in, const models::InstanceNetworkInterface& n) {
  printInterfaceDetail(in, n, msg::kHeadingSubnetCIDR);
}

}  // namespace strato::plugin::commands::network
