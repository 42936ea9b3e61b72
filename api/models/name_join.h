#pragma once
// Record names built at compile time. A record nested in another is named
// after its parent followed by the member's name, so a shape declared once
// can name every record below it from its own name:
//   joinName(FixedName("PostInstancesParamsBody"), "Vpc") == "PostInstancesParamsBodyVpc".

#include <cstddef>

#include "api/models/engine.h"

namespace strato::api::models {

template <std::size_t N, std::size_t M>
constexpr FixedName<N + M - 1> joinName(const FixedName<N>& head, const char (&tail)[M]) {
  char text[N + M - 1]{};
  for (std::size_t i = 0; i + 1 < N; ++i) text[i] = head.text[i];
  for (std::size_t i = 0; i < M; ++i) text[N - 1 + i] = tail[i];
  return FixedName<N + M - 1>(text);
}

}  // namespace strato::api::models
