#pragma once
// The definitions behind the operations that runtime.h declares: an
// operation's table and its area client method. Included by the source of
// each area, which defines every operation of the area once (see
// compute_client.cpp), and by a test that declares an operation of its own.

#include <cstdint>
#include <memory>
#include <optional>

#include "api/client/runtime.h"

namespace strato::api::client {

namespace detail {

template <class P>
Error writeParams(const void* params, ClientRequest& r) {
  return WriteToRequest(*static_cast<const P*>(params), r);
}

// Records are held as StatusRecord from the start, so that all of them share
// one kind of owner.
template <class R, class... Args>
std::shared_ptr<StatusRecord> makeRecord(Args... args) {
  return std::shared_ptr<StatusRecord>(static_cast<StatusRecord*>(new R(args...)));
}

template <const Operation& O, class S, class... E>
std::shared_ptr<StatusRecord> statusRecord(int status) {
  if (status == S::declaredStatus) return makeRecord<S>();
  std::shared_ptr<StatusRecord> record;
  ((record || status != E::declaredStatus ? void() : void(record = makeRecord<E>())), ...);
  if (record) return record;
  return makeRecord<Default<O>>(std::int64_t{status});
}

}  // namespace detail

template <const Operation& O, class P, class S, class... E>
const detail::OperationDescriptor& Op<O, P, S, E...>::descriptor() {
  static constexpr detail::OperationDescriptor table{O, &detail::writeParams<P>, S::declaredStatus,
                                               &detail::statusRecord<O, S, E...>};
  return table;
}

}  // namespace strato::api::client

// Instantiates an operation's table, at the scope of this namespace (which
// encloses the areas'): STRATO_INSTANTIATE_OPERATION(compute, GetInstances).
#define STRATO_INSTANTIATE_OPERATION(area, Name) \
  template const ::strato::api::client::detail::OperationDescriptor& area::Name##Op::descriptor();

// Defines, in an area's namespace, the client method of an operation
// (STRATO_OPERATION declares it) and instantiates it for its operation.
#define STRATO_DEFINE_OPERATION(Name)                                                                \
  template <class Operation_>                                                                        \
  typename Operation_::Result Client::Name(const std::optional<Name##Params>& params,                \
                                           const ::strato::api::client::AuthInfoWriter& auth) const { \
    return submit<Operation_>(params, auth);                                                         \
  }                                                                                                  \
  template Name##Op::Result Client::Name<Name##Op>(const std::optional<Name##Params>&,               \
                                                   const ::strato::api::client::AuthInfoWriter&) const;
