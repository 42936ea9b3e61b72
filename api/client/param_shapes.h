#pragma once
// Parameter records shared by operations of one shape: path values only, a
// body with path values, the plain page request and the tag records. Each
// operation names its record by alias (`using GetImagesIDParams = IDParams;`),
// so one record serves every operation that writes the same wire names.

#include "api/client/param_members.h"

namespace strato::api::client {

// {id}
using IDParams = ParamsOf<IDPath>;
// {name}
using NameParams = ParamsOf<NamePath>;
// {id} and {tag_name}
using IDTagNameParams = ParamsOf<IDPath, TagNamePath>;

// A body alone.
template <class B>
using BodyParams = ParamsOf<BodyMember<B>>;
// A body for {id}.
template <class B>
using BodyIDParams = ParamsOf<BodyMember<B>, IDPath>;

// One page of a collection: "limit" (50 unless changed) and "start".
using PageParams = ParamsOf<LimitQuery, StartQuery>;

// The tag collection of a resource named by its identifier, and one tag of it.
using TagListParams = IDParams;
using TagParams = IDTagNameParams;
// The tag collection of a subnet, whose path names the subnet "server_id".
using SubnetTagListParams = ParamsOf<ServerIDPath>;
// The tag collection of a snapshot: the snapshot and the volume holding it;
// and one tag of a snapshot.
using SnapshotTagListParams = ParamsOf<IDPath, VolumeIDPath>;
using SnapshotTagParams = ParamsOf<IDPath, TagNamePath, VolumeIDPath>;

}  // namespace strato::api::client
