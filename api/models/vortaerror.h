#pragma once
// The API error document: the errors of a failed request and its trace.

#include <string>

#include "api/models/engine.h"

namespace strato::api::models {

// What an error is about: a field, a parameter or a header.
struct VortaerrorErrorsItemsTarget : Model<VortaerrorErrorsItemsTarget> {
  std::string Name;
  std::string Type;

  static const Schema<VortaerrorErrorsItemsTarget>& schema();
  bool operator==(const VortaerrorErrorsItemsTarget&) const = default;
};

// One error.
struct VortaerrorErrorsItems : Model<VortaerrorErrorsItems> {
  std::string Code;
  std::string Message;
  std::string MoreInfo;
  std::optional<VortaerrorErrorsItemsTarget> Target;

  static const Schema<VortaerrorErrorsItems>& schema();
  bool operator==(const VortaerrorErrorsItems&) const = default;
};

using VortaerrorErrors = ModelList<VortaerrorErrorsItems, "VortaerrorErrors">;

// The API error document.
struct Vortaerror : Model<Vortaerror> {
  VortaerrorErrors Errors;
  std::string Trace;

  static const Schema<Vortaerror>& schema();
  bool operator==(const Vortaerror&) const = default;
};

// "^[a-z]+(_[a-z]+)*$"
extern const Pattern errorCodePattern;

}  // namespace strato::api::models
