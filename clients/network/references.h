#pragma once
// Request-body references that are sent only when their value is given: an
// absent reference is left out of the body, a present one is written even
// when its value is empty.

#include <optional>
#include <string>

namespace strato::clients::network {

// {"id": id}, when the id is not empty.
template <class Ref>
void referByID(std::optional<Ref>& ref, const std::string& id) {
  if (id.empty()) return;
  ref.emplace();
  ref->ID = id;
}

// {"name": name}, when the name is not empty.
template <class Ref>
void referByName(std::optional<Ref>& ref, const std::string& name) {
  if (name.empty()) return;
  ref.emplace();
  ref->Name = name;
}

}  // namespace strato::clients::network
