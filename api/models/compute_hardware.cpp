// The tables of the processor and GPU shapes, and of every record made from them.
#include "api/models/compute_hardware.h"

namespace strato::api::models {

// Each RecordName gets its own instantiation and so its own static schema, named after RecordName;
// FlavorCPU, InstanceCPU and ServerCPU share the rows but not the schema object.
template <FixedName RecordName>
auto ProcessorOf<RecordName>::schema() -> const Schema<ProcessorOf>& {
  // Frequency must be at least 500 and a multiple of 500: 1500 passes, 1250 fails the multiple
  // check, and 0 fails the minimum only, since checkInteger reports just the first failing check.
  static const Schema<ProcessorOf> s(
      RecordName.view(), {
                             {"architecture", &ProcessorOf::Architecture, oneOf(R"(["amd64","powerpc"])")},
                             {"cores", &ProcessorOf::Cores, atLeast(1)},
                             {"frequency", &ProcessorOf::Frequency, atLeast(500).multipleOf(500)},
                         });
  return s;
}

template <FixedName RecordName>
auto GpuOf<RecordName>::schema() -> const Schema<GpuOf>& {
  // Memory must lie between 512 and 524288 and be a multiple of 256: 768 passes, 600 fails the
  // multiple check. Manufacturer and model take only the strings in their JSON arrays.
  static const Schema<GpuOf> s(RecordName.view(),
                               {
                                   {"cores", &GpuOf::Cores, atLeast(1)},
                                   {"count", &GpuOf::Count, atLeast(1)},
                                   {"manufacturer", &GpuOf::Manufacturer, oneOf(R"(["nvidia"])")},
                                   {"memory", &GpuOf::Memory, between(512, 524288).multipleOf(256)},
                                   {"model", &GpuOf::Model, oneOf(R"(["k40","k80"])")},
                               });
  return s;
}

// The records made from these shapes.
STRATO_RECORD_TABLE(GpuOf<"FlavorGpu">)
STRATO_RECORD_TABLE(GpuOf<"InstanceGpu">)
STRATO_RECORD_TABLE(GpuOf<"ServerGpu">)
STRATO_RECORD_TABLE(ProcessorOf<"FlavorCPU">)
STRATO_RECORD_TABLE(ProcessorOf<"InstanceCPU">)
STRATO_RECORD_TABLE(ProcessorOf<"ServerCPU">)

}  // namespace strato::api::models
