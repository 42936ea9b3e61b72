/*
 * Declares one envelope type per compute collection, each built from the same three parts: a
 * first-page link, a next-page link and a typed list of the collection's model, each alias
 * carrying its own record name. Every envelope derives from PagedEnvelope with itself as the first
 * argument, so the base is tied to that one envelope. Each one declares its schema here and
 * defines it in the matching source file, and compares by a defaulted operator==.
 */
#pragma once
// The paged list envelopes of the compute collections: flavors, images, instance and server profiles,
// the actions of an instance and of a server, keys and servers.
// Each holds one page of its collection beside the paging members.

#include "api/models/flavor.h"
#include "api/models/image.h"
#include "api/models/instance_action.h"
#include "api/models/instance_profile.h"
#include "api/models/key.h"
#include "api/models/list_envelopes.h"
#include "api/models/server.h"

namespace strato::api::models {

using GetFlavorsOKBodyFirst = PageLink<"GetFlavorsOKBodyFirst">;
using GetFlavorsOKBodyNext = PageLink<"GetFlavorsOKBodyNext">;
using GetFlavorsOKBodyFlavors = ModelList<Flavor, "GetFlavorsOKBodyFlavors">;

// The answer of GET /flavors.
struct GetFlavorsOKBody : PagedEnvelope<GetFlavorsOKBody, GetFlavorsOKBodyFirst, GetFlavorsOKBodyNext> {
  // The page's flavors, the schema's only own row, read and written under the JSON key "flavors".
  GetFlavorsOKBodyFlavors Flavors;

  // Defined in the source file through pagedSchema, with the single "flavors" row.
  static const Schema<GetFlavorsOKBody>& schema();
  // Defaulted, so it compares the PagedEnvelope base first and then the item list, element by
  // element through the list type's own comparison.
  bool operator==(const GetFlavorsOKBody&) const = default;
};

using GetImagesOKBodyFirst = PageLink<"GetImagesOKBodyFirst">;
using GetImagesOKBodyNext = PageLink<"GetImagesOKBodyNext">;
using GetImagesOKBodyImages = ModelList<Image, "GetImagesOKBodyImages">;

// The answer of GET /images.
struct GetImagesOKBody : PagedEnvelope<GetImagesOKBody, GetImagesOKBodyFirst, GetImagesOKBodyNext> {
  // The page's images, under the key "images".
  GetImagesOKBodyImages Images;

  // Defined through pagedSchema with the single "images" row.
  static const Schema<GetImagesOKBody>& schema();
  bool operator==(const GetImagesOKBody&) const = default;
};

using GetInstanceProfilesOKBodyFirst = AnyPageLink<"GetInstanceProfilesOKBodyFirst">;
using GetInstanceProfilesOKBodyNext = AnyPageLink<"GetInstanceProfilesOKBodyNext">;
using GetInstanceProfilesOKBodyProfiles = ModelList<InstanceProfile, "GetInstanceProfilesOKBodyProfiles">;

// The answer of GET /instance/profiles.
struct GetInstanceProfilesOKBody : PagedEnvelope<GetInstanceProfilesOKBody, GetInstanceProfilesOKBodyFirst, GetInstanceProfilesOKBodyNext> {
  // Unlike most envelopes here, this one takes its first and next links from AnyPageLink instead
  // of PageLink; the server profiles envelope does the same.
  GetInstanceProfilesOKBodyProfiles Profiles;

  // Defined through pagedSchema with the single "profiles" row.
  static const Schema<GetInstanceProfilesOKBody>& schema();
  bool operator==(const GetInstanceProfilesOKBody&) const = default;
};

using GetInstancesInstanceIDActionsOKBodyFirst = PageLink<"GetInstancesInstanceIDActionsOKBodyFirst">;
using GetInstancesInstanceIDActionsOKBodyNext = PageLink<"GetInstancesInstanceIDActionsOKBodyNext">;
using GetInstancesInstanceIDActionsOKBodyActions = ModelList<InstanceAction, "GetInstancesInstanceIDActionsOKBodyActions">;

// The answer of GET /instances/{instance_id}/actions.
struct GetInstancesInstanceIDActionsOKBody : PagedEnvelope<GetInstancesInstanceIDActionsOKBody, GetInstancesInstanceIDActionsOKBodyFirst, GetInstancesInstanceIDActionsOKBodyNext> {
  // The page's actions of one instance, under the key "actions".
  GetInstancesInstanceIDActionsOKBodyActions Actions;

