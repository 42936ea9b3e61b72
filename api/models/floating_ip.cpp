/*
 * Builds the field tables of a floating IP and of the two request bodies that reserve and update
 * one. Each schema() keeps its table in a function-local static that is built on the first call
 * and returned by reference afterwards, so all callers share one table per type. The response
 * table checks href as a URL, id as a UUID and status against a fixed list. The bodies check only
 * the name pattern and mark their references as nested records.
 */
#include "api/models/floating_ip.h"

namespace strato::api::models {

const Schema<FloatingIP>& FloatingIP::schema() {
  // Status is limited to "pending" or "available"; address and tags carry no check.
  static const Schema<FloatingIP> s("FloatingIP",
                                    {
                                        {"address", &FloatingIP::Address},
                                        {"created_at", &FloatingIP::CreatedAt},
                                        {"crn", &FloatingIP::Crn},
                                        {"href", &FloatingIP::Href, urlPattern},
                                        {"id", &FloatingIP::ID, uuid},
                                        {"name", &FloatingIP::Name, namePattern},
                                        {"resource_group", &FloatingIP::ResourceGroup, nested},
                                        {"status", &FloatingIP::Status, oneOf(R"(["pending","available"])")},
                                        {"tags", &FloatingIP::Tags},
                                        {"target", &FloatingIP::Target, nested},
                                        {"zone", &FloatingIP::Zone, nested},
                                    });
  return s;
}

const Schema<PostFloatingIpsParamsBody>& PostFloatingIpsParamsBody::schema() {
  // The reservation body has no id, status or address keys; those appear only in the response
  // table above.
  static const Schema<PostFloatingIpsParamsBody> s(
      "PostFloatingIpsParamsBody", {
                                       {"name", &PostFloatingIpsParamsBody::Name, namePattern},
                                       {"resource_group", &PostFloatingIpsParamsBody::ResourceGroup, nested},
                                       {"tags", &PostFloatingIpsParamsBody::Tags},
                                       {"target", &PostFloatingIpsParamsBody::Target, nested},
                                       {"zone", &PostFloatingIpsParamsBody::Zone, nested},
                                   });
  return s;
}

const Schema<PatchFloatingIpsIDParamsBody>& PatchFloatingIpsIDParamsBody::schema() {
  // The update table lists only name and target, so the response's other keys are not part of it.
  static const Schema<PatchFloatingIpsIDParamsBody> s("PatchFloatingIpsIDParamsBody",
                                                      {
                                                          {"name", &PatchFloatingIpsIDParamsBody::Name, namePattern},
                                                          {"target", &PatchFloatingIpsIDParamsBody::Target, nested},
                                                      });
  return s;
}

}  // namespace strato::api::models
