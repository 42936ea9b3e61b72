// Reading and writing back the instance list answer with 5,000 instances
// (about 11 MB), against the bare parse of the same bytes by nlohmann's own DOM.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "api/models/get_instances_okbody.h"

namespace models = strato::api::models;

namespace {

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
    models::GetInstancesOKBody body;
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
    models::GetInstancesOKBody body;
    if (models::fromJSON(body, text)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(body);
  }
}
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);

void BM_Write(benchmark::State& state) {
  models::GetInstancesOKBody body;
  (void)models::fromJSON(body, answer());
  for (auto _ : state) {
    std::string out = models::toJSON(body);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);

void BM_Validate(benchmark::State& state) {
  models::GetInstancesOKBody body;
  (void)models::fromJSON(body, answer());
  for (auto _ : state) {
    auto e = body.Instances.Validate();
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_Validate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
