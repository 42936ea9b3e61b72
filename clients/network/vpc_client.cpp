/*
 * The VPC counterpart of the subnet client: each method fills one operation's parameters, sends
 * them with the session's credentials and passes the answer to items, payload or done. Besides VPC
 * records it covers the default network ACL and the address prefixes, both addressed by the VPC's
 * ID in the path. Nothing is stored between calls.
 */
#include "clients/network/vpc_client.h"

#include "api/client/network/vpcs.h"
#include "api/client/vorta.h"
#include "clients/call.h"
#include "clients/network/references.h"
#include "session/session.h"

namespace strato::clients::network {

namespace api = ::strato::api::client::network;

// An empty tag leaves the filter unset, so no VPC is excluded from the first page.
std::pair<models::GetVpcsOKBodyVpcs, Error> VPCClient::List() const { return ListWithFilter(""); }

std::pair<models::GetVpcsOKBodyVpcs, Error> VPCClient::ListWithFilter(const std::string& tag) const {
  api::GetVpcsParams p;
  if (!tag.empty()) p.Tag = tag;
  return items(session->Vorta->Network.GetVpcs(p, session->Auth()), &models::GetVpcsOKBody::Vpcs);
}

std::pair<models::Vpc, Error> VPCClient::Get(const std::string& id) const {
  api::GetVpcsIDParams p;
  p.ID = id;
  return payload(session->Vorta->Network.GetVpcsID(p, session->Auth()));
}

std::pair<models::Vpc, Error> VPCClient::Create(const std::string& name, bool isDefault,
                                                const std::string& networkACLID,
                                                const std::string& /*resourceGroupID*/) const {
  models::PostVpcsParamsBody body;
  body.Name = name;
  body.IsDefault = isDefault;
  // referByID builds the default ACL reference from the ID; the fourth argument has no name and is
  // never read.
  referByID(body.DefaultNetworkACL, networkACLID);
  api::PostVpcsParams p;
  p.Body = std::move(body);
  return payload(session->Vorta->Network.PostVpcs(p, session->Auth()));
}

Error VPCClient::Delete(const std::string& id) const {
  api::DeleteVpcsIDParams p;
  p.ID = id;
  return done(session->Vorta->Network.DeleteVpcsID(p, session->Auth()));
}

std::pair<models::Vpc, Error> VPCClient::Update(const std::string& id, const std::string& name) const {
  api::PatchVpcsIDParams p;
  p.ID = id;
  // The body is created even for an empty name, so the PATCH always carries an object.
  p.Body.emplace();
  p.Body->Name = name;
  return payload(session->Vorta->Network.PatchVpcsID(p, session->Auth()));
}

std::pair<models::NetworkACL, Error> VPCClient::UpdateDefaultNWACL(const std::string& vpcID,
                                                                   const std::string& networkACLID) const {
  api::PutVpcsVpcIDDefaultNetworkACLParams p;
  p.VpcID = vpcID;
  p.Body.emplace();
  // The ACL goes in the body as a bare ID record, while the VPC is named in the path.
  p.Body->ID = networkACLID;
  return payload(session->Vorta->Network.PutVpcsVpcIDDefaultNetworkACL(p, session->Auth()));
}

std::pair<models::GetVpcsVpcIDAddressPrefixesOKBodyAddressPrefixes, Error> VPCClient::ListPrefixes(
    const std::string& vpcID) const {
  api::GetVpcsVpcIDAddressPrefixesParams p;
  p.VpcID = vpcID;
  // The list comes from the AddressPrefixes member of the answer body.
  return items(session->Vorta->Network.GetVpcsVpcIDAddressPrefixes(p, session->Auth()),
               &models::GetVpcsVpcIDAddressPrefixesOKBody::AddressPrefixes);
}

}  // namespace strato::clients::network
