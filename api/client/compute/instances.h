#pragma once
// The instance collection: list, read, create, update and delete.

#include "api/client/runtime.h"
#include "api/models/get_instances_okbody.h"
#include "api/models/instance.h"
#include "api/models/instance_change_requests.h"
#include "api/models/post_instances_params_body.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /instances
inline constexpr Operation GetInstancesOperation{"GetInstances", "GET", "/instances"};
struct GetInstancesParams : Params {
  std::optional<std::int32_t> Limit = 50;
  std::optional<std::string> NetworkInterfacesSubnetCrn;
  std::optional<std::string> NetworkInterfacesSubnetID;
  std::optional<std::string> NetworkInterfacesSubnetName;
  std::optional<std::string> ResourceGroupID;
  std::optional<std::string> Start;
  std::optional<std::string> Tag;
  std::optional<std::string> VpcCrn;
  std::optional<std::string> VpcID;
  std::optional<std::string> VpcName;
  std::optional<std::string> ZoneName;
  using P = GetInstancesParams;
  static constexpr auto wire = std::tuple{
      query("limit", &P::Limit),
      query("network_interfaces.subnet.crn", &P::NetworkInterfacesSubnetCrn),
      query("network_interfaces.subnet.id", &P::NetworkInterfacesSubnetID),
      query("network_interfaces.subnet.name", &P::NetworkInterfacesSubnetName),
      query("resource_group.id", &P::ResourceGroupID),
      query("start", &P::Start),
      query("tag", &P::Tag),
      query("vpc.crn", &P::VpcCrn),
      query("vpc.id", &P::VpcID),
      query("vpc.name", &P::VpcName),
      query("zone.name", &P::ZoneName),
  };
};
using GetInstancesOK = OK<GetInstancesOperation, models::GetInstancesOKBody>;
using GetInstancesDefault = Default<GetInstancesOperation>;
using GetInstancesOp = Op<GetInstancesOperation, GetInstancesParams, GetInstancesOK>;

// GET /instances/{id}
inline constexpr Operation GetInstancesIDOperation{"GetInstancesID", "GET", "/instances/{id}"};
struct GetInstancesIDParams : Params {
  std::string ID;
  static constexpr auto wire = std::tuple{path("id", &GetInstancesIDParams::ID)};
};
using GetInstancesIDOK = OK<GetInstancesIDOperation, models::Instance>;
using GetInstancesIDNotFound = NotFound<GetInstancesIDOperation>;
using GetInstancesIDDefault = Default<GetInstancesIDOperation>;
using GetInstancesIDOp = Op<GetInstancesIDOperation, GetInstancesIDParams, GetInstancesIDOK, GetInstancesIDNotFound>;

// POST /instances
inline constexpr Operation PostInstancesOperation{"PostInstances", "POST", "/instances", true};
struct PostInstancesParams : Params {
  std::optional<models::PostInstancesParamsBody> Body;
  static constexpr auto wire = std::tuple{body(&PostInstancesParams::Body)};
};
using PostInstancesCreated = Created<PostInstancesOperation, models::Instance>;
using PostInstancesBadRequest = BadRequest<PostInstancesOperation>;
using PostInstancesDefault = Default<PostInstancesOperation>;
using PostInstancesOp = Op<PostInstancesOperation, PostInstancesParams, PostInstancesCreated, PostInstancesBadRequest>;

// PATCH /instances/{id}
inline constexpr Operation PatchInstancesIDOperation{"PatchInstancesID", "PATCH", "/instances/{id}"};
struct PatchInstancesIDParams : Params {
  std::optional<models::PatchInstancesIDParamsBody> Body;
  std::string ID;
  using P = PatchInstancesIDParams;
  static constexpr auto wire = std::tuple{body(&P::Body), path("id", &P::ID)};
};
using PatchInstancesIDOK = OK<PatchInstancesIDOperation, models::Instance>;
using PatchInstancesIDBadRequest = BadRequest<PatchInstancesIDOperation>;
using PatchInstancesIDNotFound = NotFound<PatchInstancesIDOperation>;
using PatchInstancesIDDefault = Default<PatchInstancesIDOperation>;
using PatchInstancesIDOp = Op<PatchInstancesIDOperation, PatchInstancesIDParams, PatchInstancesIDOK,
                              PatchInstancesIDBadRequest, PatchInstancesIDNotFound>;

// DELETE /instances/{id}
inline constexpr Operation DeleteInstancesIDOperation{"DeleteInstancesID", "DELETE", "/instances/{id}"};
struct DeleteInstancesIDParams : Params {
  std::string ID;
  static constexpr auto wire = std::tuple{path("id", &DeleteInstancesIDParams::ID)};
};
using DeleteInstancesIDNoContent = NoContent<DeleteInstancesIDOperation>;
using DeleteInstancesIDBadRequest = BadRequest<DeleteInstancesIDOperation>;
using DeleteInstancesIDNotFound = NotFound<DeleteInstancesIDOperation>;
using DeleteInstancesIDDefault = Default<DeleteInstancesIDOperation>;
using DeleteInstancesIDOp = Op<DeleteInstancesIDOperation, DeleteInstancesIDParams, DeleteInstancesIDNoContent,
                               DeleteInstancesIDBadRequest, DeleteInstancesIDNotFound>;

}  // namespace strato::api::client::compute
