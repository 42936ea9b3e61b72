#pragma once
// The service client of the instance commands: instances, their actions,
// profiles, network interfaces with their floating IPs, and volume
// attachments. Each method makes one request through the compute area client
// of the command's session and hands back the decoded record, the item list
// of the first page, or nothing; failures come back converted by ToError.
//
//   InstanceClient client{session};
//   auto [instance, err] = client.Get("i-1");

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/models/compute_list_envelopes.h"
#include "api/models/floating_ip.h"
#include "api/models/get_instances_okbody.h"
#include "api/models/instance.h"
#include "api/models/instance_action.h"
#include "api/models/instance_network_interface.h"
#include "api/models/instance_profile.h"
#include "api/models/instance_volume_attachment.h"
#include "api/models/plain_list_envelopes.h"
#include "api/models/post_instances_params_body.h"
#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::compute {

namespace models = ::strato::api::models;

struct InstanceClient {
  std::shared_ptr<session::Session> session;

  // Instances
  // The first page (50) of instances, with each filter sent only when not
  // empty. The page's `instances` list, or its `servers` when it has none.
  std::pair<models::GetInstancesOKBodyInstances, Error> ListWithFilter(const std::string& tag, const std::string& zone,
                                                                       const std::string& vpc, const std::string& subnet,
                                                                       const std::string& resourceGroup) const;
  std::pair<models::GetInstancesOKBodyInstances, Error> List() const;
  std::pair<models::Instance, Error> Get(const std::string& id) const;
  // Sends the command's body unchanged.
  std::pair<models::Instance, Error> Create(const models::PostInstancesParamsBody& body) const;
  std::pair<models::Instance, Error> CreateEasy(const std::string& name) const;
  // `name` and `profile` {name} each only when not empty.
  std::pair<models::Instance, Error> Update(const std::string& id, const std::string& name,
                                            const std::string& profile) const;
  Error Delete(const std::string& id) const;

  // Actions
  std::pair<models::InstanceAction, Error> CreateAction(const std::string& instanceID, const std::string& type) const;
  std::pair<models::GetInstancesInstanceIDActionsOKBodyActions, Error> ListActions(
      const std::string& instanceID) const;
  std::pair<models::InstanceAction, Error> GetAction(const std::string& instanceID, const std::string& id) const;
  Error DeleteAction(const std::string& instanceID, const std::string& id) const;

  // Profiles
  std::pair<models::GetInstanceProfilesOKBodyProfiles, Error> ListProfiles() const;
  std::pair<models::InstanceProfile, Error> GetProfile(const std::string& name) const;

  // Network interfaces (not paged)
  std::pair<models::GetInstancesInstanceIDNetworkInterfacesOKBodyNetworkInterfaces, Error> ListInterfacesWithFilter(
      const std::string& instanceID, const std::string& resourceGroupID, const std::string& tag) const;
  std::pair<models::GetInstancesInstanceIDNetworkInterfacesOKBodyNetworkInterfaces, Error> ListInterfaces(
      const std::string& instanceID) const;
  std::pair<models::InstanceNetworkInterface, Error> GetInterface(const std::string& instanceID,
                                                                  const std::string& interfaceID) const;
  // `subnet` {id} always; every other member only when not empty (the port
  // speed when not 0).
  std::pair<models::InstanceNetworkInterface, Error> AddInterface(
      const std::string& instanceID, const std::string& name, const std::string& subnetID, std::int64_t portSpeed,
      const std::string& primaryIPV4Address, const std::string& primaryIPV6Address,
      const std::vector<std::string>& secondaryAddresses, const std::vector<std::string>& securityGroupIDs,
      const std::string& resourceGroupID, const std::vector<std::string>& tags) const;
  Error DeleteInterface(const std::string& instanceID, const std::string& interfaceID) const;
  std::pair<models::InstanceNetworkInterface, Error> UpdateInterface(const std::string& instanceID,
                                                                     const std::string& interfaceID,
                                                                     const std::string& name,
                                                                     std::int64_t portSpeed) const;

  // Floating IPs of a network interface, named by their address
  std::pair<models::GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBodyFloatingIps, Error>
  ListInterfaceFloatingIPs(const std::string& instanceID, const std::string& interfaceID) const;
  std::pair<models::FloatingIP, Error> GetInterfaceFloatingIP(const std::string& instanceID,
                                                             const std::string& interfaceID,
                                                             const std::string& address) const;
  std::pair<models::FloatingIP, Error> AddInterfaceFloatingIP(const std::string& instanceID,
                                                             const std::string& interfaceID,
                                                             const std::string& address) const;
  Error RemoveInterfaceFloatingIP(const std::string& instanceID, const std::string& interfaceID,
                                  const std::string& address) const;

  // Volume attachments (not paged)
  std::pair<models::GetInstancesInstanceIDVolumeAttachmentsOKBodyVolumeAttachments, Error>
  ListVolAttachmentsWithFilter(const std::string& instanceID, const std::string& resourceGroupID,
                               const std::string& tag) const;
  std::pair<models::GetInstancesInstanceIDVolumeAttachmentsOKBodyVolumeAttachments, Error> ListVolAttachments(
      const std::string& instanceID) const;
  std::pair<models::InstanceVolumeAttachment, Error> GetVolAttachment(const std::string& instanceID,
                                                                      const std::string& attachmentID) const;
  // `volume` {id} always; `name`, `resource_group` {id} and `tags` only when not empty.
  std::pair<models::InstanceVolumeAttachment, Error> AttachVolume(const std::string& instanceID,
                                                                  const std::string& volumeID,
                                                                  const std::string& name,
                                                                  const std::string& resourceGroupID,
                                                                  const std::vector<std::string>& tags) const;
  Error DeleteVolAttachment(const std::string& instanceID, const std::string& attachmentID) const;
  std::pair<models::InstanceVolumeAttachment, Error> UpdateVolAttachment(const std::string& instanceID,
                                                                         const std::string& attachmentID,
                                                                         const std::string& name) const;
};

}  // namespace strato::clients::compute
