// The table of the network interface shape, and of the instance and server interfaces.
#include "api/models/instance_network_interface.h"

namespace strato::api::models {

// Self names the current instantiation so the member pointers below stay short; each RecordName
// gets its own static table.
template <FixedName RecordName>
auto InstanceNetworkInterfaceOf<RecordName>::schema() -> const Schema<InstanceNetworkInterfaceOf>& {
  using Self = InstanceNetworkInterfaceOf;
  // The two primary address keys and the secondary addresses are unchecked. Status is available,
  // failed or pending, and type is primary or secondary. Floating IPs and security groups are
  // reference lists named after the record, for example ServerNetworkInterfaceFloatingIps.
  static const Schema<Self> s(RecordName.view(),
                              {
                                  {"created_at", &Self::CreatedAt},
                                  {"crn", &Self::Crn},
                                  {"floating_ips", &Self::FloatingIps},
                                  {"href", &Self::Href, urlPattern},
                                  {"id", &Self::ID, uuid},
                                  {"name", &Self::Name, namePattern},
                                  {"port_speed", &Self::PortSpeed},
                                  {"primary_ipv4_address", &Self::PrimaryIPV4Address},
                                  {"primary_ipv6_address", &Self::PrimaryIPV6Address},
                                  {"resource_group", &Self::ResourceGroup, nested},
                                  {"secondary_addresses", &Self::SecondaryAddresses},
                                  {"security_groups", &Self::SecurityGroups},
                                  {"status", &Self::Status, oneOf(R"(["available","failed","pending"])")},
                                  {"subnet", &Self::Subnet, nested},
                                  {"tags", &Self::Tags},
                                  {"type", &Self::Type, oneOf(R"(["primary","secondary"])")},
                              });
  // The table is built on the first call, and later calls get this same object.
  return s;
}

// The records made from these shapes.
STRATO_RECORD_TABLE(InstanceNetworkInterfaceOf<"InstanceNetworkInterface">)
STRATO_RECORD_TABLE(InstanceNetworkInterfaceOf<"ServerNetworkInterface">)

}  // namespace strato::api::models
