/*
 * Builds the shared table for a link to another resource, kept in a function-local static so it is
 * made on the first call only. href, id and name carry urlPattern, uuid and namePattern, while crn
 * has no check.
 */
#include "api/models/resource_reference.h"

namespace strato::api::models {

const Schema<ResourceReference>& ResourceReference::schema() {
  static const Schema<ResourceReference> s("ResourceReference", {
                                                                    {"crn", &ResourceReference::Crn},
                                                                    {"href", &ResourceReference::Href, urlPattern},
                                                                    {"id", &ResourceReference::ID, uuid},
                                                                    {"name", &ResourceReference::Name, namePattern},
                                                                });
  return s;
}

}  // namespace strato::api::models
