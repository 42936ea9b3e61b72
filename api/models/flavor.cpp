/*
 * Builds the flavor's field table once and returns that same table on every call. Each entry ties
 * a JSON key to a member and, where one is given, a check.
 */
#include "api/models/flavor.h"

namespace strato::api::models {

// A name must start with a letter and may go on with letters, digits, '-', '_' or '.': "bx2.4x16"
// matches, while "2cpu" fails on its first character.
const Pattern flavorNamePattern{"^[A-Za-z][-A-Za-z0-9_.]*$"};

const Schema<Flavor>& Flavor::schema() {
  // This is a function-local static, so it is built on the first call only. Memory must also step
  // by 256: 768 (3 × 256) fits, while 700 does not.
  static const Schema<Flavor> s("Flavor", {
                                              {"cpu", &Flavor::CPU, nested},
                                              {"crn", &Flavor::Crn},
                                              {"gpu", &Flavor::Gpu, nested},
                                              {"href", &Flavor::Href, urlPattern},
                                              {"max_bandwidth", &Flavor::MaxBandwidth},
                                              {"max_iops", &Flavor::MaxIops},
                                              {"max_network_interfaces", &Flavor::MaxNetworkInterfaces},
                                              {"max_volumes", &Flavor::MaxVolumes},
                                              {"memory", &Flavor::Memory, between(512, 524288).multipleOf(256)},
                                              {"name", &Flavor::Name, flavorNamePattern},
                                          });
  return s;
}

}  // namespace strato::api::models
