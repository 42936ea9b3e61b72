#pragma once
// The tag operations of a resource kind: list its tags, test for one tag,
// attach one and detach one. Every taggable kind has the same four
// operations over its own path, so a kind is declared in one line:
//
//   STRATO_TAG_OPERATIONS(VpcsID, "/vpcs/{id}")
//
// declares, in the enclosing namespace:
//
//   GetVpcsIDTags           GET    /vpcs/{id}/tags             200 OK (tag list), 404 NotFound
//   GetVpcsIDTagsTagName    GET    /vpcs/{id}/tags/{tag_name}  204 NoContent, 404 NotFound
//   PutVpcsIDTagsTagName    PUT    /vpcs/{id}/tags/{tag_name}  204 NoContent, 400 BadRequest, 404 NotFound
//   DeleteVpcsIDTagsTagName DELETE /vpcs/{id}/tags/{tag_name}  204 NoContent, 404 NotFound
//
// each with its descriptor (`...Operation`), parameter record (`...Params`),
// status records (`...OK`, `...NoContent`, `...BadRequest`, `...NotFound`,
// `...Default`) and operation (`...Op`); and in an area's operation list
//
//   STRATO_TAG_OPERATION_NAMES(OP, VpcsID, VpcsID)
//
// names the four operations (one client method each). Every 204 record carries the API error
// document read from the body (usually empty); attaching sends no body.
//
// A kind whose collection is addressed apart from its single tags, or whose
// path has more holes than "{id}", uses the long form with its own path
// names and parameter records (any record type, named as the enclosing
// namespace sees it):
//
//   STRATO_TAG_OPERATIONS_OF(SubnetsServerID, "/subnets/{server_id}", SubnetTagListParams,
//                            SubnetsID, "/subnets/{id}", TagParams)
//   STRATO_TAG_OPERATIONS_OF(VolumesVolumeIDSnapshotsID, "/volumes/{volume_id}/snapshots/{id}",
//                            SnapshotTagListParams, VolumesVolumeIDSnapshotsID,
//                            "/volumes/{volume_id}/snapshots/{id}", SnapshotTagParams)
//   STRATO_TAG_OPERATION_NAMES(OP, SubnetsServerID, SubnetsID)
//
// The tag list's payload is models::Get<ListStem>TagsOKBody.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/models/tag_lists.h"

// The long form: the collection's name stem, path and parameter record, then
// the single tags' name stem, path and parameter record.
#define STRATO_TAG_OPERATIONS_OF(ListStem, listPath, ListParamsT, Stem, tagPath, TagParamsT)                       \
  STRATO_DECLARE_OPERATION(Get##ListStem##Tags, "GET", listPath "/tags", ListParamsT)                              \
  STRATO_STATUS_RECORD(Get##ListStem##Tags, OK, ::strato::api::models::Get##ListStem##TagsOKBody)                  \
  STRATO_STATUS_RECORD(Get##ListStem##Tags, NotFound)                                                              \
  using Get##ListStem##TagsOp = ::strato::api::client::Op<Get##ListStem##TagsOperation, Get##ListStem##TagsParams, \
                                                          Get##ListStem##TagsOK, Get##ListStem##TagsNotFound>;     \
                                                                                                                   \
  STRATO_DECLARE_OPERATION(Get##Stem##TagsTagName, "GET", tagPath "/tags/{tag_name}", TagParamsT)                  \
  STRATO_STATUS_RECORD(Get##Stem##TagsTagName, NoContent)                                                          \
  STRATO_STATUS_RECORD(Get##Stem##TagsTagName, NotFound)                                                           \
  using Get##Stem##TagsTagNameOp =                                                                                 \
      ::strato::api::client::Op<Get##Stem##TagsTagNameOperation, Get##Stem##TagsTagNameParams,                     \
                                Get##Stem##TagsTagNameNoContent, Get##Stem##TagsTagNameNotFound>;                  \
                                                                                                                   \
  STRATO_DECLARE_OPERATION(Put##Stem##TagsTagName, "PUT", tagPath "/tags/{tag_name}", TagParamsT)                  \
  STRATO_STATUS_RECORD(Put##Stem##TagsTagName, NoContent)                                                          \
  STRATO_STATUS_RECORD(Put##Stem##TagsTagName, BadRequest)                                                         \
  STRATO_STATUS_RECORD(Put##Stem##TagsTagName, NotFound)                                                           \
  using Put##Stem##TagsTagNameOp =                                                                                 \
      ::strato::api::client::Op<Put##Stem##TagsTagNameOperation, Put##Stem##TagsTagNameParams,                     \
                                Put##Stem##TagsTagNameNoContent, Put##Stem##TagsTagNameBadRequest,                 \
                                Put##Stem##TagsTagNameNotFound>;                                                   \
                                                                                                                   \
  STRATO_DECLARE_OPERATION(Delete##Stem##TagsTagName, "DELETE", tagPath "/tags/{tag_name}", TagParamsT)            \
  STRATO_STATUS_RECORD(Delete##Stem##TagsTagName, NoContent)                                                       \
  STRATO_STATUS_RECORD(Delete##Stem##TagsTagName, NotFound)                                                        \
  using Delete##Stem##TagsTagNameOp =                                                                              \
      ::strato::api::client::Op<Delete##Stem##TagsTagNameOperation, Delete##Stem##TagsTagNameParams,               \
                                Delete##Stem##TagsTagNameNoContent, Delete##Stem##TagsTagNameNotFound>;

// The common form: a resource named by "{id}" under `resourcePath`.
#define STRATO_TAG_OPERATIONS(Stem, resourcePath)                                                        \
  STRATO_TAG_OPERATIONS_OF(Stem, resourcePath, ::strato::api::client::TagListParams, Stem, resourcePath, \
                           ::strato::api::client::TagParams)

// The four operations of a kind, each given to OP: an entry of an area's
// operation list.
#define STRATO_TAG_OPERATION_NAMES(OP, ListStem, Stem) \
  OP(Get##ListStem##Tags)                              \
  OP(Get##Stem##TagsTagName)                           \
  OP(Put##Stem##TagsTagName)                           \
  OP(Delete##Stem##TagsTagName)
