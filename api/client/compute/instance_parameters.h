#pragma once
// Parameter records shared by the operations on the parts of one instance
// (actions, network interfaces, volume attachments, their tags). Each
// operation names its own record as an alias of one of these shapes; members
// stand in the order they are written to the request.

#include <optional>
#include <string>
#include <tuple>

#include "api/client/runtime.h"

namespace strato::api::client::compute {

// One part of an instance: "id" (the part) and "instance_id".
struct InstancePartParams : Params {
  std::string ID;
  std::string InstanceID;
  using P = InstancePartParams;
  static constexpr auto wire = std::tuple{path("id", &P::ID), path("instance_id", &P::InstanceID)};
};

// The parts of an instance, filtered by resource group and tag; not paged.
struct InstancePartListParams : Params {
  std::string InstanceID;
  std::optional<std::string> ResourceGroupID;
  std::optional<std::string> Tag;
  using P = InstancePartListParams;
  static constexpr auto wire =
      std::tuple{path("instance_id", &P::InstanceID), query("resource_group.id", &P::ResourceGroupID),
                 query("tag", &P::Tag)};
};

// A new part of an instance: its body, then "instance_id".
template <class B>
struct InstancePartCreateParams : Params {
  std::optional<B> Body;
  std::string InstanceID;
  using P = InstancePartCreateParams;
  static constexpr auto wire = std::tuple{body(&P::Body), path("instance_id", &P::InstanceID)};
};

// A change to a part of an instance: its body, then "id" and "instance_id".
template <class B>
struct InstancePartUpdateParams : Params {
  std::optional<B> Body;
  std::string ID;
  std::string InstanceID;
  using P = InstancePartUpdateParams;
  static constexpr auto wire =
      std::tuple{body(&P::Body), path("id", &P::ID), path("instance_id", &P::InstanceID)};
};

}  // namespace strato::api::client::compute
