/*
 * Gives pagedSchema the two item keys of the instance list answer.
 */
#include "api/models/get_instances_okbody.h"

namespace strato::api::models {

const Schema<GetInstancesOKBody>& GetInstancesOKBody::schema() {
  return pagedSchema("GetInstancesOKBody", {{"instances", &GetInstancesOKBody::Instances},
                                            {"servers", &GetInstancesOKBody::Servers}});
}

}  // namespace strato::api::models
