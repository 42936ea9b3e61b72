#pragma once
// The compute area client: one method per operation of the compute area.

#include "api/client/compute/flavors.h"
#include "api/client/compute/images.h"
#include "api/client/compute/instances.h"
#include "api/client/compute/keys.h"
#include "api/client/compute/profiles.h"
#include "api/client/compute/servers.h"
#include "api/client/compute/tags.h"
#include "api/client/runtime.h"

namespace strato::api::client::compute {

// The operations of the compute area: OP(Name) names one operation,
// STRATO_MACHINE_FAMILY_NAMES those of a machine family (machines.h),
// STRATO_TAG_OPERATION_NAMES the four tag operations of a kind. The header
// declares the client's methods; the area's sources define them, and
// instantiate the operations, once: the instances, images, keys, flavors and
// profiles in compute_client.cpp, the older server family in
// server_operations.cpp.
#define STRATO_COMPUTE_OPERATIONS(OP)    \
  STRATO_COMPUTE_INSTANCE_OPERATIONS(OP) \
  STRATO_COMPUTE_SERVER_OPERATIONS(OP)

#define STRATO_COMPUTE_INSTANCE_OPERATIONS(OP)         \
  STRATO_MACHINE_FAMILY_NAMES(OP, Instances, Instance) \
                                                       \
  /* Images */                                         \
  OP(GetImages)                                        \
  OP(GetImagesID)                                      \
  OP(PostImages)                                       \
  OP(PatchImagesID)                                    \
  OP(DeleteImagesID)                                   \
  STRATO_TAG_OPERATION_NAMES(OP, ImagesID, ImagesID)   \
                                                       \
  /* Keys */                                           \
  OP(GetKeys)                                          \
  OP(GetKeysID)                                        \
  OP(PostKeys)                                         \
  OP(PatchKeysID)                                      \
  OP(DeleteKeysID)                                     \
  STRATO_TAG_OPERATION_NAMES(OP, KeysID, KeysID)       \
                                                       \
  /* Flavors */                                        \
  OP(GetFlavors)                                       \
  OP(GetFlavorsID)                                     \
                                                       \
  /* Instance and server profiles */                   \
  OP(GetInstanceProfiles)                              \
  OP(GetInstanceProfilesName)                          \
  OP(GetServerProfiles)                                \
  OP(GetServerProfilesName)

#define STRATO_COMPUTE_SERVER_OPERATIONS(OP) STRATO_MACHINE_FAMILY_NAMES(OP, Servers, Server)

class Client : public AreaClient {
 public:
  using AreaClient::AreaClient;

  STRATO_COMPUTE_OPERATIONS(STRATO_OPERATION)
};

}  // namespace strato::api::client::compute
