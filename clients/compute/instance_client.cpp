#include "clients/compute/instance_client.h"

#include "api/client/compute/compute_client.h"
#include "clients/call.h"
#include "session/session.h"

namespace strato::clients::compute {

namespace api = ::strato::api::client::compute;

namespace {

// The reference {id} of a request body, made only for a non-empty id.
template <class Ref>
std::optional<Ref> idReference(const std::string& id) {
  if (id.empty()) return std::nullopt;
  Ref r;
  r.ID = id;
  return r;
}

// One {id} reference per id, in order.
template <class List>
List idReferences(const std::vector<std::string>& ids) {
  List out;
  out.reserve(ids.size());
  for (const auto& id : ids) {
    typename List::ElementRecord r;
    r.ID = id;
    out.emplace_back(std::move(r));
  }
  return out;
}

}  // namespace

// --- Instances ---------------------------------------------------------------

std::pair<models::GetInstancesOKBodyInstances, Error> InstanceClient::ListWithFilter(
    const std::string& tag, const std::string& zone, const std::string& vpc, const std::string& subnet,
    const std::string& resourceGroup) const {
  // Empty filters are not sent: the request writes only non-empty query values.
  api::GetInstancesParams p;
  p.Tag = tag;
  p.ZoneName = zone;
  p.VpcID = vpc;
  p.NetworkInterfacesSubnetID = subnet;
  p.ResourceGroupID = resourceGroup;
  auto [page, err] = payload(session->Vorta->Compute.GetInstances(p, session->Auth()));
  if (err) return {{}, err};
  if (page.Instances) return {std::move(*page.Instances), nullptr};
  models::GetInstancesOKBodyInstances servers;
  servers.reserve(page.Servers.size());
  for (auto& s : page.Servers) servers.push_back(std::move(s));
  return {std::move(servers), nullptr};
}

std::pair<models::GetInstancesOKBodyInstances, Error> InstanceClient::List() const {
  return ListWithFilter("", "", "", "", "");
}

std::pair<models::Instance, Error> InstanceClient::Get(const std::string& id) const {
  api::GetInstancesIDParams p;
  p.ID = id;
  return payload(session->Vorta->Compute.GetInstancesID(p, session->Auth()));
}

std::pair<models::Instance, Error> InstanceClient::Create(const models::PostInstancesParamsBody& body) const {
  api::PostInstancesParams p;
  p.Body = body;
  return payload(session->Vorta->Compute.PostInstances(p, session->Auth()));
}

std::pair<models::Instance, Error> InstanceClient::CreateEasy(const std::string& name) const {
  models::PostInstancesParamsBody body;
  body.Name = name;
  return Create(body);
}

std::pair<models::Instance, Error> InstanceClient::Update(const std::string& id, const std::string& name,
                                                          const std::string& profile) const {
  api::PatchInstancesIDParams p;
  p.ID = id;
  auto& body = p.Body.emplace();
  body.Name = name;
  if (!profile.empty()) body.Profile.emplace().Name = profile;
  return payload(session->Vorta->Compute.PatchInstancesID(p, session->Auth()));
}

Error InstanceClient::Delete(const std::string& id) const {
  api::DeleteInstancesIDParams p;
  p.ID = id;
  return done(session->Vorta->Compute.DeleteInstancesID(p, session->Auth()));
}

// --- Actions -----------------------------------------------------------------

std::pair<models::InstanceAction, Error> InstanceClient::CreateAction(const std::string& instanceID,
                                                                      const std::string& type) const {
  api::PostInstancesInstanceIDActionsParams p;
  p.InstanceID = instanceID;
  p.Body.emplace().Type = type;
  return payload(session->Vorta->Compute.PostInstancesInstanceIDActions(p, session->Auth()));
}

std::pair<models::GetInstancesInstanceIDActionsOKBodyActions, Error> InstanceClient::ListActions(
    const std::string& instanceID) const {
  api::GetInstancesInstanceIDActionsParams p;
  p.InstanceID = instanceID;
  return items(session->Vorta->Compute.GetInstancesInstanceIDActions(p, session->Auth()),
               &models::GetInstancesInstanceIDActionsOKBody::Actions);
}

std::pair<models::InstanceAction, Error> InstanceClient::GetAction(const std::string& instanceID,
                                                                   const std::string& id) const {
  api::GetInstancesInstanceIDActionsIDParams p;
  p.InstanceID = instanceID;
  p.ID = id;
  return payload(session->Vorta->Compute.GetInstancesInstanceIDActionsID(p, session->Auth()));
}

Error InstanceClient::DeleteAction(const std::string& instanceID, const std::string& id) const {
  api::DeleteInstancesInstanceIDActionsIDParams p;
  p.InstanceID = instanceID;
  p.ID = id;
  return done(session->Vorta->Compute.DeleteInstancesInstanceIDActionsID(p, session->Auth()));
}

// --- Profiles ----------------------------------------------------------------

std::pair<models::GetInstanceProfilesOKBodyProfiles, Error> InstanceClient::ListProfiles() const {
  api::GetInstanceProfilesParams p;
  return items(session->Vorta->Compute.GetInstanceProfiles(p, session->Auth()),
               &models::GetInstanceProfilesOKBody::Profiles);
}

std::pair<models::InstanceProfile, Error> InstanceClient::GetProfile(const std::string& name) const {
  api::GetInstanceProfilesNameParams p;
  p.Name = name;
  return payload(session->Vorta->Compute.GetInstanceProfilesName(p, session->Auth()));
}

// --- Network interfaces ------------------------------------------------------

std::pair<models::GetInstancesInstanceIDNetworkInterfacesOKBodyNetworkInterfaces, Error>
InstanceClient::ListInterfacesWithFilter(const std::string& instanceID, const std::string& resourceGroupID,
                                         const std::string& tag) const {
  api::GetInstancesInstanceIDNetworkInterfacesParams p;
  p.InstanceID = instanceID;
  p.ResourceGroupID = resourceGroupID;
  p.Tag = tag;
  return items(session->Vorta->Compute.GetInstancesInstanceIDNetworkInterfaces(p, session->Auth()),
               &models::GetInstancesInstanceIDNetworkInterfacesOKBody::NetworkInterfaces);
}

std::pair<models::GetInstancesInstanceIDNetworkInterfacesOKBodyNetworkInterfaces, Error>
InstanceClient::ListInterfaces(const std::string& instanceID) const {
  return ListInterfacesWithFilter(instanceID, "", "");
}

std::pair<models::InstanceNetworkInterface, Error> InstanceClient::GetInterface(
    const std::string& instanceID, const std::string& interfaceID) const {
  api::GetInstancesInstanceIDNetworkInterfacesIDParams p;
  p.InstanceID = instanceID;
  p.ID = interfaceID;
  return payload(session->Vorta->Compute.GetInstancesInstanceIDNetworkInterfacesID(p, session->Auth()));
}

std::pair<models::InstanceNetworkInterface, Error> InstanceClient::AddInterface(
    const std::string& instanceID, const std::string& name, const std::string& subnetID, std::int64_t portSpeed,
    const std::string& primaryIPV4Address, const std::string& primaryIPV6Address,
    const std::vector<std::string>& secondaryAddresses, const std::vector<std::string>& securityGroupIDs,
    const std::string& resourceGroupID, const std::vector<std::string>& tags) const {
  using Body = models::PostInstancesInstanceIDNetworkInterfacesParamsBody;
  api::PostInstancesInstanceIDNetworkInterfacesParams p;
  p.InstanceID = instanceID;
  // Empty texts, a zero port speed and empty lists are left out of the JSON.
  auto& body = p.Body.emplace();
  body.Name = name;
  body.PortSpeed = portSpeed;
  body.PrimaryIPV4Address = primaryIPV4Address;
  body.PrimaryIPV6Address = primaryIPV6Address;
  body.SecondaryAddresses = secondaryAddresses;
  body.SecurityGroups = idReferences<Body::SecurityGroupsType>(securityGroupIDs);
  body.Subnet.emplace().ID = subnetID;
  body.ResourceGroup = idReference<Body::ResourceGroupType>(resourceGroupID);
  body.Tags = tags;
  return payload(session->Vorta->Compute.PostInstancesInstanceIDNetworkInterfaces(p, session->Auth()));
}

Error InstanceClient::DeleteInterface(const std::string& instanceID, const std::string& interfaceID) const {
  api::DeleteInstancesInstanceIDNetworkInterfacesIDParams p;
  p.InstanceID = instanceID;
  p.ID = interfaceID;
  return done(session->Vorta->Compute.DeleteInstancesInstanceIDNetworkInterfacesID(p, session->Auth()));
}

std::pair<models::InstanceNetworkInterface, Error> InstanceClient::UpdateInterface(const std::string& instanceID,
                                                                                   const std::string& interfaceID,
                                                                                   const std::string& name,
                                                                                   std::int64_t portSpeed) const {
  api::PatchInstancesInstanceIDNetworkInterfacesIDParams p;
  p.InstanceID = instanceID;
  p.ID = interfaceID;
  auto& body = p.Body.emplace();
  body.Name = name;
  body.PortSpeed = portSpeed;
  return payload(session->Vorta->Compute.PatchInstancesInstanceIDNetworkInterfacesID(p, session->Auth()));
}

// --- Floating IPs of a network interface -------------------------------------

namespace {

api::InterfaceFloatingIPParams floatingIPParams(const std::string& instanceID, const std::string& interfaceID,
                                                const std::string& address) {
  api::InterfaceFloatingIPParams p;
  p.InstanceID = instanceID;
  p.NetworkInterfaceID = interfaceID;
  p.Address = address;
  return p;
}

}  // namespace

std::pair<models::GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBodyFloatingIps, Error>
InstanceClient::ListInterfaceFloatingIPs(const std::string& instanceID, const std::string& interfaceID) const {
  // The operation's "tag" filter is never sent.
  api::GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsParams p;
  p.InstanceID = instanceID;
  p.NetworkInterfaceID = interfaceID;
  return items(
      session->Vorta->Compute.GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIps(p, session->Auth()),
      &models::GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody::FloatingIps);
}

std::pair<models::FloatingIP, Error> InstanceClient::GetInterfaceFloatingIP(const std::string& instanceID,
                                                                           const std::string& interfaceID,
                                                                           const std::string& address) const {
  return payload(session->Vorta->Compute.GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress(
      floatingIPParams(instanceID, interfaceID, address), session->Auth()));
}

std::pair<models::FloatingIP, Error> InstanceClient::AddInterfaceFloatingIP(const std::string& instanceID,
                                                                           const std::string& interfaceID,
                                                                           const std::string& address) const {
  return payload(session->Vorta->Compute.PutInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress(
      floatingIPParams(instanceID, interfaceID, address), session->Auth()));
}

Error InstanceClient::RemoveInterfaceFloatingIP(const std::string& instanceID, const std::string& interfaceID,
                                                const std::string& address) const {
  return done(
      session->Vorta->Compute.DeleteInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress(
          floatingIPParams(instanceID, interfaceID, address), session->Auth()));
}

// --- Volume attachments ------------------------------------------------------

std::pair<models::GetInstancesInstanceIDVolumeAttachmentsOKBodyVolumeAttachments, Error>
InstanceClient::ListVolAttachmentsWithFilter(const std::string& instanceID, const std::string& resourceGroupID,
                                             const std::string& tag) const {
  api::GetInstancesInstanceIDVolumeAttachmentsParams p;
  p.InstanceID = instanceID;
  p.ResourceGroupID = resourceGroupID;
  p.Tag = tag;
  return items(session->Vorta->Compute.GetInstancesInstanceIDVolumeAttachments(p, session->Auth()),
               &models::GetInstancesInstanceIDVolumeAttachmentsOKBody::VolumeAttachments);
}

std::pair<models::GetInstancesInstanceIDVolumeAttachmentsOKBodyVolumeAttachments, Error>
InstanceClient::ListVolAttachments(const std::string& instanceID) const {
  return ListVolAttachmentsWithFilter(instanceID, "", "");
}

std::pair<models::InstanceVolumeAttachment, Error> InstanceClient::GetVolAttachment(
    const std::string& instanceID, const std::string& attachmentID) const {
  api::GetInstancesInstanceIDVolumeAttachmentsIDParams p;
  p.InstanceID = instanceID;
  p.ID = attachmentID;
  return payload(session->Vorta->Compute.GetInstancesInstanceIDVolumeAttachmentsID(p, session->Auth()));
}

std::pair<models::InstanceVolumeAttachment, Error> InstanceClient::AttachVolume(
    const std::string& instanceID, const std::string& volumeID, const std::string& name,
    const std::string& resourceGroupID, const std::vector<std::string>& tags) const {
  using Body = models::PostInstancesInstanceIDVolumeAttachmentsParamsBody;
  api::PostInstancesInstanceIDVolumeAttachmentsParams p;
  p.InstanceID = instanceID;
  auto& body = p.Body.emplace();
  body.Name = name;
  body.Volume.emplace().ID = volumeID;
  body.ResourceGroup = idReference<Body::ResourceGroupType>(resourceGroupID);
  body.Tags = tags;
  return payload(session->Vorta->Compute.PostInstancesInstanceIDVolumeAttachments(p, session->Auth()));
}

Error InstanceClient::DeleteVolAttachment(const std::string& instanceID, const std::string& attachmentID) const {
  api::DeleteInstancesInstanceIDVolumeAttachmentsIDParams p;
  p.InstanceID = instanceID;
  p.ID = attachmentID;
  return done(session->Vorta->Compute.DeleteInstancesInstanceIDVolumeAttachmentsID(p, session->Auth()));
}

std::pair<models::InstanceVolumeAttachment, Error> InstanceClient::UpdateVolAttachment(
    const std::string& instanceID, const std::string& attachmentID, const std::string& name) const {
  api::PatchInstancesInstanceIDVolumeAttachmentsIDParams p;
  p.InstanceID = instanceID;
  p.ID = attachmentID;
  p.Body.emplace().Name = name;
  return payload(session->Vorta->Compute.PatchInstancesInstanceIDVolumeAttachmentsID(p, session->Auth()));
}

}  // namespace strato::clients::compute
