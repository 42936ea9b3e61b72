#pragma once
// A flavor: a named hardware configuration for instances, with its processor,
// GPUs and limits.

#include <cstdint>
#include <optional>
#include <string>

#include "api/models/compute_hardware.h"
#include "api/models/engine.h"

namespace strato::api::models {

// "^[A-Za-z][-A-Za-z0-9_.]*$": the name pattern with "." allowed.
extern const Pattern flavorNamePattern;

using FlavorCPU = ProcessorOf<"FlavorCPU">;
using FlavorGpu = GpuOf<"FlavorGpu">;

struct Flavor : Model<Flavor> {
  std::optional<FlavorCPU> CPU;
  std::string Crn;
  std::optional<FlavorGpu> Gpu;
  std::string Href;
  std::int64_t MaxBandwidth = 0;
  std::int64_t MaxIops = 0;
  std::int64_t MaxNetworkInterfaces = 0;
  std::int64_t MaxVolumes = 0;
  std::int64_t Memory = 0;
  std::optional<std::string> Name;

  static const Schema<Flavor>& schema();
  bool operator==(const Flavor&) const = default;
};

}  // namespace strato::api::models
