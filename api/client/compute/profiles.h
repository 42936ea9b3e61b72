#pragma once
// The profile catalogues of instances and of the older servers: one page of
// profiles, one profile by its name.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/compute_list_envelopes.h"
#include "api/models/instance_profile.h"
#include "api/models/server.h"

namespace strato::api::client::compute {

namespace models = ::strato::api::models;

// GET /instance/profiles
inline constexpr Operation GetInstanceProfilesOperation{"GetInstanceProfiles", "GET", "/instance/profiles"};
using GetInstanceProfilesParams = PageParams;
using GetInstanceProfilesOK = OK<GetInstanceProfilesOperation, models::GetInstanceProfilesOKBody>;
using GetInstanceProfilesOp = Op<GetInstanceProfilesOperation, GetInstanceProfilesParams, GetInstanceProfilesOK>;

// GET /instance/profiles/{name}
inline constexpr Operation GetInstanceProfilesNameOperation{"GetInstanceProfilesName", "GET", "/instance/profiles/{name}"};
using GetInstanceProfilesNameParams = NameParams;
using GetInstanceProfilesNameOK = OK<GetInstanceProfilesNameOperation, models::InstanceProfile>;
using GetInstanceProfilesNameNotFound = NotFound<GetInstanceProfilesNameOperation>;
using GetInstanceProfilesNameOp = Op<GetInstanceProfilesNameOperation, GetInstanceProfilesNameParams,
                                     GetInstanceProfilesNameOK, GetInstanceProfilesNameNotFound>;

// GET /server/profiles
inline constexpr Operation GetServerProfilesOperation{"GetServerProfiles", "GET", "/server/profiles"};
using GetServerProfilesParams = PageParams;
using GetServerProfilesOK = OK<GetServerProfilesOperation, models::GetServerProfilesOKBody>;
using GetServerProfilesOp = Op<GetServerProfilesOperation, GetServerProfilesParams, GetServerProfilesOK>;

// GET /server/profiles/{name}
inline constexpr Operation GetServerProfilesNameOperation{"GetServerProfilesName", "GET", "/server/profiles/{name}"};
using GetServerProfilesNameParams = NameParams;
using GetServerProfilesNameOK = OK<GetServerProfilesNameOperation, models::ServerProfile>;
using GetServerProfilesNameNotFound = NotFound<GetServerProfilesNameOperation>;
using GetServerProfilesNameOp = Op<GetServerProfilesNameOperation, GetServerProfilesNameParams, GetServerProfilesNameOK,
                                   GetServerProfilesNameNotFound>;

}  // namespace strato::api::client::compute
