#pragma once
// The processor and GPU of an instance, a server and a flavor: one shape each,
// instantiated under each record's own name.

#include <cstdint>
#include <string>

#include "api/models/engine.h"

namespace strato::api::models {

// A processor: its architecture, cores and frequency.
template <FixedName RecordName>
struct ProcessorOf : Model<ProcessorOf<RecordName>> {
  std::string Architecture;
  std::int64_t Cores = 0;
  std::int64_t Frequency = 0;

  static const Schema<ProcessorOf>& schema();
  bool operator==(const ProcessorOf&) const = default;
};

// A GPU: cores, count, manufacturer, memory and model.
template <FixedName RecordName>
struct GpuOf : models::Model<GpuOf<RecordName>> {
  std::int64_t Cores = 0;
  std::int64_t Count = 0;
  std::string Manufacturer;
  std::int64_t Memory = 0;
  std::string Model;

  static const Schema<GpuOf>& schema();
  bool operator==(const GpuOf&) const = default;
};

}  // namespace strato::api::models
