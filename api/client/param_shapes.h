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
// {id} of a resource under {server_id}
using IDServerIDParams = ParamsOf<IDPath, ServerIDPath>;
// {tag_name} of a resource {id} under {server_id}
using IDServerIDTagNameParams = ParamsOf<IDPath, ServerIDPath, TagNamePath>;

// A body alone.
template <class B>
using BodyParams = ParamsOf<BodyMember<B>>;
// A body for {id}.
template <class B>
using BodyIDParams = ParamsOf<BodyMember<B>, IDPath>;
// A body for {server_id}.
template <class B>
using BodyServerIDParams = ParamsOf<BodyMember<B>, ServerIDPath>;
// A body for {id} under {server_id}.
template <class B>
using BodyIDServerIDParams = ParamsOf<BodyMember<B>, IDPath, ServerIDPath>;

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
