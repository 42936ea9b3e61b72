/*
 * Gives each compute list envelope its schema. Each one hands pagedSchema the envelope's name and
 * a single row for its item list, keyed by the collection's JSON member name.
 */
#include "api/models/compute_list_envelopes.h"

namespace strato::api::models {

const Schema<GetFlavorsOKBody>& GetFlavorsOKBody::schema() {
  // The profile envelopes both use the key "profiles" and the action envelopes both use "actions";
  // each sits in its own schema, so the keys never meet in one table.
  return pagedSchema("GetFlavorsOKBody", {{"flavors", &GetFlavorsOKBody::Flavors}});
}

const Schema<GetImagesOKBody>& GetImagesOKBody::schema() {
  return pagedSchema("GetImagesOKBody", {{"images", &GetImagesOKBody::Images}});
}

const Schema<GetInstanceProfilesOKBody>& GetInstanceProfilesOKBody::schema() {
  return pagedSchema("GetInstanceProfilesOKBody", {{"profiles", &GetInstanceProfilesOKBody::Profiles}});
}

const Schema<GetInstancesInstanceIDActionsOKBody>& GetInstancesInstanceIDActionsOKBody::schema() {
  return pagedSchema("GetInstancesInstanceIDActionsOKBody", {{"actions", &GetInstancesInstanceIDActionsOKBody::Actions}});
}

const Schema<GetKeysOKBody>& GetKeysOKBody::schema() {
  return pagedSchema("GetKeysOKBody", {{"keys", &GetKeysOKBody::Keys}});
}

const Schema<GetServerProfilesOKBody>& GetServerProfilesOKBody::schema() {
  return pagedSchema("GetServerProfilesOKBody", {{"profiles", &GetServerProfilesOKBody::Profiles}});
}

const Schema<GetServersOKBody>& GetServersOKBody::schema() {
  return pagedSchema("GetServersOKBody", {{"servers", &GetServersOKBody::Servers}});
}

const Schema<GetServersServerIDActionsOKBody>& GetServersServerIDActionsOKBody::schema() {
  return pagedSchema("GetServersServerIDActionsOKBody", {{"actions", &GetServersServerIDActionsOKBody::Actions}});
}

}  // namespace strato::api::models
