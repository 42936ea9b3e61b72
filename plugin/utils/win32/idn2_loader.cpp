// libidn2 (static, built for Windows with its own subset of libunistring)
// linked in: the table holds its own functions.

#include "plugin/utils/idn2_api.h"

namespace strato::plugin::utils {

const Idn2Api& idn2Api() {
  static const Idn2Api api{idn2_lookup_u8, idn2_free};
  return api;
}

}  // namespace strato::plugin::utils
