/*
 * Builds the tables of the server flavor and of its working record, and reads the flavor from JSON
 * by laying the given object over a default one.
 */
#include "api/models/post_servers_params_body.h"

namespace strato::api::models {

const Schema<PostServersParamsBodyFlavorAlias>& PostServersParamsBodyFlavorAlias::schema() {
  static const Schema<PostServersParamsBodyFlavorAlias> s("PostServersParamsBodyFlavorAlias",
                                                          {
                                                              {"crn", &PostServersParamsBodyFlavorAlias::Crn},
                                                              {"name", &PostServersParamsBodyFlavorAlias::Name},
                                                          });
  return s;
}

const Schema<PostServersParamsBodyFlavor>& PostServersParamsBodyFlavor::schema() {
  // Unlike the working record's table, this name row carries flavorNamePattern.
  static const Schema<PostServersParamsBodyFlavor> s(
      "PostServersParamsBodyFlavor", {
                                         {"crn", &PostServersParamsBodyFlavor::Crn},
                                         {"name", &PostServersParamsBodyFlavor::Name, flavorNamePattern},
                                     });
  return s;
}

// Example: {"crn":"c"} reads as Crn "c" with Name "u1.1x2", while {"name":"u2"} gives Name "u2".
Error PostServersParamsBodyFlavor::UnmarshalJSON(const json::Value& v) {
  // The default first, then the given object over it: a member the object
  // holds replaces the default, a `name` of null removes it.
  static const json::Value defaults = json::Value::object({{"name", json::Value::string("u1.1x2")}});
  // Both reads fill this local record, and members are moved into this flavor only after both
  // return no error.
  PostServersParamsBodyFlavorAlias working;
  if (Error e = readRecordJSON(working, defaults)) return e;
  if (Error e = readRecordJSON(working, v)) return e;
  Crn = std::move(working.Crn);
  Name = std::move(working.Name);
  return nullptr;
}

}  // namespace strato::api::models
