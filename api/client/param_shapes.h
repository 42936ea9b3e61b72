#pragma once
// Parameter records shared by operations of one shape: path values only, a
// body with path values, and the plain page request. Each operation names its
// record by alias (`using GetImagesIDParams = IDParams;`), so one record
// serves every operation that writes the same wire names.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "api/client/runtime.h"

namespace strato::api::client {

// {id}
struct IDParams : Params {
  std::string ID;
  static constexpr auto wire = std::tuple{path("id", &IDParams::ID)};
};

// {name}
struct NameParams : Params {
  std::string Name;
  static constexpr auto wire = std::tuple{path("name", &NameParams::Name)};
};

// {id} and {tag_name}
struct IDTagNameParams : Params {
  std::string ID;
  std::string TagName;
  using P = IDTagNameParams;
  static constexpr auto wire = std::tuple{path("id", &P::ID), path("tag_name", &P::TagName)};
};

// {id} of a resource under {server_id}
struct IDServerIDParams : Params {
  std::string ID;
  std::string ServerID;
  using P = IDServerIDParams;
  static constexpr auto wire = std::tuple{path("id", &P::ID), path("server_id", &P::ServerID)};
};

// {tag_name} of a resource {id} under {server_id}
struct IDServerIDTagNameParams : Params {
  std::string ID;
  std::string ServerID;
  std::string TagName;
  using P = IDServerIDTagNameParams;
  static constexpr auto wire =
      std::tuple{path("id", &P::ID), path("server_id", &P::ServerID), path("tag_name", &P::TagName)};
};

// A body alone.
template <class B>
struct BodyParams : Params {
  std::optional<B> Body;
  static constexpr auto wire = std::tuple{body(&BodyParams::Body)};
};

// A body for {id}.
template <class B>
struct BodyIDParams : Params {
  std::optional<B> Body;
  std::string ID;
  using P = BodyIDParams;
  static constexpr auto wire = std::tuple{body(&P::Body), path("id", &P::ID)};
};

// A body for {server_id}.
template <class B>
struct BodyServerIDParams : Params {
  std::optional<B> Body;
  std::string ServerID;
  using P = BodyServerIDParams;
  static constexpr auto wire = std::tuple{body(&P::Body), path("server_id", &P::ServerID)};
};

// A body for {id} under {server_id}.
template <class B>
struct BodyIDServerIDParams : Params {
  std::optional<B> Body;
  std::string ID;
  std::string ServerID;
  using P = BodyIDServerIDParams;
  static constexpr auto wire = std::tuple{body(&P::Body), path("id", &P::ID), path("server_id", &P::ServerID)};
};

// One page of a collection: "limit" (50 unless changed) and "start".
struct PageParams : Params {
  std::optional<std::int32_t> Limit = 50;
  std::optional<std::string> Start;
  using P = PageParams;
  static constexpr auto wire = std::tuple{query("limit", &P::Limit), query("start", &P::Start)};
};

}  // namespace strato::api::client
