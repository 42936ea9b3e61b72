/*
 * Declares the member tables of a volume snapshot and of the body that creates one, each entry
 * mapping a JSON key to a member and, where given, a check on its value. Each table is a
 * function-local static, so it is built on the first call and the same object is returned by
 * reference afterwards.
 */
#include "api/models/volume_snapshot.h"

namespace strato::api::models {

const Schema<VolumeSnapshot>& VolumeSnapshot::schema() {
  using R = VolumeSnapshot;
  static const Schema<R> s("VolumeSnapshot", {
                                                 {"created_at", &R::CreatedAt},
                                                 {"crn", &R::Crn},
                                                 {"href", &R::Href, urlPattern},
                                                 {"id", &R::ID, uuid},
                                                 {"name", &R::Name, namePattern},
                                                 {"resource_group", &R::ResourceGroup, nested},
                                                 {"status", &R::Status, oneOf(R"(["pending","complete"])")},
                                                 {"tags", &R::Tags},
                                             });
  return s;
}

const Schema<PostVolumesVolumeIDSnapshotsParamsBody>& PostVolumesVolumeIDSnapshotsParamsBody::schema() {
  using R = PostVolumesVolumeIDSnapshotsParamsBody;
  // Only name, resource group and tags can be sent when creating a snapshot; created_at, crn,
  // href, id and status appear only in the snapshot's own table.
  static const Schema<R> s("PostVolumesVolumeIDSnapshotsParamsBody", {
                                                                         {"name", &R::Name, namePattern},
                                                                         {"resource_group", &R::ResourceGroup, nested},
                                                                         {"tags", &R::Tags},
                                                                     });
  return s;
}

}  // namespace strato::api::models
