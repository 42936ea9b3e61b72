#include "models/records.h"

namespace strato::models {

namespace {

using api::models::alwaysWritten;
using api::models::namePattern;
using api::models::nested;
using api::models::oneOf;
using api::models::Pattern;
using api::models::required;
using api::models::Rule;
using api::models::urlPattern;

const Pattern uuidPattern{"^[0-9a-fA-F]{8}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{12}$"};
const Pattern errorCodePattern{"^[a-z]+(_[a-z]+)*$"};

// Written always and required to be present (not empty for plain texts).
constexpr Rule always(Rule r = {}) { return alwaysWritten(required(r)); }

}  // namespace

const Schema<Region>& Region::schema() {
  static const Schema<Region> s("Region",
                                {
                                    {"endpoint", &Region::Endpoint, always()},
                                    {"href", &Region::Href, always(urlPattern)},
                                    {"name", &Region::Name, always(namePattern)},
                                    {"status", &Region::Status, always(oneOf(R"(["available","unavailable"])"))},
                                });
  return s;
}

const Schema<GetRegionsOKBody>& GetRegionsOKBody::schema() {
  static const Schema<GetRegionsOKBody> s("GetRegionsOKBody",
                                          {{"regions", &GetRegionsOKBody::Regions, always(nested)}});
  return s;
}

const Schema<ZoneRegion>& ZoneRegion::schema() {
  static const Schema<ZoneRegion> s("ZoneRegion", {
                                                      {"href", &ZoneRegion::Href, always(urlPattern)},
                                                      {"name", &ZoneRegion::Name, namePattern},
                                                  });
  return s;
}

const Schema<Zone>& Zone::schema() {
  static const Schema<Zone> s("Zone",
                              {
                                  {"href", &Zone::Href, always(urlPattern)},
                                  {"name", &Zone::Name, always(namePattern)},
                                  {"region", &Zone::Region, always(nested)},
                                  {"status", &Zone::Status, always(oneOf(R"(["available","unavailable","impaired"])"))},
                              });
  return s;
}

const Schema<GetRegionsRegionNameZonesOKBody>& GetRegionsRegionNameZonesOKBody::schema() {
  static const Schema<GetRegionsRegionNameZonesOKBody> s(
      "GetRegionsRegionNameZonesOKBody", {{"zones", &GetRegionsRegionNameZonesOKBody::Zones, always(nested)}});
  return s;
}

const Schema<VortaerrorErrorsItemsTarget>& VortaerrorErrorsItemsTarget::schema() {
  static const Schema<VortaerrorErrorsItemsTarget> s(
      "VortaerrorErrorsItemsTarget",
      {
          {"name", &VortaerrorErrorsItemsTarget::Name, always()},
          {"type", &VortaerrorErrorsItemsTarget::Type, always(oneOf(R"(["field","parameter","header"])"))},
      });
  return s;
}

const Schema<VortaerrorErrorsItems>& VortaerrorErrorsItems::schema() {
  static const Schema<VortaerrorErrorsItems> s("VortaerrorErrorsItems",
                                               {
                                                   {"code", &VortaerrorErrorsItems::Code, always(errorCodePattern)},
                                                   {"message", &VortaerrorErrorsItems::Message, always()},
                                                   {"more_info", &VortaerrorErrorsItems::MoreInfo, urlPattern},
                                                   {"target", &VortaerrorErrorsItems::Target, nested},
                                               });
  return s;
}

const Schema<Vortaerror>& Vortaerror::schema() {
  static const Schema<Vortaerror> s("Vortaerror", {
                                                      {"errors", &Vortaerror::Errors, always(nested)},
                                                      {"trace", &Vortaerror::Trace, always(uuidPattern)},
                                                  });
  return s;
}

Error Generation::Validate(const Formats& formats) const {
  // The same two values as the data model's generation.
  return api::models::Generation(static_cast<const std::string&>(*this)).Validate(formats);
}

}  // namespace strato::models
