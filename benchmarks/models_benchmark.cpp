// Reading and writing back a paged list answer of 5,000 records, against the
// bare parse of the same bytes by nlohmann's own DOM.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "api/models/list_envelopes.h"
#include "api/models/resource_reference.h"

namespace models = strato::api::models;

namespace {

// A record of the instance's shape: texts, integers, a date-time, nested
// references, a generation, a list of text and a named list.
struct BenchCPU : models::Model<BenchCPU> {
  std::string Architecture;
  std::int64_t Cores = 0;
  std::int64_t Frequency = 0;
  static const models::Schema<BenchCPU>& schema() {
    static const models::Schema<BenchCPU> s("BenchCPU", {
                                                            {"architecture", &BenchCPU::Architecture, models::oneOf(R"(["amd64","powerpc"])")},
                                                            {"cores", &BenchCPU::Cores, models::atLeast(1)},
                                                            {"frequency", &BenchCPU::Frequency, models::atLeast(500).multipleOf(500)},
                                                        });
    return s;
  }
};

using BenchRefs = models::ModelList<models::ResourceReference, "BenchRefs">;

struct BenchInstance : models::Model<BenchInstance> {
  std::optional<models::ResourceReference> BootVolumeAttachment;
  std::optional<BenchCPU> CPU;
  models::DateTime CreatedAt;
  std::string Crn;
  std::optional<models::ResourceReference> Flavor;
  models::Generation Generation;
  std::string Href;
  std::string ID;
  std::optional<models::ResourceReference> Image;
  std::int64_t Memory = 0;
  std::string Name;
  BenchRefs NetworkInterfaces;
  std::optional<models::ResourceReference> Profile;
  std::string Status;
  std::vector<std::string> Tags;
  std::string Type;
  std::optional<models::ResourceReference> Vpc;

  static const models::Schema<BenchInstance>& schema() {
    using I = BenchInstance;
    static const models::Schema<I> s("BenchInstance", {
                                                          {"boot_volume_attachment", &I::BootVolumeAttachment},
                                                          {"cpu", &I::CPU, models::nested},
                                                          {"created_at", &I::CreatedAt},
                                                          {"crn", &I::Crn},
                                                          {"flavor", &I::Flavor, models::nested},
                                                          {"generation", &I::Generation, models::nested},
                                                          {"href", &I::Href, models::urlPattern},
                                                          {"id", &I::ID, models::uuid},
                                                          {"image", &I::Image, models::nested},
                                                          {"memory", &I::Memory, models::between(512, 524288).multipleOf(256)},
                                                          {"name", &I::Name, models::namePattern},
                                                          {"network_interfaces", &I::NetworkInterfaces},
                                                          {"profile", &I::Profile, models::nested},
                                                          {"status", &I::Status, models::oneOf(R"(["stopped","running"])")},
                                                          {"tags", &I::Tags},
                                                          {"type", &I::Type, models::oneOf(R"(["virtual"])")},
                                                          {"vpc", &I::Vpc, models::nested},
                                                      });
    return s;
  }
};

using BenchFirst = models::PageLink<"BenchFirst">;
using BenchNext = models::PageLink<"BenchNext">;
using BenchItems = models::ModelList<BenchInstance, "BenchItems">;
struct BenchEnvelope : models::PagedEnvelope<BenchEnvelope, BenchFirst, BenchNext> {
  BenchItems Instances;
  static const models::Schema<BenchEnvelope>& schema() {
    return pagedSchema("BenchEnvelope", {{"instances", &BenchEnvelope::Instances}});
  }
};

std::string reference(const std::string& kind, int i) {
  std::string id = "0717-" + std::to_string(100000 + i) + "-4b7a-9c1e-" + kind;
  return R"({"crn":"crn:v1:bluemix:public:is:us-south:a/123456::)" + kind + ":" + id + R"(","href":"https://us-south.iaas.example.com/v1/)" +
         kind + "s/" + id + R"(","id":")" + id + R"(","name":")" + kind + "-" + std::to_string(i) + R"("})";
}

const std::string& answer() {
  static const std::string text = [] {
    std::string s = R"({"first":{"href":"https://us-south.iaas.example.com/v1/instances?limit=5000"},"instances":[)";
    for (int i = 0; i < 5000; ++i) {
      if (i) s += ',';
      s += R"({"boot_volume_attachment":)" + reference("volume-attachment", i) +
           R"(,"cpu":{"architecture":"amd64","cores":4,"frequency":2000},"created_at":"2019-01-29T14:58:51.123456Z","crn":"crn:v1:bluemix:public:is:us-south:a/123456::instance:)" +
           std::to_string(i) + R"(","flavor":)" + reference("flavor", i) + R"(,"generation":"gt","href":"https://us-south.iaas.example.com/v1/instances/)" +
           std::to_string(i) + R"(","id":"7d7b1e28-)" + std::to_string(i) + R"(","image":)" + reference("image", i) +
           R"(,"memory":8192,"name":"my-instance-)" + std::to_string(i) + R"(","network_interfaces":[)" + reference("network-interface", i) + "," +
           reference("network-interface", i + 1) + R"(],"profile":)" + reference("profile", i) +
           R"(,"status":"running","tags":["env:prod","team:<core>"],"type":"virtual","vpc":)" + reference("vpc", i) + "}";
    }
    s += R"(],"limit":50,"next":{"href":"https://us-south.iaas.example.com/v1/instances?start=x"},"total_count":5000})";
    return s;
  }();
  return text;
}

void BM_NlohmannParse(benchmark::State& state) {
  const auto& text = answer();
  for (auto _ : state) {
    auto doc = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

void BM_ReadAndWrite(benchmark::State& state) {
  const auto& text = answer();
  for (auto _ : state) {
    BenchEnvelope body;
    if (models::fromJSON(body, text)) state.SkipWithError("read failed");
    std::string out = models::toJSON(body);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadAndWrite)->Unit(benchmark::kMillisecond);

void BM_Read(benchmark::State& state) {
  const auto& text = answer();
  for (auto _ : state) {
    BenchEnvelope body;
    if (models::fromJSON(body, text)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(body);
  }
}
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);

void BM_Write(benchmark::State& state) {
  BenchEnvelope body;
  (void)models::fromJSON(body, answer());
  for (auto _ : state) {
    std::string out = models::toJSON(body);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);

void BM_Validate(benchmark::State& state) {
  BenchEnvelope body;
  (void)models::fromJSON(body, answer());
  for (auto _ : state) {
    auto e = body.Instances.Validate();
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_Validate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
