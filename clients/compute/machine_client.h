#pragma once
// The service client of a machine family: instances, or the servers of the
// older generation. Both families have the same calls on operations of the
// same shapes under other names; a family is a table of its operations
// (`Ops`), and this one client serves both:
//
//   struct InstanceOperations {
//     STRATO_MACHINE_OPERATIONS(Instances, Instance)
//     // The item list of the machines' page.
//     static models::GetInstancesOKBodyInstances pageItems(models::GetInstancesOKBody&& page);
//   };
//   using InstanceClient = MachineClient<InstanceOperations>;
//
// Each method makes one request through the compute area client of the
// command's session and hands back the decoded record, the item list of the
// first page, or nothing; failures come back converted by ToError. The
// methods are defined in machine_client_impl.h and instantiated once per
// family, in the family's source file.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::compute {

namespace machine {

// The record type a member pointer names.
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using type = T;
};

// The payload of an operation's success record.
template <class Op>
using PayloadOf = typename Op::Success::PayloadType;

// The item list a list envelope holds under `member`.
template <auto member>
using ItemsOf = typename MemberOf<std::remove_cv_t<decltype(member)>>::type;

// The request body of an operation.
template <class Op>
using BodyOf = typename decltype(std::declval<typename Op::Params>().Body)::value_type;

}  // namespace machine

// The operation table of a machine family, from the names the API gives its
// operations: Get<Plural>, Get<Plural><Singular>IDActions, Get<Singular>Profiles
// and so on, with the machine in the path value <Singular>ID.
#define STRATO_MACHINE_OPERATIONS(Plural, Singular)                                                               \
  static constexpr auto parent = &::strato::api::client::Singular##IDPath::Singular##ID;                         \
                                                                                                                  \
  using List = ::strato::api::client::compute::Get##Plural##Op;                                                   \
  using Get = ::strato::api::client::compute::Get##Plural##IDOp;                                                  \
  using Create = ::strato::api::client::compute::Post##Plural##Op;                                                \
  using Update = ::strato::api::client::compute::Patch##Plural##IDOp;                                             \
  using Delete = ::strato::api::client::compute::Delete##Plural##IDOp;                                            \
                                                                                                                  \
  using CreateAction = ::strato::api::client::compute::Post##Plural##Singular##IDActionsOp;                       \
  using ListActions = ::strato::api::client::compute::Get##Plural##Singular##IDActionsOp;                         \
  using GetAction = ::strato::api::client::compute::Get##Plural##Singular##IDActionsIDOp;                         \
  using DeleteAction = ::strato::api::client::compute::Delete##Plural##Singular##IDActionsIDOp;                   \
  static constexpr auto actions = &::strato::api::models::Get##Plural##Singular##IDActionsOKBody::Actions;        \
                                                                                                                  \
  using ListProfiles = ::strato::api::client::compute::Get##Singular##ProfilesOp;                                 \
  using GetProfile = ::strato::api::client::compute::Get##Singular##ProfilesNameOp;                               \
  static constexpr auto profiles = &::strato::api::models::Get##Singular##ProfilesOKBody::Profiles;               \
                                                                                                                  \
  using ListInterfaces = ::strato::api::client::compute::Get##Plural##Singular##IDNetworkInterfacesOp;            \
  using GetInterface = ::strato::api::client::compute::Get##Plural##Singular##IDNetworkInterfacesIDOp;            \
  using AddInterface = ::strato::api::client::compute::Post##Plural##Singular##IDNetworkInterfacesOp;             \
  using UpdateInterface = ::strato::api::client::compute::Patch##Plural##Singular##IDNetworkInterfacesIDOp;       \
  using DeleteInterface = ::strato::api::client::compute::Delete##Plural##Singular##IDNetworkInterfacesIDOp;      \
  static constexpr auto interfaces =                                                                              \
      &::strato::api::models::Get##Plural##Singular##IDNetworkInterfacesOKBody::NetworkInterfaces;                \
                                                                                                                  \
  using ListInterfaceFloatingIPs =                                                                                \
      ::strato::api::client::compute::Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsOp;  \
  using GetInterfaceFloatingIP = ::strato::api::client::compute::                                                 \
      Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp;                           \
  using AddInterfaceFloatingIP = ::strato::api::client::compute::                                                 \
      Put##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp;                           \
  using RemoveInterfaceFloatingIP = ::strato::api::client::compute::                                              \
      Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp;                        \
  static constexpr auto floatingIPs = &::strato::api::models::                                                    \
      Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody::FloatingIps;                 \
                                                                                                                  \
  using ListVolAttachments = ::strato::api::client::compute::Get##Plural##Singular##IDVolumeAttachmentsOp;        \
  using GetVolAttachment = ::strato::api::client::compute::Get##Plural##Singular##IDVolumeAttachmentsIDOp;        \
  using AttachVolume = ::strato::api::client::compute::Post##Plural##Singular##IDVolumeAttachmentsOp;             \
  using UpdateVolAttachment = ::strato::api::client::compute::Patch##Plural##Singular##IDVolumeAttachmentsIDOp;   \
  using DeleteVolAttachment = ::strato::api::client::compute::Delete##Plural##Singular##IDVolumeAttachmentsIDOp;  \
  static constexpr auto attachments =                                                                             \
      &::strato::api::models::Get##Plural##Singular##IDVolumeAttachmentsOKBody::VolumeAttachments;

