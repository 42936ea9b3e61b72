/*
 * Sends the key calls through the session's compute operations with the session's credentials:
 * filtered list, fetch, create, rename and delete, each giving a payload or an error.
 */
#include "clients/compute/key_client.h"

#include "api/client/vorta.h"
#include "clients/call.h"
#include "session/session.h"

namespace strato::clients::compute {

namespace ops = ::strato::api::client::compute;
namespace models = ::strato::api::models;

std::pair<models::GetKeysOKBodyKeys, Error> KeyClient::ListWithFilter(const std::string& tag,
                                                                      const std::string& resourceGroupID) const {
  ops::GetKeysParams p;
  // An empty text leaves that filter unset.
  if (!tag.empty()) p.Tag = tag;
  if (!resourceGroupID.empty()) p.ResourceGroupID = resourceGroupID;
  return items(session->Vorta->Compute.GetKeys(p, session->Auth()), &models::GetKeysOKBody::Keys);
}

std::pair<models::GetKeysOKBodyKeys, Error> KeyClient::List() const { return ListWithFilter({}, {}); }

std::pair<models::Key, Error> KeyClient::Get(const std::string& id) const {
  ops::GetKeysIDParams p;
  p.ID = id;
  return payload(session->Vorta->Compute.GetKeysID(p, session->Auth()));
}

std::pair<models::Key, Error> KeyClient::Create(const std::string& name, const std::string& publicKey) const {
  ops::PostKeysParams p;
  // The body is optional and has to be made before its fields are set.
  p.Body.emplace();
  p.Body->Name = name;
  p.Body->PublicKey = publicKey;
  // Every key made here is declared "rsa", whatever the public key text holds.
  p.Body->Type = "rsa";
  return payload(session->Vorta->Compute.PostKeys(p, session->Auth()));
}

Error KeyClient::Delete(const std::string& id) const {
  ops::DeleteKeysIDParams p;
  p.ID = id;
  // Only the error half of the operation's answer is kept, and it is returned as it comes, without
  // going through ToError.
  return session->Vorta->Compute.DeleteKeysID(p, session->Auth()).second;
}

std::pair<models::Key, Error> KeyClient::Update(const std::string& id, const std::string& name) const {
  ops::PatchKeysIDParams p;
  p.ID = id;
  // The patch body carries only the new name, so no other field of the key is sent.
  p.Body.emplace();
  p.Body->Name = name;
  return payload(session->Vorta->Compute.PatchKeysID(p, session->Auth()));
}

}  // namespace strato::clients::compute
