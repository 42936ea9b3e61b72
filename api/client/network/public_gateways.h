#pragma once
// Public gateways: list, read, create, rename and delete.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/network_list_envelopes.h"
#include "api/models/public_gateway.h"

namespace strato::api::client::network {

namespace models = ::strato::api::models;

// GET /public_gateways
inline constexpr Operation GetPublicGatewaysOperation{"GetPublicGateways", "GET", "/public_gateways"};
using GetPublicGatewaysParams = ParamsOf<LimitQuery, ResourceGroupQuery, StartQuery, TagQuery, VpcQuery, ZoneQuery>;
using GetPublicGatewaysOK = OK<GetPublicGatewaysOperation, models::GetPublicGatewaysOKBody>;
using GetPublicGatewaysOp = Op<GetPublicGatewaysOperation, GetPublicGatewaysParams, GetPublicGatewaysOK>;

// GET /public_gateways/{id}
inline constexpr Operation GetPublicGatewaysIDOperation{"GetPublicGatewaysID", "GET", "/public_gateways/{id}"};
using GetPublicGatewaysIDParams = IDParams;
using GetPublicGatewaysIDOK = OK<GetPublicGatewaysIDOperation, models::PublicGateway>;
using GetPublicGatewaysIDNotFound = NotFound<GetPublicGatewaysIDOperation>;
using GetPublicGatewaysIDOp =
    Op<GetPublicGatewaysIDOperation, GetPublicGatewaysIDParams, GetPublicGatewaysIDOK, GetPublicGatewaysIDNotFound>;

// POST /public_gateways
inline constexpr Operation PostPublicGatewaysOperation{"PostPublicGateways", "POST", "/public_gateways", true};
using PostPublicGatewaysParams = BodyParams<models::PostPublicGatewaysParamsBody>;
using PostPublicGatewaysCreated = Created<PostPublicGatewaysOperation, models::PublicGateway>;
using PostPublicGatewaysBadRequest = BadRequest<PostPublicGatewaysOperation>;
using PostPublicGatewaysOp =
    Op<PostPublicGatewaysOperation, PostPublicGatewaysParams, PostPublicGatewaysCreated, PostPublicGatewaysBadRequest>;

// PATCH /public_gateways/{id}: a new name; no 404 of its own.
inline constexpr Operation PatchPublicGatewaysIDOperation{"PatchPublicGatewaysID", "PATCH", "/public_gateways/{id}"};
using PatchPublicGatewaysIDParams = BodyIDParams<models::PatchPublicGatewaysIDParamsBody>;
using PatchPublicGatewaysIDOK = OK<PatchPublicGatewaysIDOperation, models::PublicGateway>;
using PatchPublicGatewaysIDBadRequest = BadRequest<PatchPublicGatewaysIDOperation>;
using PatchPublicGatewaysIDOp = Op<PatchPublicGatewaysIDOperation, PatchPublicGatewaysIDParams,
                                   PatchPublicGatewaysIDOK, PatchPublicGatewaysIDBadRequest>;

// DELETE /public_gateways/{id}
inline constexpr Operation DeletePublicGatewaysIDOperation{"DeletePublicGatewaysID", "DELETE",
                                                           "/public_gateways/{id}"};
using DeletePublicGatewaysIDParams = IDParams;
using DeletePublicGatewaysIDNoContent = NoContent<DeletePublicGatewaysIDOperation>;
using DeletePublicGatewaysIDNotFound = NotFound<DeletePublicGatewaysIDOperation>;
using DeletePublicGatewaysIDOp = Op<DeletePublicGatewaysIDOperation, DeletePublicGatewaysIDParams,
                                    DeletePublicGatewaysIDNoContent, DeletePublicGatewaysIDNotFound>;

}  // namespace strato::api::client::network
