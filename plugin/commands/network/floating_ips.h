#pragma once
// The floating IP commands (family "FloatingIPs") and the floating IP
// printers, which the instance interface commands use too.

#include <optional>
#include <span>

#include "api/models/floating_ip.h"
#include "plugin/commands/actions.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::network {

// floating-ips, floating-ip, floating-ip-reserve, floating-ip-release,
// floating-ip-update.
Family floatingIPsFamily();

struct FloatingIPs {
  // The list table: ID, Address, Name, Target, Target Type, Created, Status,
  // Zone, Resource Group, Tags.
  static void PrintList(const Call& in, std::span<const std::optional<api::models::FloatingIP>> ips);
  // The detail table, with the target's type and address in rows of their own.
  static void Print(const Call& in, const api::models::FloatingIP& ip);
};

}  // namespace strato::plugin::commands::network
