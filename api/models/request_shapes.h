#pragma once
// The shapes that recur in the compute request bodies: references by
// identifier, by CRN, by CRN or name and by CRN, identifier or name; the body
// that carries nothing but a new name; a network interface to create; a volume
// attachment to create. Each place in a body is a type of its own, named after
// that place (the parent's name followed by the member's); a shape names the
// records below it from its own name.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"
#include "api/models/name_join.h"

namespace strato::api::models {

// `id` only; checks nothing (resource groups).
template <FixedName RecordName>
struct IDReferenceOf : Model<IDReferenceOf<RecordName>> {
  std::string ID;

  static const Schema<IDReferenceOf>& schema();
  bool operator==(const IDReferenceOf&) const = default;
};

// `crn` only; checks nothing (encryption keys).
template <FixedName RecordName>
struct CrnReferenceOf : Model<CrnReferenceOf<RecordName>> {
  std::string Crn;

  static const Schema<CrnReferenceOf>& schema();
  bool operator==(const CrnReferenceOf&) const = default;
};

// `crn`, `name` (flavors, profiles).
template <FixedName RecordName>
struct CrnNameReferenceOf : Model<CrnNameReferenceOf<RecordName>> {
  std::string Crn;
  std::string Name;

  static const Schema<CrnNameReferenceOf>& schema();
  bool operator==(const CrnNameReferenceOf&) const = default;
};

// `crn`, `id`, `name` (images, VPCs, subnets, security groups, snapshots, volumes).
template <FixedName RecordName>
struct CrnIDNameReferenceOf : Model<CrnIDNameReferenceOf<RecordName>> {
  std::string Crn;
  std::string ID;
  std::string Name;

  static const Schema<CrnIDNameReferenceOf>& schema();
  bool operator==(const CrnIDNameReferenceOf&) const = default;
};

// A body that renames something: `name` only.
template <FixedName RecordName>
struct RenameBodyOf : Model<RenameBodyOf<RecordName>> {
  std::string Name;

  static const Schema<RenameBodyOf>& schema();
  bool operator==(const RenameBodyOf&) const = default;
};

// The members of a network interface to create, from `name` to `tags`; the
// further interfaces of an instance creation and the interface creation body
// hold them alone, the primary interface of an instance creation after its
// floating IPs.
template <FixedName RecordName>
struct NetworkInterfaceRequestFields {
  using ResourceGroupType = IDReferenceOf<joinName(RecordName, "ResourceGroup")>;
  using SecurityGroupsItemsType = CrnIDNameReferenceOf<joinName(RecordName, "SecurityGroupsItems")>;
  using SecurityGroupsType = ModelList<SecurityGroupsItemsType, joinName(RecordName, "SecurityGroups")>;
  using SubnetType = CrnIDNameReferenceOf<joinName(RecordName, "Subnet")>;

  std::string Name;
  std::int64_t PortSpeed = 0;
  std::string PrimaryIPV4Address;
  std::string PrimaryIPV6Address;
  std::optional<ResourceGroupType> ResourceGroup;
  std::vector<std::string> SecondaryAddresses;
  SecurityGroupsType SecurityGroups;
  std::optional<SubnetType> Subnet;
  std::vector<std::string> Tags;

  bool operator==(const NetworkInterfaceRequestFields&) const = default;

 protected:
  // The rows of these members, for the table of a record R that holds them.
  template <class R>
  static std::vector<FieldDef<R>> interfaceRows() {
    using F = NetworkInterfaceRequestFields;
    return {
        {"name", &F::Name, namePattern},
        {"port_speed", &F::PortSpeed},
        {"primary_ipv4_address", &F::PrimaryIPV4Address},
        {"primary_ipv6_address", &F::PrimaryIPV6Address},
        {"resource_group", &F::ResourceGroup, nested},
        {"secondary_addresses", &F::SecondaryAddresses},
        {"security_groups", &F::SecurityGroups},
        {"subnet", &F::Subnet, nested},
        {"tags", &F::Tags},
    };
  }
};

// A network interface to create.
template <FixedName RecordName>
struct NetworkInterfaceRequestOf : NetworkInterfaceRequestFields<RecordName>,
                                   Model<NetworkInterfaceRequestOf<RecordName>> {
  static const Schema<NetworkInterfaceRequestOf>& schema();
  bool operator==(const NetworkInterfaceRequestOf&) const = default;
};

// A volume attachment to create: its name, resource group, tags and the
// volume (a reference to an existing volume, or a new volume's description).
template <FixedName RecordName, class VolumeT>
struct VolumeAttachmentRequestOf : Model<VolumeAttachmentRequestOf<RecordName, VolumeT>> {
  using ResourceGroupType = IDReferenceOf<joinName(RecordName, "ResourceGroup")>;
  using VolumeType = VolumeT;

  std::string Name;
  std::optional<ResourceGroupType> ResourceGroup;
  std::vector<std::string> Tags;
  std::optional<VolumeT> Volume;

  static const Schema<VolumeAttachmentRequestOf>& schema();
  bool operator==(const VolumeAttachmentRequestOf&) const = default;
};

}  // namespace strato::api::models
