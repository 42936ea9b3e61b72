/*
 * Encodes and decodes the key map that keeps every member of a file, normalizing it through the
 * codec on the way in and out.
 */
#include "sdk/configuration/record_store.h"

#include "sdk/configuration/codec.h"

namespace strato::sdk::configuration {

std::pair<std::string, Error> RawKeyMap::Marshal() const {
  json::Value normalized = map;
  if (Error err = normalizeKeyMap(normalized)) return {std::string(), err};
  return {marshalKeyMap(normalized), nullptr};
}

Error RawKeyMap::Unmarshal(std::string_view bytes) {
  auto [doc, err] = parseJSON(bytes);
  if (err) return err;
  if (doc.isNull()) return nullptr;
  if (!doc.isObject()) return makeError("cannot decode " + describeJSONKind(doc) + " into a key map");
  // Normalized before any member is set, so a failure leaves the map unchanged.
  if (Error normErr = normalizeKeyMap(doc)) return normErr;
  for (auto& [key, value] : doc.members()) map.set(key, std::move(value));
  return nullptr;
}

}  // namespace strato::sdk::configuration