  // Defined through pagedSchema with the single "actions" row.
  static const Schema<GetInstancesInstanceIDActionsOKBody>& schema();
  bool operator==(const GetInstancesInstanceIDActionsOKBody&) const = default;
};

using GetKeysOKBodyFirst = PageLink<"GetKeysOKBodyFirst">;
using GetKeysOKBodyNext = PageLink<"GetKeysOKBodyNext">;
using GetKeysOKBodyKeys = ModelList<Key, "GetKeysOKBodyKeys">;

// The answer of GET /keys.
struct GetKeysOKBody : PagedEnvelope<GetKeysOKBody, GetKeysOKBodyFirst, GetKeysOKBodyNext> {
  // The page's keys, under the key "keys".
  GetKeysOKBodyKeys Keys;

  // Defined through pagedSchema with the single "keys" row.
  static const Schema<GetKeysOKBody>& schema();
  bool operator==(const GetKeysOKBody&) const = default;
};

using GetServerProfilesOKBodyFirst = AnyPageLink<"GetServerProfilesOKBodyFirst">;
using GetServerProfilesOKBodyNext = AnyPageLink<"GetServerProfilesOKBodyNext">;
using GetServerProfilesOKBodyProfiles = ModelList<ServerProfile, "GetServerProfilesOKBodyProfiles">;

// The answer of GET /server/profiles.
struct GetServerProfilesOKBody : PagedEnvelope<GetServerProfilesOKBody, GetServerProfilesOKBodyFirst, GetServerProfilesOKBodyNext> {
  // The page's server profiles, under the same key "profiles" as the instance profiles envelope
  // but in a schema of its own.
  GetServerProfilesOKBodyProfiles Profiles;

  // Defined through pagedSchema with the single "profiles" row.
  static const Schema<GetServerProfilesOKBody>& schema();
  bool operator==(const GetServerProfilesOKBody&) const = default;
};

using GetServersOKBodyFirst = PageLink<"GetServersOKBodyFirst">;
using GetServersOKBodyNext = PageLink<"GetServersOKBodyNext">;
using GetServersOKBodyServers = ModelList<Server, "GetServersOKBodyServers">;

// The answer of GET /servers.
struct GetServersOKBody : PagedEnvelope<GetServersOKBody, GetServersOKBodyFirst, GetServersOKBodyNext> {
  // The page's servers, under the key "servers".
  GetServersOKBodyServers Servers;

  // Defined through pagedSchema with the single "servers" row.
  static const Schema<GetServersOKBody>& schema();
  bool operator==(const GetServersOKBody&) const = default;
};

using GetServersServerIDActionsOKBodyFirst = PageLink<"GetServersServerIDActionsOKBodyFirst">;
using GetServersServerIDActionsOKBodyNext = PageLink<"GetServersServerIDActionsOKBodyNext">;
using GetServersServerIDActionsOKBodyActions = ModelList<ServerAction, "GetServersServerIDActionsOKBodyActions">;

// The answer of GET /servers/{server_id}/actions.
struct GetServersServerIDActionsOKBody : PagedEnvelope<GetServersServerIDActionsOKBody, GetServersServerIDActionsOKBodyFirst, GetServersServerIDActionsOKBodyNext> {
  // The page's actions of one server, under the key "actions".
  GetServersServerIDActionsOKBodyActions Actions;

  // Defined through pagedSchema with the single "actions" row.
  static const Schema<GetServersServerIDActionsOKBody>& schema();
  bool operator==(const GetServersServerIDActionsOKBody&) const = default;
};

}  // namespace strato::api::models
