#pragma once
// The tag operations of a resource kind. Every kind that carries tags has the
// same four operations on the same two paths, differing only in names, path
// and parameter records, so they are declared together:
//
//   STRATO_TAG_OPERATIONS(InstancesIDTags, "/instances/{id}/tags",
//                         GetInstancesIDParams, InstanceTagParams, models::GetInstancesIDTagsOKBody)
//
// declares, each with its <Op>Operation, <Op>Params, status records and <Op>Op:
//
//   GetInstancesIDTags            GET    /instances/{id}/tags             200 OK (the tag list), 404 NotFound
//   GetInstancesIDTagsTagName     GET    /instances/{id}/tags/{tag_name}  204 NoContent (attached), 404 NotFound
//   PutInstancesIDTagsTagName     PUT    /instances/{id}/tags/{tag_name}  204 NoContent, 400 BadRequest, 404 NotFound
//   DeleteInstancesIDTagsTagName  DELETE /instances/{id}/tags/{tag_name}  204 NoContent, 404 NotFound
//
// and <Op>Default for every other status. The attach sends no body. The 204
// records carry the API error document, read from whatever body comes.

#include "api/client/runtime.h"

// The records every single-tag operation has: the description, the
// parameter record, 204, 404 and the Default record.
#define STRATO_DETAIL_TAG_NAME_OPERATION(Verb, Method, Kind, Path, ParamsType)                          \
  inline constexpr ::strato::api::client::Operation Verb##Kind##TagName##Operation{                     \
      #Verb #Kind "TagName", Method, Path "/{tag_name}"};                                               \
  using Verb##Kind##TagName##Params = ParamsType;                                                       \
  using Verb##Kind##TagName##NoContent = ::strato::api::client::NoContent<Verb##Kind##TagName##Operation>; \
  using Verb##Kind##TagName##NotFound = ::strato::api::client::NotFound<Verb##Kind##TagName##Operation>;   \
  using Verb##Kind##TagName##Default = ::strato::api::client::Default<Verb##Kind##TagName##Operation>;

#define STRATO_TAG_OPERATIONS(Kind, Path, ListParamsType, TagParamsType, TagListType)                          \
  inline constexpr ::strato::api::client::Operation Get##Kind##Operation{"Get" #Kind, "GET", Path};           \
  using Get##Kind##Params = ListParamsType;                                                                   \
  using Get##Kind##OK = ::strato::api::client::OK<Get##Kind##Operation, TagListType>;                        \
  using Get##Kind##NotFound = ::strato::api::client::NotFound<Get##Kind##Operation>;                         \
  using Get##Kind##Default = ::strato::api::client::Default<Get##Kind##Operation>;                           \
  using Get##Kind##Op = ::strato::api::client::Op<Get##Kind##Operation, Get##Kind##Params, Get##Kind##OK,   \
                                                  Get##Kind##NotFound>;                                       \
                                                                                                              \
  STRATO_DETAIL_TAG_NAME_OPERATION(Get, "GET", Kind, Path, TagParamsType)                                     \
  using Get##Kind##TagName##Op =                                                                              \
      ::strato::api::client::Op<Get##Kind##TagName##Operation, Get##Kind##TagName##Params,                   \
                                Get##Kind##TagName##NoContent, Get##Kind##TagName##NotFound>;                 \
                                                                                                              \
  STRATO_DETAIL_TAG_NAME_OPERATION(Put, "PUT", Kind, Path, TagParamsType)                                     \
  using Put##Kind##TagName##BadRequest = ::strato::api::client::BadRequest<Put##Kind##TagName##Operation>;   \
  using Put##Kind##TagName##Op =                                                                              \
      ::strato::api::client::Op<Put##Kind##TagName##Operation, Put##Kind##TagName##Params,                   \
                                Put##Kind##TagName##NoContent, Put##Kind##TagName##BadRequest,                \
                                Put##Kind##TagName##NotFound>;                                                \
                                                                                                              \
  STRATO_DETAIL_TAG_NAME_OPERATION(Delete, "DELETE", Kind, Path, TagParamsType)                               \
  using Delete##Kind##TagName##Op =                                                                           \
      ::strato::api::client::Op<Delete##Kind##TagName##Operation, Delete##Kind##TagName##Params,             \
                                Delete##Kind##TagName##NoContent, Delete##Kind##TagName##NotFound>;
