// Reading and writing back the instance list answer with 5,000 instances
// (about 11 MB), against the bare parse of the same bytes by nlohmann's own DOM.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "api/models/get_instances_okbody.h"
#include "benchmarks/instance_answer.h"

namespace models = strato::api::models;

namespace {

// The 5,000-record body is built once, on the first call, and shared by every benchmark here, so
// building it never falls inside a timed loop.
const std::string& answer() {
  static const std::string text = strato::bench::instanceListAnswer(5000);
  return text;
}

void BM_NlohmannParse(benchmark::State& state) {
  const auto& text = answer();
  for (auto _ : state) {
    auto doc = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(doc);
  }
  // Bytes processed is iterations times the body size, so the report shows a throughput that can
  // be set beside BM_ReadAndWrite's.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

void BM_ReadAndWrite(benchmark::State& state) {
  const auto& text = answer();
  for (auto _ : state) {
    models::GetInstancesOKBody body;
    // A non-empty error from fromJSON marks the run as failed instead of timing a partial read.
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
    // Each iteration validates only the instances array of the same decoded body.
    auto e = body.Instances->Validate();
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_Validate)->Unit(benchmark::kMillisecond);

}  // namespace

// BENCHMARK_MAIN supplies main(), which runs every benchmark registered above.
BENCHMARK_MAIN();
