#pragma once
// Floating IPs: list, read, reserve, update and release.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/floating_ip.h"
#include "api/models/network_list_envelopes.h"

namespace strato::api::client::network {

namespace models = ::strato::api::models;

// GET /floating_ips
inline constexpr Operation GetFloatingIpsOperation{"GetFloatingIps", "GET", "/floating_ips"};
using GetFloatingIpsParams = ParamsOf<LimitQuery, ResourceGroupQuery, StartQuery, TagQuery, ZoneQuery>;
using GetFloatingIpsOK = OK<GetFloatingIpsOperation, models::GetFloatingIpsOKBody>;
using GetFloatingIpsOp = Op<GetFloatingIpsOperation, GetFloatingIpsParams, GetFloatingIpsOK>;

// GET /floating_ips/{id}
inline constexpr Operation GetFloatingIpsIDOperation{"GetFloatingIpsID", "GET", "/floating_ips/{id}"};
using GetFloatingIpsIDParams = IDParams;
using GetFloatingIpsIDOK = OK<GetFloatingIpsIDOperation, models::FloatingIP>;
using GetFloatingIpsIDNotFound = NotFound<GetFloatingIpsIDOperation>;
using GetFloatingIpsIDOp =
    Op<GetFloatingIpsIDOperation, GetFloatingIpsIDParams, GetFloatingIpsIDOK, GetFloatingIpsIDNotFound>;

// POST /floating_ips
inline constexpr Operation PostFloatingIpsOperation{"PostFloatingIps", "POST", "/floating_ips", true};
using PostFloatingIpsParams = BodyParams<models::PostFloatingIpsParamsBody>;
using PostFloatingIpsCreated = Created<PostFloatingIpsOperation, models::FloatingIP>;
using PostFloatingIpsBadRequest = BadRequest<PostFloatingIpsOperation>;
using PostFloatingIpsOp =
    Op<PostFloatingIpsOperation, PostFloatingIpsParams, PostFloatingIpsCreated, PostFloatingIpsBadRequest>;

// PATCH /floating_ips/{id}: a new name and target.
inline constexpr Operation PatchFloatingIpsIDOperation{"PatchFloatingIpsID", "PATCH", "/floating_ips/{id}"};
using PatchFloatingIpsIDParams = BodyIDParams<models::PatchFloatingIpsIDParamsBody>;
using PatchFloatingIpsIDOK = OK<PatchFloatingIpsIDOperation, models::FloatingIP>;
using PatchFloatingIpsIDBadRequest = BadRequest<PatchFloatingIpsIDOperation>;
using PatchFloatingIpsIDNotFound = NotFound<PatchFloatingIpsIDOperation>;
using PatchFloatingIpsIDOp = Op<PatchFloatingIpsIDOperation, PatchFloatingIpsIDParams, PatchFloatingIpsIDOK,
                                PatchFloatingIpsIDBadRequest, PatchFloatingIpsIDNotFound>;

// DELETE /floating_ips/{id}
inline constexpr Operation DeleteFloatingIpsIDOperation{"DeleteFloatingIpsID", "DELETE", "/floating_ips/{id}"};
using DeleteFloatingIpsIDParams = IDParams;
using DeleteFloatingIpsIDNoContent = NoContent<DeleteFloatingIpsIDOperation>;
using DeleteFloatingIpsIDNotFound = NotFound<DeleteFloatingIpsIDOperation>;
using DeleteFloatingIpsIDOp = Op<DeleteFloatingIpsIDOperation, DeleteFloatingIpsIDParams,
                                 DeleteFloatingIpsIDNoContent, DeleteFloatingIpsIDNotFound>;

}  // namespace strato::api::client::network
