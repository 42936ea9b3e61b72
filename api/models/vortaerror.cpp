/*
 * Declares the member tables of the API error document, of each error in it and of an error's
 * target, and defines the pattern that error codes must match. Each table is a function-local
 * static built on first use, and an error's target is listed as nested within the error's table.
 */
#include "api/models/vortaerror.h"

namespace strato::api::models {

// Lower-case words joined by single underscores: "not_found" matches, while "Not_found",
// "not__found" and "_found" do not.
const Pattern errorCodePattern{"^[a-z]+(_[a-z]+)*$"};

const Schema<VortaerrorErrorsItemsTarget>& VortaerrorErrorsItemsTarget::schema() {
  static const Schema<VortaerrorErrorsItemsTarget> s(
      "VortaerrorErrorsItemsTarget", {
                                         {"name", &VortaerrorErrorsItemsTarget::Name},
                                         {"type", &VortaerrorErrorsItemsTarget::Type,
                                          oneOf(R"(["field","parameter","header"])")},
                                     });
  return s;
}

const Schema<VortaerrorErrorsItems>& VortaerrorErrorsItems::schema() {
  static const Schema<VortaerrorErrorsItems> s("VortaerrorErrorsItems",
                                               {
                                                   {"code", &VortaerrorErrorsItems::Code, errorCodePattern},
                                                   {"message", &VortaerrorErrorsItems::Message},
                                                   {"more_info", &VortaerrorErrorsItems::MoreInfo, urlPattern},
                                                   {"target", &VortaerrorErrorsItems::Target, nested},
                                               });
  return s;
}

// The document checks nothing: neither its list of errors nor its trace.
const Schema<Vortaerror>& Vortaerror::schema() {
  static const Schema<Vortaerror> s("Vortaerror", {
                                                      {"errors", &Vortaerror::Errors},
                                                      {"trace", &Vortaerror::Trace, uuid},
                                                  });
  return s;
}

}  // namespace strato::api::models
