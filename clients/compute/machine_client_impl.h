/*
 * Defines MachineClient's methods for any family's operation table. Each method fills the
 * operation's parameter record: path values, query filters, and a body emplaced into its optional.
 * It then sends the record through the session's compute area and returns the result through
 * payload, items or done. The helpers in `machine` set the family's own machine path member
 * through `Ops::parent`, so one body of code serves instances and servers. Each plain list method
 * is its WithFilter form with empty filters.
 */
#pragma once
// The methods of MachineClient. Included only by the source file of each
// family, which instantiates the client once:
//
//   template struct MachineClient<InstanceOperations>;

#include <optional>

#include "api/client/compute/compute_client.h"
#include "api/client/vorta.h"
#include "clients/call.h"
#include "clients/compute/machine_client.h"
#include "session/session.h"

namespace strato::clients::compute {

namespace machine {

// Sends one operation of the compute area through the session.
template <class Op>
typename Op::Result send(const session::Session& s, const typename Op::Params& p) {
  // `Op` is a dependent type, so calling the member template needs the `template` keyword. The
  // session supplies both the compute area client and the authorization for every request.
  return s.Vorta->Compute.template submit<Op>(p, s.Auth());
}

// The parameter record of an operation on a part of one machine.
template <class Ops, class Op>
typename Op::Params partParams(const std::string& machineID) {
  // `Ops::parent` points at the family's <Singular>ID path member, so `p.*Ops::parent` writes
  // InstanceID or ServerID. It compiles only for parameter records that contain that path member.
  typename Op::Params p;
  p.*Ops::parent = machineID;
  return p;
}

// Sets the machine path first, then the part's own ID. For example, machine "i-1" with attachment
// "a-2" gives the machine path "i-1" and ID "a-2".
template <class Ops, class Op>
typename Op::Params partParams(const std::string& machineID, const std::string& id) {
  auto p = partParams<Ops, Op>(machineID);
  p.ID = id;
  return p;
}

// The floating IP `address` of the interface `interfaceID`.
template <class Ops, class Op>
typename Op::Params floatingIPParams(const std::string& machineID, const std::string& interfaceID,
                                     const std::string& address) {
  // Three path values name one floating IP: the machine, the interface, and the address itself,
  // which stands in place of an id.
  auto p = partParams<Ops, Op>(machineID);
  p.NetworkInterfaceID = interfaceID;
  p.Address = address;
  return p;
}

// The reference {id} of a request body, made only for a non-empty id.
template <class Ref>
std::optional<Ref> idReference(const std::string& id) {
  // An empty id leaves the optional member unset rather than sending {id: ""}. For example,
  // resource group "" gives nullopt, and "rg-1" gives a reference with ID "rg-1".
  if (id.empty()) return std::nullopt;
  Ref r;
  r.ID = id;
  return r;
}

// One {id} reference per id, in order.
template <class List>
List idReferences(const std::vector<std::string>& ids) {
  // Empty ids are not skipped here, unlike idReference: every string, duplicates included, becomes
  // one reference in the same order. An empty vector gives an empty list.
  List out;
  // Reserves once for the count of ids, so emplace_back never reallocates in the loop.
  out.reserve(ids.size());
  for (const auto& id : ids) {
    typename List::ElementRecord r;
    r.ID = id;
    out.emplace_back(std::move(r));
  }
  return out;
}

}  // namespace machine

// --- Machines ------------------------------------------------------------------

template <class Ops>
auto MachineClient<Ops>::ListWithFilter(const std::string& tag, const std::string& zone, const std::string& vpc,
                                        const std::string& subnet, const std::string& resourceGroup) const
    -> std::pair<Records, Error> {
  // Empty filters are not sent: the request writes only non-empty query values.
  typename Ops::List::Params p;
  // All five filters are assigned as given, including empty ones.
  p.Tag = tag;
  p.ZoneName = zone;
  p.VpcID = vpc;
  p.NetworkInterfacesSubnetID = subnet;
  p.ResourceGroupID = resourceGroup;
  // payload yields the decoded page and an error together.
  auto [page, err] = payload(machine::send<typename Ops::List>(*session, p));
  // On failure the page is discarded and an empty list comes back with the error.
  if (err) return {{}, err};
  // pageItems moves the family's item list out of the page and drops the rest of it, so only the
  // first page's items reach the caller.
  return {Ops::pageItems(std::move(page)), nullptr};
}

template <class Ops>
auto MachineClient<Ops>::List() const -> std::pair<Records, Error> {
  // All filters empty, so the request carries no filter.
  return ListWithFilter("", "", "", "", "");
}

template <class Ops>
auto MachineClient<Ops>::Get(const std::string& id) const -> std::pair<Record, Error> {
  typename Ops::Get::Params p;
  // The id goes into the path; no body is sent.
  p.ID = id;
  return payload(machine::send<typename Ops::Get>(*session, p));
}

template <class Ops>
auto MachineClient<Ops>::Create(const NewRecord& body) const -> std::pair<Record, Error> {
  typename Ops::Create::Params p;
  // Assigning the record engages the optional Body with a copy of the caller's body.
  p.Body = body;
  return payload(machine::send<typename Ops::Create>(*session, p));
}

template <class Ops>
auto MachineClient<Ops>::CreateEasy(const std::string& name) const -> std::pair<Record, Error> {
  // Only the name is set; every other member of the new record keeps its default value.
  NewRecord body;
  body.Name = name;
  return Create(body);
}

template <class Ops>
auto MachineClient<Ops>::Update(const std::string& id, const std::string& name, const std::string& profile) const
    -> std::pair<Record, Error> {
  typename Ops::Update::Params p;
  p.ID = id;
  // The body is always engaged, even when name and profile are both empty, and Name is assigned as
  // given.
  auto& body = p.Body.emplace();
  body.Name = name;
  // The profile reference is made only for a non-empty profile. For example, profile "bx2-2x8"
  // sets Profile to a record whose Name is "bx2-2x8".
  if (!profile.empty()) body.Profile.emplace().Name = profile;
  return payload(machine::send<typename Ops::Update>(*session, p));
}

template <class Ops>
Error MachineClient<Ops>::Delete(const std::string& id) const {
  typename Ops::Delete::Params p;
  p.ID = id;
  // done hands back only the error, since a delete returns no record.
  return done(machine::send<typename Ops::Delete>(*session, p));
}

// --- Actions -------------------------------------------------------------------

template <class Ops>
auto MachineClient<Ops>::CreateAction(const std::string& machineID, const std::string& type) const
    -> std::pair<Action, Error> {
  // The machine goes into the path and the action type into the body; the type is passed through
  // without any check.
  auto p = machine::partParams<Ops, typename Ops::CreateAction>(machineID);
  p.Body.emplace().Type = type;
  return payload(machine::send<typename Ops::CreateAction>(*session, p));
}

template <class Ops>
auto MachineClient<Ops>::ListActions(const std::string& machineID) const -> std::pair<Actions, Error> {
  // items picks the list that `Ops::actions` names out of the decoded body. Unlike the machine
  // list, there is no page step.
  return items(machine::send<typename Ops::ListActions>(
                   *session, machine::partParams<Ops, typename Ops::ListActions>(machineID)),
               Ops::actions);
}

// The action's ID is taken within the machine's path, so both ids are needed.
template <class Ops>
auto MachineClient<Ops>::GetAction(const std::string& machineID, const std::string& id) const
    -> std::pair<Action, Error> {
  return payload(machine::send<typename Ops::GetAction>(
      *session, machine::partParams<Ops, typename Ops::GetAction>(machineID, id)));
}

template <class Ops>
Error MachineClient<Ops>::DeleteAction(const std::string& machineID, const std::string& id) const {
  return done(machine::send<typename Ops::DeleteAction>(
      *session, machine::partParams<Ops, typename Ops::DeleteAction>(machineID, id)));
}

// --- Profiles ------------------------------------------------------------------

template <class Ops>
auto MachineClient<Ops>::ListProfiles() const -> std::pair<Profiles, Error> {
  // Default parameters: profiles belong to the family, not to one machine, so there are no path
  // values or filters.
  return items(machine::send<typename Ops::ListProfiles>(*session, {}), Ops::profiles);
}

template <class Ops>
auto MachineClient<Ops>::GetProfile(const std::string& name) const -> std::pair<Profile, Error> {
  typename Ops::GetProfile::Params p;
  // The profile is looked up by its name in the path, not by an id.
  p.Name = name;
  return payload(machine::send<typename Ops::GetProfile>(*session, p));
}

// --- Network interfaces --------------------------------------------------------

template <class Ops>
auto MachineClient<Ops>::ListInterfacesWithFilter(const std::string& machineID, const std::string& resourceGroupID,
                                                  const std::string& tag) const -> std::pair<Interfaces, Error> {
  // Filters are assigned as given; the machine is the path value.
  auto p = machine::partParams<Ops, typename Ops::ListInterfaces>(machineID);
  p.ResourceGroupID = resourceGroupID;
  p.Tag = tag;
  return items(machine::send<typename Ops::ListInterfaces>(*session, p), Ops::interfaces);
}

template <class Ops>
auto MachineClient<Ops>::ListInterfaces(const std::string& machineID) const -> std::pair<Interfaces, Error> {
  // No filter is sent.
  return ListInterfacesWithFilter(machineID, "", "");
}

template <class Ops>
auto MachineClient<Ops>::GetInterface(const std::string& machineID, const std::string& interfaceID) const
    -> std::pair<Interface, Error> {
  return payload(machine::send<typename Ops::GetInterface>(
      *session, machine::partParams<Ops, typename Ops::GetInterface>(machineID, interfaceID)));
}

template <class Ops>
auto MachineClient<Ops>::AddInterface(const std::string& machineID, const std::string& name,
                                      const std::string& subnetID, std::int64_t portSpeed,
                                      const std::string& primaryIPV4Address, const std::string& primaryIPV6Address,
                                      const std::vector<std::string>& secondaryAddresses,
                                      const std::vector<std::string>& securityGroupIDs,
                                      const std::string& resourceGroupID, const std::vector<std::string>& tags) const
    -> std::pair<Interface, Error> {
  using Body = machine::BodyOf<typename Ops::AddInterface>;
  // Unlike the ids, the machine path is set before the body is built.
  auto p = machine::partParams<Ops, typename Ops::AddInterface>(machineID);
  // Empty texts, a zero port speed and empty lists are left out of the JSON.
  auto& body = p.Body.emplace();
  body.Name = name;
  body.PortSpeed = portSpeed;
  body.PrimaryIPV4Address = primaryIPV4Address;
  body.PrimaryIPV6Address = primaryIPV6Address;
  body.SecondaryAddresses = secondaryAddresses;
  // One {id} reference per security group, in the caller's order.
  body.SecurityGroups = machine::idReferences<typename Body::SecurityGroupsType>(securityGroupIDs);
  // The subnet reference is always engaged, even when subnetID is empty.
  body.Subnet.emplace().ID = subnetID;
  // The resource group reference is set only for a non-empty id.
  body.ResourceGroup = machine::idReference<typename Body::ResourceGroupType>(resourceGroupID);
  body.Tags = tags;
  return payload(machine::send<typename Ops::AddInterface>(*session, p));
}

template <class Ops>
Error MachineClient<Ops>::DeleteInterface(const std::string& machineID, const std::string& interfaceID) const {
  return done(machine::send<typename Ops::DeleteInterface>(
      *session, machine::partParams<Ops, typename Ops::DeleteInterface>(machineID, interfaceID)));
}

template <class Ops>
auto MachineClient<Ops>::UpdateInterface(const std::string& machineID, const std::string& interfaceID,
                                         const std::string& name, std::int64_t portSpeed) const
    -> std::pair<Interface, Error> {
  // The interface is addressed by both the machine and its own ID.
  auto p = machine::partParams<Ops, typename Ops::UpdateInterface>(machineID, interfaceID);
  auto& body = p.Body.emplace();
  body.Name = name;
  // Name and port speed are both assigned as given, whether empty or 0.
  body.PortSpeed = portSpeed;
  return payload(machine::send<typename Ops::UpdateInterface>(*session, p));
}

// --- Floating IPs of a network interface ---------------------------------------

template <class Ops>
auto MachineClient<Ops>::ListInterfaceFloatingIPs(const std::string& machineID, const std::string& interfaceID) const
    -> std::pair<FloatingIPs, Error> {
  // The operation's "tag" filter is never sent.
  auto p = machine::partParams<Ops, typename Ops::ListInterfaceFloatingIPs>(machineID);
  // The interface ID is the second path value, after the machine.
  p.NetworkInterfaceID = interfaceID;
  return items(machine::send<typename Ops::ListInterfaceFloatingIPs>(*session, p), Ops::floatingIPs);
}

template <class Ops>
auto MachineClient<Ops>::GetInterfaceFloatingIP(const std::string& machineID, const std::string& interfaceID,
                                                const std::string& address) const -> std::pair<FloatingIP, Error> {
  using Op = typename Ops::GetInterfaceFloatingIP;
  // The address is a path value, not an id, and no body is sent.
  return payload(machine::send<Op>(*session, machine::floatingIPParams<Ops, Op>(machineID, interfaceID, address)));
}

template <class Ops>
auto MachineClient<Ops>::AddInterfaceFloatingIP(const std::string& machineID, const std::string& interfaceID,
                                                const std::string& address) const -> std::pair<FloatingIP, Error> {
  using Op = typename Ops::AddInterfaceFloatingIP;
  // Adds the address through a PUT on its own path; the request carries no body.
  return payload(machine::send<Op>(*session, machine::floatingIPParams<Ops, Op>(machineID, interfaceID, address)));
}

template <class Ops>
Error MachineClient<Ops>::RemoveInterfaceFloatingIP(const std::string& machineID, const std::string& interfaceID,
                                                    const std::string& address) const {
  using Op = typename Ops::RemoveInterfaceFloatingIP;
  // done returns only the error of the removal.
  return done(machine::send<Op>(*session, machine::floatingIPParams<Ops, Op>(machineID, interfaceID, address)));
}

// --- Volume attachments --------------------------------------------------------

template <class Ops>
auto MachineClient<Ops>::ListVolAttachmentsWithFilter(const std::string& machineID,
                                                      const std::string& resourceGroupID,
                                                      const std::string& tag) const -> std::pair<Attachments, Error> {
  auto p = machine::partParams<Ops, typename Ops::ListVolAttachments>(machineID);
  // Filters are assigned as given; the machine is the path value.
  p.ResourceGroupID = resourceGroupID;
  p.Tag = tag;
  return items(machine::send<typename Ops::ListVolAttachments>(*session, p), Ops::attachments);
}

template <class Ops>
auto MachineClient<Ops>::ListVolAttachments(const std::string& machineID) const -> std::pair<Attachments, Error> {
  // No filter is sent.
  return ListVolAttachmentsWithFilter(machineID, "", "");
}

template <class Ops>
auto MachineClient<Ops>::GetVolAttachment(const std::string& machineID, const std::string& attachmentID) const
    -> std::pair<Attachment, Error> {
  return payload(machine::send<typename Ops::GetVolAttachment>(
      *session, machine::partParams<Ops, typename Ops::GetVolAttachment>(machineID, attachmentID)));
}

template <class Ops>
auto MachineClient<Ops>::AttachVolume(const std::string& machineID, const std::string& volumeID,
                                      const std::string& name, const std::string& resourceGroupID,
                                      const std::vector<std::string>& tags) const -> std::pair<Attachment, Error> {
  using Body = machine::BodyOf<typename Ops::AttachVolume>;
  // The attachment's body names the volume, not the machine; the machine is only in the path.
  auto p = machine::partParams<Ops, typename Ops::AttachVolume>(machineID);
  auto& body = p.Body.emplace();
  body.Name = name;
  // The volume reference is always engaged, even for an empty volumeID.
  body.Volume.emplace().ID = volumeID;
  // The resource group reference is set only for a non-empty id.
  body.ResourceGroup = machine::idReference<typename Body::ResourceGroupType>(resourceGroupID);
  body.Tags = tags;
  return payload(machine::send<typename Ops::AttachVolume>(*session, p));
}

template <class Ops>
Error MachineClient<Ops>::DeleteVolAttachment(const std::string& machineID, const std::string& attachmentID) const {
  return done(machine::send<typename Ops::DeleteVolAttachment>(
      *session, machine::partParams<Ops, typename Ops::DeleteVolAttachment>(machineID, attachmentID)));
}

template <class Ops>
auto MachineClient<Ops>::UpdateVolAttachment(const std::string& machineID, const std::string& attachmentID,
                                             const std::string& name) const -> std::pair<Attachment, Error> {
  auto p = machine::partParams<Ops, typename Ops::UpdateVolAttachment>(machineID, attachmentID);
  // Only the name is sent in the body, and it is assigned even when empty.
  p.Body.emplace().Name = name;
  return payload(machine::send<typename Ops::UpdateVolAttachment>(*session, p));
}

}  // namespace strato::clients::compute
