/*
 * Defines the schemas of a volume and of its create and update bodies. It also defines how an
 * attachment item is checked: the item is a resource reference plus a server of its own. Rules
 * used more than once sit in the unnamed namespace, so the record and the bodies agree on capacity
 * bounds, billing terms, IOPS values and volume types. Each schema is a function-local static
 * built on its first call.
 */
#include "api/models/volume.h"

namespace strato::api::models {

namespace {

// The rules that the volume and its bodies share.
constexpr Rule capacityRule = between(10, 64000);
// Allowed values are written as JSON array literals; the IOPS list holds numbers and the other two
// hold texts.
constexpr const char* billingTerms = R"(["hourly","monthly"])";
constexpr const char* iopsValues = "[1000,10000,100000]";
constexpr const char* volumeTypes = R"(["boot","data"])";

}  // namespace

// Only the returned volume has created_at, crn, href, id and status. Its status values are written
// inline because no body uses them.
const Schema<Volume>& Volume::schema() {
  using R = Volume;
  static const Schema<R> s("Volume", {
                                         {"auto_delete", &R::AutoDelete},
                                         {"billing_term", &R::BillingTerm, oneOf(billingTerms)},
                                         {"capacity", &R::Capacity, capacityRule},
                                         {"created_at", &R::CreatedAt},
                                         {"crn", &R::Crn},
                                         {"encryption_key", &R::EncryptionKey, nested},
                                         {"href", &R::Href, urlPattern},
                                         {"id", &R::ID, uuid},
                                         {"iops", &R::Iops, oneOf(iopsValues)},
                                         {"name", &R::Name, namePattern},
                                         {"profile", &R::Profile, nested},
                                         {"resource_group", &R::ResourceGroup, nested},
                                         {"source_snapshot", &R::SourceSnapshot, nested},
                                         {"status", &R::Status, oneOf(R"(["pending","available","pending_deletion"])")},
                                         {"tags", &R::Tags},
                                         {"type", &R::Type, oneOf(volumeTypes)},
                                         {"zone", &R::Zone, nested},
                                     });
  return s;
}

const Schema<VolumeExtendedAllOf1VolumeAttachmentsItemsAllOf1>&
VolumeExtendedAllOf1VolumeAttachmentsItemsAllOf1::schema() {
  using R = VolumeExtendedAllOf1VolumeAttachmentsItemsAllOf1;
  static const Schema<R> s("VolumeExtendedAllOf1VolumeAttachmentsItemsAllOf1", {{"server", &R::Server, nested}});
  return s;
}

// Checks an item in two steps: first its ResourceReference base, then the fields of its own part.
Error VolumeExtendedAllOf1VolumeAttachmentsItems::Validate(const Formats& formats) const {
  std::vector<Error> failures;
  // A non-null result from the base is kept whole as one entry, so the base's failures stay
  // grouped together ahead of the server's.
  if (Error e = static_cast<const ResourceReference&>(*this).Validate(formats)) failures.push_back(std::move(e));
  // The server is the item's own member: its check joins the item's failures
  // directly rather than as a composite of the part.
  using Own = VolumeExtendedAllOf1VolumeAttachmentsItemsAllOf1;
  const Own& own = *this;
  // Runs only those fields of the part that carry a rule, adding whatever they report to the same
  // list.
  for (const auto& field : Own::schema().fields()) {
    if (field->rule().any()) field->validate(&own, formats, failures);
  }
  // Success when neither step failed; otherwise a single composite holding what both steps
  // reported, in check order.
  return composite(std::move(failures));
}

const Schema<VolumeExtendedAllOf1>& VolumeExtendedAllOf1::schema() {
  static const Schema<VolumeExtendedAllOf1> s("VolumeExtendedAllOf1",
                                              {{"volume_attachments", &VolumeExtendedAllOf1::VolumeAttachments}});
  return s;
}

// The create body keeps the volume's checks on capacity, billing term, IOPS, name and type. It
// drops the members that only a returned volume carries.
const Schema<PostVolumesParamsBody>& PostVolumesParamsBody::schema() {
  using R = PostVolumesParamsBody;
  static const Schema<R> s("PostVolumesParamsBody", {
                                                        {"auto_delete", &R::AutoDelete},
                                                        {"billing_term", &R::BillingTerm, oneOf(billingTerms)},
                                                        {"capacity", &R::Capacity, capacityRule},
                                                        {"encryption_key", &R::EncryptionKey, nested},
                                                        {"iops", &R::Iops, oneOf(iopsValues)},
                                                        {"name", &R::Name, namePattern},
                                                        {"profile", &R::Profile, nested},
                                                        {"resource_group", &R::ResourceGroup, nested},
                                                        {"source_snapshot", &R::SourceSnapshot, nested},
                                                        {"tags", &R::Tags},
                                                        {"type", &R::Type, oneOf(volumeTypes)},
                                                        {"zone", &R::Zone, nested},
                                                    });
  return s;
}

// An update can change only auto_delete, capacity, iops, name and profile, each under the same
// rule as on create. Billing term, type and zone cannot be sent here.
const Schema<PatchVolumesIDParamsBody>& PatchVolumesIDParamsBody::schema() {
  using R = PatchVolumesIDParamsBody;
  static const Schema<R> s("PatchVolumesIDParamsBody", {
                                                           {"auto_delete", &R::AutoDelete},
                                                           {"capacity", &R::Capacity, capacityRule},
                                                           {"iops", &R::Iops, oneOf(iopsValues)},
                                                           {"name", &R::Name, namePattern},
                                                           {"profile", &R::Profile, nested},
                                                       });
  return s;
}

}  // namespace strato::api::models
