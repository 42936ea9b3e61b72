#pragma once
// Parameter records shared by the operations on the parts of one instance
// (actions, network interfaces, volume attachments, their tags). Each
// operation names its own record as an alias of one of these shapes.

#include "api/client/param_shapes.h"

namespace strato::api::client::compute {

// One part of an instance: "id" (the part) and "instance_id".
using InstancePartParams = ParamsOf<IDPath, InstanceIDPath>;
// The parts of an instance, filtered by resource group and tag; not paged.
using InstancePartListParams = ParamsOf<InstanceIDPath, ResourceGroupQuery, TagQuery>;
// A new part of an instance: its body, then "instance_id".
template <class B>
using InstancePartCreateParams = ParamsOf<BodyMember<B>, InstanceIDPath>;
// A change to a part of an instance: its body, then "id" and "instance_id".
template <class B>
using InstancePartUpdateParams = ParamsOf<BodyMember<B>, IDPath, InstanceIDPath>;

// One tag of an instance: "id" (the instance) and "tag_name".
using InstanceTagParams = IDTagNameParams;
// One tag of a part of an instance: "id" (the part), "instance_id" and "tag_name".
using InstancePartTagParams = ParamsOf<IDPath, InstanceIDPath, TagNamePath>;

}  // namespace strato::api::client::compute