template <class Ops>
struct MachineClient {
  using Record = machine::PayloadOf<typename Ops::Get>;
  using Records = decltype(Ops::pageItems(std::declval<machine::PayloadOf<typename Ops::List>&&>()));
  using NewRecord = machine::BodyOf<typename Ops::Create>;
  using Action = machine::PayloadOf<typename Ops::GetAction>;
  using Actions = machine::ItemsOf<Ops::actions>;
  using Profile = machine::PayloadOf<typename Ops::GetProfile>;
  using Profiles = machine::ItemsOf<Ops::profiles>;
  using Interface = machine::PayloadOf<typename Ops::GetInterface>;
  using Interfaces = machine::ItemsOf<Ops::interfaces>;
  using FloatingIP = machine::PayloadOf<typename Ops::GetInterfaceFloatingIP>;
  using FloatingIPs = machine::ItemsOf<Ops::floatingIPs>;
  using Attachment = machine::PayloadOf<typename Ops::GetVolAttachment>;
  using Attachments = machine::ItemsOf<Ops::attachments>;

  std::shared_ptr<session::Session> session;

  // Machines
  // The first page (50), with each filter sent only when not empty.
  std::pair<Records, Error> ListWithFilter(const std::string& tag, const std::string& zone, const std::string& vpc,
                                           const std::string& subnet, const std::string& resourceGroup) const;
  std::pair<Records, Error> List() const;
  std::pair<Record, Error> Get(const std::string& id) const;
  // Sends the command's body unchanged.
  std::pair<Record, Error> Create(const NewRecord& body) const;
  std::pair<Record, Error> CreateEasy(const std::string& name) const;
  // `name` and `profile` {name} each only when not empty.
  std::pair<Record, Error> Update(const std::string& id, const std::string& name, const std::string& profile) const;
  Error Delete(const std::string& id) const;

  // Actions
  std::pair<Action, Error> CreateAction(const std::string& machineID, const std::string& type) const;
  std::pair<Actions, Error> ListActions(const std::string& machineID) const;
  std::pair<Action, Error> GetAction(const std::string& machineID, const std::string& id) const;
  Error DeleteAction(const std::string& machineID, const std::string& id) const;

  // Profiles
  std::pair<Profiles, Error> ListProfiles() const;
  std::pair<Profile, Error> GetProfile(const std::string& name) const;

  // Network interfaces (not paged)
  std::pair<Interfaces, Error> ListInterfacesWithFilter(const std::string& machineID,
                                                        const std::string& resourceGroupID,
                                                        const std::string& tag) const;
  std::pair<Interfaces, Error> ListInterfaces(const std::string& machineID) const;
  std::pair<Interface, Error> GetInterface(const std::string& machineID, const std::string& interfaceID) const;
  // `subnet` {id} always; every other member only when not empty (the port
  // speed when not 0).
  std::pair<Interface, Error> AddInterface(const std::string& machineID, const std::string& name,
                                           const std::string& subnetID, std::int64_t portSpeed,
                                           const std::string& primaryIPV4Address,
                                           const std::string& primaryIPV6Address,
                                           const std::vector<std::string>& secondaryAddresses,
                                           const std::vector<std::string>& securityGroupIDs,
                                           const std::string& resourceGroupID,
                                           const std::vector<std::string>& tags) const;
  Error DeleteInterface(const std::string& machineID, const std::string& interfaceID) const;
  std::pair<Interface, Error> UpdateInterface(const std::string& machineID, const std::string& interfaceID,
                                              const std::string& name, std::int64_t portSpeed) const;

  // Floating IPs of a network interface, named by their address
  std::pair<FloatingIPs, Error> ListInterfaceFloatingIPs(const std::string& machineID,
                                                         const std::string& interfaceID) const;
  std::pair<FloatingIP, Error> GetInterfaceFloatingIP(const std::string& machineID, const std::string& interfaceID,
                                                      const std::string& address) const;
  std::pair<FloatingIP, Error> AddInterfaceFloatingIP(const std::string& machineID, const std::string& interfaceID,
                                                      const std::string& address) const;
  Error RemoveInterfaceFloatingIP(const std::string& machineID, const std::string& interfaceID,
                                  const std::string& address) const;

  // Volume attachments (not paged)
  std::pair<Attachments, Error> ListVolAttachmentsWithFilter(const std::string& machineID,
                                                             const std::string& resourceGroupID,
                                                             const std::string& tag) const;
  std::pair<Attachments, Error> ListVolAttachments(const std::string& machineID) const;
  std::pair<Attachment, Error> GetVolAttachment(const std::string& machineID, const std::string& attachmentID) const;
  // `volume` {id} always; `name`, `resource_group` {id} and `tags` only when not empty.
  std::pair<Attachment, Error> AttachVolume(const std::string& machineID, const std::string& volumeID,
                                            const std::string& name, const std::string& resourceGroupID,
                                            const std::vector<std::string>& tags) const;
  Error DeleteVolAttachment(const std::string& machineID, const std::string& attachmentID) const;
  std::pair<Attachment, Error> UpdateVolAttachment(const std::string& machineID, const std::string& attachmentID,
                                                   const std::string& name) const;
};

}  // namespace strato::clients::compute
