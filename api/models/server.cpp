/*
 * Defines the schema of a server's flavor: crn has no check, href must match the URL pattern and
 * the optional name must match the flavor name pattern.
 */
#include "api/models/server.h"

namespace strato::api::models {

const Schema<ServerFlavor>& ServerFlavor::schema() {
  static const Schema<ServerFlavor> s("ServerFlavor", {
                                                          {"crn", &ServerFlavor::Crn},
                                                          {"href", &ServerFlavor::Href, urlPattern},
                                                          {"name", &ServerFlavor::Name, flavorNamePattern},
                                                      });
  return s;
}

}  // namespace strato::api::models
