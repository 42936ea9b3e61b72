#pragma once
// The operations of a machine family: the instances, and the servers of the
// older generation. Both families have the same operations, statuses and
// media types over their own paths and records, so a family is declared in
// one line:
//
//   STRATO_MACHINE_FAMILY(Instances, Instance, "/instances", "instance_id", InstanceParameters)
//
// declares, in the enclosing namespace (the machine named by {instance_id}
// in the paths of its parts, by {id} in its own):
//
//   GetInstances          GET    /instances      200 OK (page)
//   GetInstancesID        GET    /instances/{id} 200 OK, 404 NotFound
//   PostInstances         POST   /instances      201 Created, 400 BadRequest; empty media type
//   PatchInstancesID      PATCH  /instances/{id} 200 OK, 400 BadRequest, 404 NotFound
//   DeleteInstancesID     DELETE /instances/{id} 204 NoContent, 400 BadRequest, 404 NotFound
//
// under /instances/{instance_id}, the actions (a page of them):
//
//   GetInstancesInstanceIDActions      GET    /actions      200 OK (page), 404 NotFound
//   GetInstancesInstanceIDActionsID    GET    /actions/{id} 200 OK, 404 NotFound
//   PostInstancesInstanceIDActions     POST   /actions      201 Created, 400 BadRequest; empty media type
//   DeleteInstancesInstanceIDActionsID DELETE /actions/{id} 204 NoContent, 400 BadRequest, 404 NotFound
//
// the network interfaces and the volume attachments (lists not paged; an
// update answers 201, not 200; a deletion declares no 400):
//
//   GetInstancesInstanceIDNetworkInterfaces      GET    /network_interfaces      200 OK (list), 404 NotFound
//   GetInstancesInstanceIDNetworkInterfacesID    GET    /network_interfaces/{id} 200 OK, 404 NotFound
//   PostInstancesInstanceIDNetworkInterfaces     POST   /network_interfaces      201 Created, 400; empty media type
//   PatchInstancesInstanceIDNetworkInterfacesID  PATCH  /network_interfaces/{id} 201 Created, 400, 404
//   DeleteInstancesInstanceIDNetworkInterfacesID DELETE /network_interfaces/{id} 204 NoContent, 404
//   (the same five for VolumeAttachments, under /volume_attachments)
//
// the floating IPs of one network interface, named by their address (adding
// is a PUT without a body; the removal's 204 answer has no body to read):
//
//   GetInstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIps
//     GET    /network_interfaces/{network_interface_id}/floating_ips           200 OK (list), 404
//   {Get,Put,Delete}InstancesInstanceIDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress
//     GET    /network_interfaces/{network_interface_id}/floating_ips/{address} 200 OK, 404
//     PUT                                                                      201 Created, 400
//     DELETE                                                                   204 (no body), 400, 404
//
// and the tag operations (tags.h) of the machine (InstancesID), of one of its
// network interfaces (InstancesInstanceIDNetworkInterfacesID) and of one of
// its volume attachments (InstancesInstanceIDVolumeAttachmentsID). Each
// operation has its descriptor, parameter record, status records and Op,
// named as runtime.h tells. The payloads are the family's records in
// api/models, named after it (models::Instance, models::InstanceAction,
// models::GetInstancesInstanceIDActionsOKBody and so on).
//
// STRATO_MACHINE_FAMILY_NAMES(OP, Instances, Instance) names every one of
// them in an area's operation list.

#include "api/client/param_shapes.h"
#include "api/client/runtime.h"
#include "api/client/tags.h"

