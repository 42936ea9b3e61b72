#pragma once
// The flavor catalogue: one page of flavors, one flavor by its identifier.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/compute_list_envelopes.h"
#include "api/models/flavor.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /flavors
inline constexpr Operation GetFlavorsOperation{"GetFlavors", "GET", "/flavors"};
using GetFlavorsParams = PageParams;
using GetFlavorsOK = OK<GetFlavorsOperation, models::GetFlavorsOKBody>;
using GetFlavorsOp = Op<GetFlavorsOperation, GetFlavorsParams, GetFlavorsOK>;

// GET /flavors/{id}
inline constexpr Operation GetFlavorsIDOperation{"GetFlavorsID", "GET", "/flavors/{id}"};
using GetFlavorsIDParams = IDParams;
using GetFlavorsIDOK = OK<GetFlavorsIDOperation, models::Flavor>;
using GetFlavorsIDNotFound = NotFound<GetFlavorsIDOperation>;
using GetFlavorsIDOp = Op<GetFlavorsIDOperation, GetFlavorsIDParams, GetFlavorsIDOK, GetFlavorsIDNotFound>;

}  // namespace strato::api::client::compute
