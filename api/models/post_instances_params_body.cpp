// The tables of the instance creation request and of its server twin.
#include "api/models/post_instances_params_body.h"

#include "api/models/post_servers_params_body.h"

namespace strato::api::models {

// Builds the table for one NewVolumeOf instance. Every RecordName has its own function-local
// static, so each volume record, such as PostInstancesParamsBodyBootVolumeAttachmentVolume, gets a
// separate table under that name.
template <FixedName RecordName>
auto NewVolumeOf<RecordName>::schema() -> const Schema<NewVolumeOf>& {
  using Self = NewVolumeOf;
  // Record-valued members carry nested, and fixed choices carry oneOf with a JSON array of allowed
  // values. capacity carries between(10, 64000), id carries uuid and name carries namePattern,
  // while auto_delete, crn and tags carry nothing.
  static const Schema<Self> s(RecordName.view(),
                              {
                                  {"auto_delete", &Self::AutoDelete},
                                  {"billing_term", &Self::BillingTerm, oneOf(R"(["hourly","monthly"])")},
                                  {"capacity", &Self::Capacity, between(10, 64000)},
                                  {"crn", &Self::Crn},
                                  {"encryption_key", &Self::EncryptionKey, nested},
                                  {"id", &Self::ID, uuid},
                                  {"iops", &Self::Iops, oneOf("[1000,10000,100000]")},
                                  {"name", &Self::Name, namePattern},
                                  {"profile", &Self::Profile, nested},
                                  {"resource_group", &Self::ResourceGroup, nested},
                                  {"source_snapshot", &Self::SourceSnapshot, nested},
                                  {"tags", &Self::Tags},
                                  {"type", &Self::Type, oneOf(R"(["boot","data"])")},
                              });
  return s;
}

// This is the floating IP table of the primary interface: only name carries a pattern, and only
// resource_group is nested.
template <FixedName RecordName>
auto NewFloatingIPOf<RecordName>::schema() -> const Schema<NewFloatingIPOf>& {
  using Self = NewFloatingIPOf;
  static const Schema<Self> s(RecordName.view(), {
                                                     {"address", &Self::Address},
                                                     {"crn", &Self::Crn},
                                                     {"name", &Self::Name, namePattern},
                                                     {"resource_group", &Self::ResourceGroup, nested},
                                                     {"tags", &Self::Tags},
                                                 });
  return s;
}

// Combines this record's own floating_ips row with the rows supplied by the
// NetworkInterfaceRequestFields base. Those rows are requested with Self so they match this
// record's FieldDef type.
template <FixedName RecordName>
auto NewPrimaryNetworkInterfaceOf<RecordName>::schema() -> const Schema<NewPrimaryNetworkInterfaceOf>& {
  using Self = NewPrimaryNetworkInterfaceOf;
  // An immediately invoked lambda is used because the static table needs a single initializer,
  // while its row list is assembled in steps.
  static const Schema<Self> s(RecordName.view(), [] {
    std::vector<FieldDef<Self>> rows{{"floating_ips", &Self::FloatingIps}};
    // The template keyword is needed because interfaceRows is a member template of a base that
    // depends on RecordName. Rows are appended after floating_ips, so floating_ips is always the
    // first row.
    for (auto& row : NetworkInterfaceRequestFields<RecordName>::template interfaceRows<Self>()) rows.push_back(row);
    return rows;
  }());
  return s;
}

// Key table: all four members are plain strings; id carries uuid and name carries namePattern.
template <FixedName RecordName>
auto NewInstanceKeyOf<RecordName>::schema() -> const Schema<NewInstanceKeyOf>& {
  using Self = NewInstanceKeyOf;
  static const Schema<Self> s(RecordName.view(), {
                                                     {"crn", &Self::Crn},
                                                     {"fingerprint", &Self::Fingerprint},
                                                     {"id", &Self::ID, uuid},
                                                     {"name", &Self::Name, namePattern},
                                                 });
  return s;
}

// One definition serves both the instance and the server body. FlavorT changes only the flavor
// member's type, and the flavor row is the same nested row in both.
template <FixedName RecordName, class FlavorT>
auto NewInstanceBodyOf<RecordName, FlavorT>::schema() -> const Schema<NewInstanceBodyOf>& {
  using Self = NewInstanceBodyOf;
  // Only type carries oneOf, with "virtual" as its single value. keys, network_interfaces,
  // volume_attachments, tags and user_data carry no rule.
  static const Schema<Self> s(RecordName.view(),
                              {
                                  {"boot_volume_attachment", &Self::BootVolumeAttachment, nested},
                                  {"flavor", &Self::Flavor, nested},
                                  {"generation", &Self::Generation, nested},
                                  {"image", &Self::Image, nested},
                                  {"keys", &Self::Keys},
                                  {"name", &Self::Name, namePattern},
                                  {"network_interfaces", &Self::NetworkInterfaces},
                                  {"primary_network_interface", &Self::PrimaryNetworkInterface, nested},
                                  {"profile", &Self::Profile, nested},
                                  {"resource_group", &Self::ResourceGroup, nested},
                                  {"tags", &Self::Tags},
                                  {"type", &Self::Type, oneOf(R"(["virtual"])")},
                                  {"user_data", &Self::UserData},
                                  {"volume_attachments", &Self::VolumeAttachments},
                                  {"vpc", &Self::Vpc, nested},
                                  {"zone", &Self::Zone, nested},
                              });
  return s;
}

// The records made from these shapes.
STRATO_RECORD_TABLE(NewInstanceBodyOf<"PostInstancesParamsBody", CrnNameReferenceOf<"PostInstancesParamsBodyFlavor">>)
STRATO_RECORD_TABLE(NewInstanceBodyOf<"PostServersParamsBody", PostServersParamsBodyFlavor>)
STRATO_RECORD_TABLE(NewPrimaryNetworkInterfaceOf<"PostServersParamsBodyPrimaryNetworkInterface">)
STRATO_RECORD_TABLE(NewVolumeOf<"PostInstancesParamsBodyBootVolumeAttachmentVolume">)
STRATO_RECORD_TABLE(NewVolumeOf<"PostInstancesParamsBodyVolumeAttachmentsItemsVolume">)
STRATO_RECORD_TABLE(NewVolumeOf<"PostServersParamsBodyBootVolumeAttachmentVolume">)
STRATO_RECORD_TABLE(NewVolumeOf<"PostServersParamsBodyVolumeAttachmentsItemsVolume">)

}  // namespace strato::api::models
