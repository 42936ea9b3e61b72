#pragma once
// The VPC service client: one request per call through the command's
// session, failures converted for the commands' report.

#include <memory>
#include <string>
#include <utility>

#include "api/models/network_acl.h"
#include "api/models/network_list_envelopes.h"
#include "api/models/plain_list_envelopes.h"
#include "api/models/vpc.h"
#include "base/error.h"

namespace strato::session {
class Session;
}

namespace strato::clients::network {

namespace models = ::strato::api::models;

struct VPCClient {
  std::shared_ptr<session::Session> session;

  // The first page (50) of VPCs, with the tag filter when it is not empty.
  std::pair<models::GetVpcsOKBodyVpcs, Error> List() const;
  std::pair<models::GetVpcsOKBodyVpcs, Error> ListWithFilter(const std::string& tag) const;
  std::pair<models::Vpc, Error> Get(const std::string& id) const;
  // The body names the VPC, says is_default only when true and the default
  // network ACL only when given; it has no member for the resource group, so
  // resourceGroupID is not sent.
  std::pair<models::Vpc, Error> Create(const std::string& name, bool isDefault, const std::string& networkACLID,
                                       const std::string& resourceGroupID) const;
  Error Delete(const std::string& id) const;
  // An empty name sends an empty object.
  std::pair<models::Vpc, Error> Update(const std::string& id, const std::string& name) const;
  // Makes the ACL the VPC's default; answers with that ACL.
  std::pair<models::NetworkACL, Error> UpdateDefaultNWACL(const std::string& vpcID,
                                                          const std::string& networkACLID) const;
  // The VPC's address prefixes, as one answer holds them (no page size).
  std::pair<models::GetVpcsVpcIDAddressPrefixesOKBodyAddressPrefixes, Error> ListPrefixes(
      const std::string& vpcID) const;
};

}  // namespace strato::clients::network
