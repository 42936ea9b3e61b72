/*
 * Declares the member tables of a zone and of the region it holds, both built once as
 * function-local statics.
 */
#include "api/models/zone.h"

namespace strato::api::models {

const Schema<ZoneRegion>& ZoneRegion::schema() {
  static const Schema<ZoneRegion> s("ZoneRegion", {
                                                      {"href", &ZoneRegion::Href, urlPattern},
                                                      {"name", &ZoneRegion::Name, namePattern},
                                                  });
  return s;
}

const Schema<Zone>& Zone::schema() {
  // A zone's status may only be "available", "unavailable" or "impaired"; its href and name take
  // the same checks as the region's.
  static const Schema<Zone> s("Zone", {
                                          {"href", &Zone::Href, urlPattern},
                                          {"name", &Zone::Name, namePattern},
                                          {"region", &Zone::Region, nested},
                                          {"status", &Zone::Status,
                                           oneOf(R"(["available","unavailable","impaired"])")},
                                      });
  return s;
}

}  // namespace strato::api::models
