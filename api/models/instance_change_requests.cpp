// The tables of the instance change requests and of their server twins.
#include "api/models/instance_change_requests.h"

namespace strato::api::models {

// Each instantiation keeps its own table, named by its RecordName, so the instance and server
// update bodies share keys but report different names.
template <FixedName RecordName>
auto InstanceUpdateOf<RecordName>::schema() -> const Schema<InstanceUpdateOf>& {
  // Only name and profile are listed, and profile is a nested reference.
  static const Schema<InstanceUpdateOf> s(RecordName.view(), {
                                                                 {"name", &InstanceUpdateOf::Name, namePattern},
                                                                 {"profile", &InstanceUpdateOf::Profile, nested},
                                                             });
  return s;
}

// Template bodies defined here are visible only in this file, so any new record name needs its
// instantiation in this file.
template <FixedName RecordName>
auto ActionRequestOf<RecordName>::schema() -> const Schema<ActionRequestOf>& {
  // Type takes the same four values as an action record's type: start, stop, reboot or reset.
  static const Schema<ActionRequestOf> s(
      RecordName.view(), {{"type", &ActionRequestOf::Type, oneOf(R"(["start","stop","reboot","reset"])")}});
  return s;
}

template <FixedName RecordName>
auto NetworkInterfaceUpdateOf<RecordName>::schema() -> const Schema<NetworkInterfaceUpdateOf>& {
  // Port speed is an integer with no range check, and the name uses the shared name pattern.
  static const Schema<NetworkInterfaceUpdateOf> s(RecordName.view(),
                                                  {
                                                      {"name", &NetworkInterfaceUpdateOf::Name, namePattern},
                                                      {"port_speed", &NetworkInterfaceUpdateOf::PortSpeed},
                                                  });
  return s;
}

// The records made from these shapes.
STRATO_RECORD_TABLE(ActionRequestOf<"PostInstancesInstanceIDActionsParamsBody">)
STRATO_RECORD_TABLE(ActionRequestOf<"PostServersServerIDActionsParamsBody">)
STRATO_RECORD_TABLE(InstanceUpdateOf<"PatchInstancesIDParamsBody">)
STRATO_RECORD_TABLE(InstanceUpdateOf<"PatchServersIDParamsBody">)
STRATO_RECORD_TABLE(NetworkInterfaceUpdateOf<"PatchInstancesInstanceIDNetworkInterfacesIDParamsBody">)
STRATO_RECORD_TABLE(NetworkInterfaceUpdateOf<"PatchServersServerIDNetworkInterfacesIDParamsBody">)

}  // namespace strato::api::models
