// Feeds arbitrary bytes to the data model's readers. A read either fails
// cleanly or gives a record whose written form reads back into an equal
// record that writes the same bytes; validation never fails to finish.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "api/models/compute_list_envelopes.h"
#include "api/models/get_regions_okbody.h"
#include "api/models/list_envelopes.h"
#include "api/models/tag_lists.h"
#include "api/models/vortaerror.h"

namespace models = strato::api::models;

namespace {

// Page links of both kinds (any JSON value, text), whose tables the data
// model defines.
using FuzzFirst = models::GetInstanceProfilesOKBodyFirst;
using FuzzNext = models::GetKeysOKBodyNext;
using FuzzZones = models::ModelList<models::Zone, "FuzzZones">;
using FuzzErrors = models::ModelList<models::VortaerrorErrorsItems, "FuzzErrors">;

struct FuzzEnvelope : models::PagedEnvelope<FuzzEnvelope, FuzzFirst, FuzzNext> {
  FuzzErrors Errors;
  FuzzZones Zones;
  static const models::Schema<FuzzEnvelope>& schema() {
    return pagedSchema("FuzzEnvelope", {{"errors", &FuzzEnvelope::Errors}, {"zones", &FuzzEnvelope::Zones}});
  }
  bool operator==(const FuzzEnvelope&) const = default;
};

struct FuzzStamped : models::Model<FuzzStamped> {
  models::DateTime CreatedAt;
  std::string ID;
  std::optional<std::int32_t> Length;
  std::optional<bool> Flag;
  std::optional<strato::json::Value> Any;
  std::vector<std::string> Tags;
  models::Generation Generation;
  static const models::Schema<FuzzStamped>& schema() {
    static const models::Schema<FuzzStamped> s("FuzzStamped", {
                                                                   {"created_at", &FuzzStamped::CreatedAt},
                                                                   {"id", &FuzzStamped::ID, models::uuid},
                                                                   {"length", &FuzzStamped::Length, models::oneOf("[2048,4096]")},
                                                                   {"flag", &FuzzStamped::Flag},
                                                                   {"any", &FuzzStamped::Any},
                                                                   {"tags", &FuzzStamped::Tags},
                                                                   {"generation", &FuzzStamped::Generation, models::nested},
                                                               });
    return s;
  }
  bool operator==(const FuzzStamped&) const = default;
};

template <class T>
void roundTrip(std::string_view bytes) {
  T record;
  if (record.UnmarshalBinary(bytes)) return;
  (void)record.Validate();
  std::string written = record.MarshalBinary();
  T again;
  if (models::fromJSON(again, written)) std::abort();
  if (again.MarshalBinary() != written) std::abort();
  (void)models::toJSON(record, "    ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  roundTrip<FuzzEnvelope>(bytes);
  roundTrip<FuzzStamped>(bytes);
  roundTrip<models::Vortaerror>(bytes);
  roundTrip<models::GetRegionsOKBody>(bytes);
  roundTrip<models::GetInstancesIDTagsOKBody>(bytes);
  return 0;
}
