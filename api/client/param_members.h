#pragma once
// The members of parameter records, one per kind of wire parameter, and the
// records put together from them.
//
// Many operations take the same parameters: an identifier in the path, a
// body, the page size and the common list filters. Each such member, with the
// row that writes it, is declared once here; a parameter record lists the
// ones it takes, in the order they are written (the body first, then by wire
// name, so that the first bad path value is the one reported):
//
//   using PatchVpcsIDParams = ParamsOf<BodyMember<models::PatchVpcsIDParamsBody>, IDPath>;
//
// gives a record with the public members `Body` and `ID` (then the members
// every record has) whose `wire` table is the rows of its parts, in order.
// The shapes many operations share are named in param_shapes.h.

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

// A value in the path: `Member` fills the hole {wireName}.
#define STRATO_PATH_MEMBER(Type, Member, wireName) \
  struct Type {                                    \
    std::string Member;                            \
    static constexpr auto wire = std::tuple{path(wireName, &Type::Member)}; \
  };

// A query value, sent only when present and not empty.
#define STRATO_QUERY_MEMBER(Type, Member, wireName) \
  struct Type {                                     \
    std::optional<std::string> Member;              \
    static constexpr auto wire = std::tuple{query(wireName, &Type::Member)}; \
  };

// The three filters naming one referenced resource: by CRN, identifier or name.
#define STRATO_REFERENCE_QUERY(Type, Stem, wirePrefix)                          \
  struct Type {                                                                 \
    std::optional<std::string> Stem##Crn;                                       \
    std::optional<std::string> Stem##ID;                                        \
    std::optional<std::string> Stem##Name;                                      \
    static constexpr auto wire = std::tuple{query(wirePrefix ".crn", &Type::Stem##Crn), \
                                            query(wirePrefix ".id", &Type::Stem##ID),   \
                                            query(wirePrefix ".name", &Type::Stem##Name)}; \
  };

// Path values.
STRATO_PATH_MEMBER(AddressPath, Address, "address")
STRATO_PATH_MEMBER(IDPath, ID, "id")
STRATO_PATH_MEMBER(InstanceIDPath, InstanceID, "instance_id")
STRATO_PATH_MEMBER(NamePath, Name, "name")
STRATO_PATH_MEMBER(NetworkACLIDPath, NetworkACLID, "network_acl_id")
STRATO_PATH_MEMBER(NetworkInterfaceIDPath, NetworkInterfaceID, "network_interface_id")
STRATO_PATH_MEMBER(RegionNamePath, RegionName, "region_name")
STRATO_PATH_MEMBER(SecurityGroupIDPath, SecurityGroupID, "security_group_id")
STRATO_PATH_MEMBER(ServerIDPath, ServerID, "server_id")
STRATO_PATH_MEMBER(SubnetIDPath, SubnetID, "subnet_id")
STRATO_PATH_MEMBER(TagNamePath, TagName, "tag_name")
STRATO_PATH_MEMBER(VolumeIDPath, VolumeID, "volume_id")
STRATO_PATH_MEMBER(VpcIDPath, VpcID, "vpc_id")
STRATO_PATH_MEMBER(ZoneNamePath, ZoneName, "zone_name")

// The page size, 50 unless set otherwise.
struct LimitQuery {
  std::optional<std::int32_t> Limit = 50;
  static constexpr auto wire = std::tuple{query("limit", &LimitQuery::Limit)};
};

// Query values: where a page starts, and the list filters.
STRATO_QUERY_MEMBER(StartQuery, Start, "start")
STRATO_QUERY_MEMBER(TagQuery, Tag, "tag")
STRATO_QUERY_MEMBER(ResourceGroupQuery, ResourceGroupID, "resource_group.id")
STRATO_QUERY_MEMBER(ZoneQuery, ZoneName, "zone.name")
STRATO_QUERY_MEMBER(VisibilityQuery, Visibility, "visibility")
// The rule direction filter, sent as given.
STRATO_QUERY_MEMBER(DirectionQuery, Direction, "direction")
STRATO_REFERENCE_QUERY(VpcQuery, Vpc, "vpc")
STRATO_REFERENCE_QUERY(NetworkACLQuery, NetworkACL, "network_acl")
STRATO_REFERENCE_QUERY(NetworkInterfacesSubnetQuery, NetworkInterfacesSubnet, "network_interfaces.subnet")

#undef STRATO_PATH_MEMBER
#undef STRATO_QUERY_MEMBER
#undef STRATO_REFERENCE_QUERY

}  // namespace strato::api::client
