#pragma once
// Parameter records put together from the members they share with others.
//
// Many operations take the same parameters: an identifier in the path, a
// body, the page size and the common list filters. Each such member, with the
// row that writes it, is declared once here; a parameter record lists the
// ones it takes, in the order they are written:
//
//   struct PatchVpcsIDParams : ParamsOf<BodyMember<models::PatchVpcsIDParamsBody>, IDPath> {};
//
// gives a record with the public members `Body` and `ID` (then the members
// every record has) whose `wire` table is the rows of its parts, in order.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "api/client/runtime.h"

namespace strato::api::client {

// A parameter record of the given members.
template <class... Members>
struct ParamsOf : Params, Members... {
  static constexpr auto wire = std::tuple_cat(Members::wire...);
};

// The request body, sent only when present.
template <class B>
struct BodyMember {
  std::optional<B> Body;
  static constexpr auto wire = std::tuple{body(&BodyMember::Body)};
};

// The identifier "id" in the path.
struct IDPath {
  std::string ID;
  static constexpr auto wire = std::tuple{path("id", &IDPath::ID)};
};

// The page size, 50 unless set otherwise.
struct LimitQuery {
  std::optional<std::int32_t> Limit = 50;
  static constexpr auto wire = std::tuple{query("limit", &LimitQuery::Limit)};
};

// Where a page starts.
struct StartQuery {
  std::optional<std::string> Start;
  static constexpr auto wire = std::tuple{query("start", &StartQuery::Start)};
};

// The tag filter.
struct TagQuery {
  std::optional<std::string> Tag;
  static constexpr auto wire = std::tuple{query("tag", &TagQuery::Tag)};
};

// The resource group filter.
struct ResourceGroupQuery {
  std::optional<std::string> ResourceGroupID;
  static constexpr auto wire = std::tuple{query("resource_group.id", &ResourceGroupQuery::ResourceGroupID)};
};

// The VPC filters: by CRN, identifier or name.
struct VpcQuery {
  std::optional<std::string> VpcCrn;
  std::optional<std::string> VpcID;
  std::optional<std::string> VpcName;
  static constexpr auto wire = std::tuple{
      query("vpc.crn", &VpcQuery::VpcCrn),
      query("vpc.id", &VpcQuery::VpcID),
      query("vpc.name", &VpcQuery::VpcName),
  };
};

// The zone filter.
struct ZoneQuery {
  std::optional<std::string> ZoneName;
  static constexpr auto wire = std::tuple{query("zone.name", &ZoneQuery::ZoneName)};
};

}  // namespace strato::api::client
