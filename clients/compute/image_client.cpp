/*
 * Sends the image calls through the session's compute operations with the session's credentials;
 * the filtered list, the plain list and the fetch of one image each give a payload or a converted
 * error.
 */
#include "clients/compute/image_client.h"

#include "api/client/vorta.h"
#include "clients/call.h"
#include "session/session.h"

namespace strato::clients::compute {

namespace ops = ::strato::api::client::compute;
namespace models = ::strato::api::models;

std::pair<models::GetImagesOKBodyImages, Error> ImageClient::ListWithFilter(const std::string& tag,
                                                                            const std::string& visibility) const {
  ops::GetImagesParams p;
  // An empty text leaves that filter unset instead of setting it to an empty value.
  if (!tag.empty()) p.Tag = tag;
  if (!visibility.empty()) p.Visibility = visibility;
  return items(session->Vorta->Compute.GetImages(p, session->Auth()), &models::GetImagesOKBody::Images);
}

// The unfiltered list is the filtered call with both filters empty.
std::pair<models::GetImagesOKBodyImages, Error> ImageClient::List() const { return ListWithFilter({}, {}); }

std::pair<models::Image, Error> ImageClient::Get(const std::string& id) const {
  ops::GetImagesIDParams p;
  p.ID = id;
  // The record comes back empty, with no error, when the answer carries no payload.
  return payload(session->Vorta->Compute.GetImagesID(p, session->Auth()));
}

}  // namespace strato::clients::compute