namespace strato::api::client::compute {

// The parameter records of a machine family whose `Machine` member holds the
// machine's identifier. A record lists its members in alphabetical order of
// their names, so the records where the machine's member stands apart from
// the others ("InstanceID" comes first, "ServerID" after the filters) are
// the family's own:
//
//   struct InstanceParameters : MachineParameters<InstanceIDPath> {
//     using ActionList = ParamsOf<InstanceIDPath, LimitQuery, StartQuery>;
//     using PartList = ParamsOf<InstanceIDPath, ResourceGroupQuery, TagQuery>;
//     using FloatingIPList = ParamsOf<InstanceIDPath, NetworkInterfaceIDPath, TagQuery>;
//     using FloatingIP = ParamsOf<AddressPath, InstanceIDPath, NetworkInterfaceIDPath>;
//   };
template <class Machine>
struct MachineParameters {
  // A page of machines, with its filters.
  using List =
      ParamsOf<LimitQuery, NetworkInterfacesSubnetQuery, ResourceGroupQuery, StartQuery, TagQuery, VpcQuery, ZoneQuery>;
  // One part of a machine (an action, interface or attachment): "id" and the machine.
  using Part = ParamsOf<IDPath, Machine>;
  // A new part of a machine: its body, then the machine.
  template <class B>
  using PartCreate = ParamsOf<BodyMember<B>, Machine>;
  // A change to a part of a machine: its body, "id" and the machine.
  template <class B>
  using PartUpdate = ParamsOf<BodyMember<B>, IDPath, Machine>;
  // One tag of a part of a machine.
  using PartTag = ParamsOf<IDPath, Machine, TagNamePath>;
};

}  // namespace strato::api::client::compute

