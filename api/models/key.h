#pragma once
// SSH public keys: the stored key, and the bodies that create and rename one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/request_shapes.h"
#include "api/models/resource_reference.h"

namespace strato::api::models {

struct Key : Model<Key> {
  DateTime CreatedAt;
  std::string Crn;
  std::string Fingerprint;
  std::string Href;
  std::string ID;
  std::optional<std::int32_t> Length;
  std::string Name;
  std::string PublicKey;
  std::optional<ResourceReference> ResourceGroup;
  std::vector<std::string> Tags;
  std::optional<std::string> Type;

  static const Schema<Key>& schema();
  bool operator==(const Key&) const = default;
};

using PostKeysParamsBodyResourceGroup = IDReferenceOf<"PostKeysParamsBodyResourceGroup">;

// The body of a key creation.
struct PostKeysParamsBody : Model<PostKeysParamsBody> {
  std::string Name;
  std::string PublicKey;
  std::optional<PostKeysParamsBodyResourceGroup> ResourceGroup;
  std::vector<std::string> Tags;
  std::optional<std::string> Type;

  static const Schema<PostKeysParamsBody>& schema();
  bool operator==(const PostKeysParamsBody&) const = default;
};

// The body of a key update.
using PatchKeysIDParamsBody = RenameBodyOf<"PatchKeysIDParamsBody">;

}  // namespace strato::api::models
