/*
 * Builds the one-row table of NameReference, tying its name member to namePattern.
 */
#include "api/models/name_reference.h"

namespace strato::api::models {

const Schema<NameReference>& NameReference::schema() {
  static const Schema<NameReference> s("NameReference", {{"name", &NameReference::Name, namePattern}});
  return s;
}

}  // namespace strato::api::models