// The collection, the actions and the parts of a machine family.
//   Plural, Singular: the family's names ("Instances", "Instance");
//   collection: the collection's path ("/instances");
//   hole: the name of the machine's identifier in its parts' paths ("instance_id");
//   P: the family's parameter records (MachineParameters and its own).
#define STRATO_MACHINE_FAMILY(Plural, Singular, collection, hole, P)                                                   \
  /* The machines */                                                                                                   \
  STRATO_DECLARE_OPERATION(Get##Plural, "GET", collection, P::List)                                                    \
  STRATO_STATUS_RECORD(Get##Plural, OK, ::strato::api::models::Get##Plural##OKBody)                                    \
  using Get##Plural##Op = ::strato::api::client::Op<Get##Plural##Operation, Get##Plural##Params, Get##Plural##OK>;     \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Get##Plural##ID, "GET", collection "/{id}", ::strato::api::client::IDParams)                \
  STRATO_STATUS_RECORD(Get##Plural##ID, OK, ::strato::api::models::Singular)                                           \
  STRATO_STATUS_RECORD(Get##Plural##ID, NotFound)                                                                      \
  using Get##Plural##ID##Op = ::strato::api::client::Op<Get##Plural##ID##Operation, Get##Plural##ID##Params,           \
                                                        Get##Plural##ID##OK, Get##Plural##ID##NotFound>;               \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Post##Plural, "POST", collection,                                                           \
                           ::strato::api::client::BodyParams<::strato::api::models::Post##Plural##ParamsBody>, true)   \
  STRATO_STATUS_RECORD(Post##Plural, Created, ::strato::api::models::Singular)                                         \
  STRATO_STATUS_RECORD(Post##Plural, BadRequest)                                                                       \
  using Post##Plural##Op = ::strato::api::client::Op<Post##Plural##Operation, Post##Plural##Params,                    \
                                                     Post##Plural##Created, Post##Plural##BadRequest>;                 \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Patch##Plural##ID, "PATCH", collection "/{id}",                                             \
                           ::strato::api::client::BodyIDParams<::strato::api::models::Patch##Plural##IDParamsBody>)    \
  STRATO_STATUS_RECORD(Patch##Plural##ID, OK, ::strato::api::models::Singular)                                         \
  STRATO_STATUS_RECORD(Patch##Plural##ID, BadRequest)                                                                  \
  STRATO_STATUS_RECORD(Patch##Plural##ID, NotFound)                                                                    \
  using Patch##Plural##ID##Op =                                                                                        \
      ::strato::api::client::Op<Patch##Plural##ID##Operation, Patch##Plural##ID##Params, Patch##Plural##ID##OK,        \
                                Patch##Plural##ID##BadRequest, Patch##Plural##ID##NotFound>;                           \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Delete##Plural##ID, "DELETE", collection "/{id}", ::strato::api::client::IDParams)          \
  STRATO_STATUS_RECORD(Delete##Plural##ID, NoContent)                                                                  \
  STRATO_STATUS_RECORD(Delete##Plural##ID, BadRequest)                                                                 \
  STRATO_STATUS_RECORD(Delete##Plural##ID, NotFound)                                                                   \
  using Delete##Plural##ID##Op =                                                                                       \
      ::strato::api::client::Op<Delete##Plural##ID##Operation, Delete##Plural##ID##Params,                             \
                                Delete##Plural##ID##NoContent, Delete##Plural##ID##BadRequest,                         \
                                Delete##Plural##ID##NotFound>;                                                         \
                                                                                                                       \
  STRATO_TAG_OPERATIONS(Plural##ID, collection "/{id}")                                                                \
                                                                                                                       \
  /* The actions of a machine */                                                                                       \
  STRATO_DECLARE_OPERATION(Get##Plural##Singular##IDActions, "GET", collection "/{" hole "}/actions", P::ActionList)   \
  STRATO_STATUS_RECORD(Get##Plural##Singular##IDActions, OK,                                                           \
                       ::strato::api::models::Get##Plural##Singular##IDActionsOKBody)                                  \
  STRATO_STATUS_RECORD(Get##Plural##Singular##IDActions, NotFound)                                                     \
  using Get##Plural##Singular##IDActionsOp =                                                                           \
      ::strato::api::client::Op<Get##Plural##Singular##IDActionsOperation, Get##Plural##Singular##IDActionsParams,     \
                                Get##Plural##Singular##IDActionsOK, Get##Plural##Singular##IDActionsNotFound>;         \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Get##Plural##Singular##IDActionsID, "GET", collection "/{" hole "}/actions/{id}", P::Part)  \
  STRATO_STATUS_RECORD(Get##Plural##Singular##IDActionsID, OK, ::strato::api::models::Singular##Action)                \
  STRATO_STATUS_RECORD(Get##Plural##Singular##IDActionsID, NotFound)                                                   \
  using Get##Plural##Singular##IDActionsIDOp =                                                                         \
      ::strato::api::client::Op<Get##Plural##Singular##IDActionsIDOperation, Get##Plural##Singular##IDActionsIDParams, \
                                Get##Plural##Singular##IDActionsIDOK, Get##Plural##Singular##IDActionsIDNotFound>;     \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Post##Plural##Singular##IDActions, "POST", collection "/{" hole "}/actions",                \
                           P::PartCreate<::strato::api::models::Post##Plural##Singular##IDActionsParamsBody>, true)    \
  STRATO_STATUS_RECORD(Post##Plural##Singular##IDActions, Created, ::strato::api::models::Singular##Action)            \
  STRATO_STATUS_RECORD(Post##Plural##Singular##IDActions, BadRequest)                                                  \
  using Post##Plural##Singular##IDActionsOp =                                                                          \
      ::strato::api::client::Op<Post##Plural##Singular##IDActionsOperation, Post##Plural##Singular##IDActionsParams,   \
                                Post##Plural##Singular##IDActionsCreated,                                              \
                                Post##Plural##Singular##IDActionsBadRequest>;                                          \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Delete##Plural##Singular##IDActionsID, "DELETE", collection "/{" hole "}/actions/{id}",     \
                           P::Part)                                                                                    \
  STRATO_STATUS_RECORD(Delete##Plural##Singular##IDActionsID, NoContent)                                               \
  STRATO_STATUS_RECORD(Delete##Plural##Singular##IDActionsID, BadRequest)                                              \
  STRATO_STATUS_RECORD(Delete##Plural##Singular##IDActionsID, NotFound)                                                \
  using Delete##Plural##Singular##IDActionsIDOp = ::strato::api::client::Op<                                           \
      Delete##Plural##Singular##IDActionsIDOperation, Delete##Plural##Singular##IDActionsIDParams,                     \
      Delete##Plural##Singular##IDActionsIDNoContent, Delete##Plural##Singular##IDActionsIDBadRequest,                 \
      Delete##Plural##Singular##IDActionsIDNotFound>;                                                                  \
                                                                                                                       \
  /* The network interfaces and the volume attachments of a machine */                                                 \
  STRATO_MACHINE_PARTS_(Plural, Singular, NetworkInterfaces, collection "/{" hole "}/network_interfaces", P,           \
                        Singular##NetworkInterface)                                                                    \
  STRATO_MACHINE_PARTS_(Plural, Singular, VolumeAttachments, collection "/{" hole "}/volume_attachments", P,           \
                        Singular##VolumeAttachment)                                                                    \
                                                                                                                       \
  /* The floating IPs of a network interface */                                                                        \
  STRATO_DECLARE_OPERATION(Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIps, "GET",             \
                           collection "/{" hole "}/network_interfaces/{network_interface_id}/floating_ips",            \
                           P::FloatingIPList)                                                                          \
  STRATO_STATUS_RECORD(                                                                                                \
      Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIps, OK,                                     \
      ::strato::api::models::Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsOKBody)            \
  STRATO_STATUS_RECORD(Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIps, NotFound)              \
  using Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsOp =                                    \
      ::strato::api::client::Op<Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsOperation,      \
                                Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsParams,         \
                                Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsOK,             \
                                Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsNotFound>;      \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress, "GET",      \
                           collection "/{" hole "}/network_interfaces/{network_interface_id}/floating_ips/{address}",  \
                           P::FloatingIP)                                                                              \
  STRATO_STATUS_RECORD(Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress, OK,             \
                       ::strato::api::models::FloatingIP)                                                              \
  STRATO_STATUS_RECORD(Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress, NotFound)       \
  using Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp = ::strato::api::client::Op<  \
      Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation,                         \
      Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams,                            \
      Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOK,                                \
      Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNotFound>;                         \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Put##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress, "PUT",      \
                           collection "/{" hole "}/network_interfaces/{network_interface_id}/floating_ips/{address}",  \
                           P::FloatingIP)                                                                              \
  STRATO_STATUS_RECORD(Put##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress, Created,        \
                       ::strato::api::models::FloatingIP)                                                              \
  STRATO_STATUS_RECORD(Put##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress, BadRequest)     \
  using Put##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp = ::strato::api::client::Op<  \
      Put##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation,                         \
      Put##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams,                            \
      Put##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressCreated,                           \
      Put##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressBadRequest>;                       \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(                                                                                            \
      Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress, "DELETE",                     \
      collection "/{" hole "}/network_interfaces/{network_interface_id}/floating_ips/{address}", P::FloatingIP)        \
  using Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNoContent =                   \
      ::strato::api::client::NoContentEmpty<                                                                           \
          Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation>;                 \
  STRATO_STATUS_RECORD(Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress, BadRequest)  \
  STRATO_STATUS_RECORD(Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress, NotFound)    \
  using Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOp =                          \
      ::strato::api::client::Op<                                                                                       \
          Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressOperation,                  \
          Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressParams,                     \
          Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNoContent,                  \
          Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressBadRequest,                 \
          Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddressNotFound>;

// The five operations on one kind of part of a machine (network interfaces,
// volume attachments) and the tag operations of one such part.
#define STRATO_MACHINE_PARTS_(Plural, Singular, Parts, path, P, Record)                                                \
  STRATO_DECLARE_OPERATION(Get##Plural##Singular##ID##Parts, "GET", path, P::PartList)                                 \
  STRATO_STATUS_RECORD(Get##Plural##Singular##ID##Parts, OK,                                                           \
                       ::strato::api::models::Get##Plural##Singular##ID##Parts##OKBody)                                \
  STRATO_STATUS_RECORD(Get##Plural##Singular##ID##Parts, NotFound)                                                     \
  using Get##Plural##Singular##ID##Parts##Op =                                                                         \
      ::strato::api::client::Op<Get##Plural##Singular##ID##Parts##Operation, Get##Plural##Singular##ID##Parts##Params, \
                                Get##Plural##Singular##ID##Parts##OK, Get##Plural##Singular##ID##Parts##NotFound>;     \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Get##Plural##Singular##ID##Parts##ID, "GET", path "/{id}", P::Part)                         \
  STRATO_STATUS_RECORD(Get##Plural##Singular##ID##Parts##ID, OK, ::strato::api::models::Record)                        \
  STRATO_STATUS_RECORD(Get##Plural##Singular##ID##Parts##ID, NotFound)                                                 \
  using Get##Plural##Singular##ID##Parts##ID##Op = ::strato::api::client::Op<                                          \
      Get##Plural##Singular##ID##Parts##ID##Operation, Get##Plural##Singular##ID##Parts##ID##Params,                   \
      Get##Plural##Singular##ID##Parts##ID##OK, Get##Plural##Singular##ID##Parts##ID##NotFound>;                       \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Post##Plural##Singular##ID##Parts, "POST", path,                                            \
                           P::PartCreate<::strato::api::models::Post##Plural##Singular##ID##Parts##ParamsBody>, true)  \
  STRATO_STATUS_RECORD(Post##Plural##Singular##ID##Parts, Created, ::strato::api::models::Record)                      \
  STRATO_STATUS_RECORD(Post##Plural##Singular##ID##Parts, BadRequest)                                                  \
  using Post##Plural##Singular##ID##Parts##Op =                                                                        \
      ::strato::api::client::Op<Post##Plural##Singular##ID##Parts##Operation,                                          \
                                Post##Plural##Singular##ID##Parts##Params, Post##Plural##Singular##ID##Parts##Created, \
                                Post##Plural##Singular##ID##Parts##BadRequest>;                                        \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Patch##Plural##Singular##ID##Parts##ID, "PATCH", path "/{id}",                              \
                           P::PartUpdate<::strato::api::models::Patch##Plural##Singular##ID##Parts##IDParamsBody>)     \
  STRATO_STATUS_RECORD(Patch##Plural##Singular##ID##Parts##ID, Created, ::strato::api::models::Record)                 \
  STRATO_STATUS_RECORD(Patch##Plural##Singular##ID##Parts##ID, BadRequest)                                             \
  STRATO_STATUS_RECORD(Patch##Plural##Singular##ID##Parts##ID, NotFound)                                               \
  using Patch##Plural##Singular##ID##Parts##ID##Op = ::strato::api::client::Op<                                        \
      Patch##Plural##Singular##ID##Parts##ID##Operation, Patch##Plural##Singular##ID##Parts##ID##Params,               \
      Patch##Plural##Singular##ID##Parts##ID##Created, Patch##Plural##Singular##ID##Parts##ID##BadRequest,             \
      Patch##Plural##Singular##ID##Parts##ID##NotFound>;                                                               \
                                                                                                                       \
  STRATO_DECLARE_OPERATION(Delete##Plural##Singular##ID##Parts##ID, "DELETE", path "/{id}", P::Part)                   \
  STRATO_STATUS_RECORD(Delete##Plural##Singular##ID##Parts##ID, NoContent)                                             \
  STRATO_STATUS_RECORD(Delete##Plural##Singular##ID##Parts##ID, NotFound)                                              \
  using Delete##Plural##Singular##ID##Parts##ID##Op = ::strato::api::client::Op<                                       \
      Delete##Plural##Singular##ID##Parts##ID##Operation, Delete##Plural##Singular##ID##Parts##ID##Params,             \
      Delete##Plural##Singular##ID##Parts##ID##NoContent, Delete##Plural##Singular##ID##Parts##ID##NotFound>;          \
                                                                                                                       \
  STRATO_TAG_OPERATIONS_OF(Plural##Singular##ID##Parts##ID, path "/{id}", P::Part, Plural##Singular##ID##Parts##ID,    \
                           path "/{id}", P::PartTag)

// Every operation of a machine family, each given to OP: entries of an area's
// operation list.
#define STRATO_MACHINE_FAMILY_NAMES(OP, Plural, Singular)                            \
  OP(Get##Plural)                                                                    \
  OP(Get##Plural##ID)                                                                \
  OP(Post##Plural)                                                                   \
  OP(Patch##Plural##ID)                                                              \
  OP(Delete##Plural##ID)                                                             \
  STRATO_TAG_OPERATION_NAMES(OP, Plural##ID, Plural##ID)                             \
  OP(Get##Plural##Singular##IDActions)                                               \
  OP(Get##Plural##Singular##IDActionsID)                                             \
  OP(Post##Plural##Singular##IDActions)                                              \
  OP(Delete##Plural##Singular##IDActionsID)                                          \
  STRATO_MACHINE_PART_NAMES_(OP, Plural, Singular, NetworkInterfaces)                \
  STRATO_MACHINE_PART_NAMES_(OP, Plural, Singular, VolumeAttachments)                \
  OP(Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIps)        \
  OP(Get##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress) \
  OP(Put##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress) \
  OP(Delete##Plural##Singular##IDNetworkInterfacesNetworkInterfaceIDFloatingIpsAddress)

#define STRATO_MACHINE_PART_NAMES_(OP, Plural, Singular, Parts) \
  OP(Get##Plural##Singular##ID##Parts)                          \
  OP(Get##Plural##Singular##ID##Parts##ID)                      \
  OP(Post##Plural##Singular##ID##Parts)                         \
  OP(Patch##Plural##Singular##ID##Parts##ID)                    \
  OP(Delete##Plural##Singular##ID##Parts##ID)                   \
  STRATO_TAG_OPERATION_NAMES(OP, Plural##Singular##ID##Parts##ID, Plural##Singular##ID##Parts##ID)
