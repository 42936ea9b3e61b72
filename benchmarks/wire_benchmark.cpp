// The wire of one API operation without the network: the instance list
// request written and addressed (parameter record, path, query, headers) and
// its answer of 50 full instance records (one page) decoded into the status
// record, through the same runtime and JSON decoder the commands use, beside
// the JSON library's bare parse of the same bytes. The HTTP client is given a
// transport that answers from memory.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "api/client/compute/compute_client.h"
#include "benchmarks/instance_answer.h"
#include "sdk/http/transport.h"

namespace client = strato::api::client;
namespace compute = strato::api::client::compute;
namespace http = strato::sdk::http;

namespace {

const std::string& answer() {
  static const std::string text = strato::bench::instanceListAnswer(50);
  return text;
}

// Answers every request with 200 and the given body.
class MemoryTransport final : public http::Transport {
 public:
  explicit MemoryTransport(std::string body) : body_(std::move(body)) {}
  http::Result RoundTrip(const http::Request& request) override {
    http::Response r;
    r.statusCode = 200;
    r.status = "200 OK";
    r.header.Set("Content-Type", "application/json");
    r.body = body_;
    r.request = request;
    return {std::move(r), nullptr};
  }

 private:
  std::string body_;
};

compute::Client clientAnswering(std::string body) {
  auto runtime = std::make_shared<client::Runtime>("us-south.iaas.example.com", "/v1");
  runtime->SetClient(std::make_shared<http::Client>(std::make_shared<MemoryTransport>(std::move(body))));
  return compute::Client(runtime);
}

client::AuthInfoWriter auth() {
  return [](client::ClientRequest& r) { return r.SetHeaderParam("X-Auth-Token", "eyJhbGciOiJSUzI1NiJ9.token"); };
}

compute::GetInstancesParams params() {
  compute::GetInstancesParams p;
  p.ResourceGroupID = "b2d0c6a1e5f84c6f9a3a1b2c3d4e5f60";
  p.VpcID = "r006-4727d842-f94f-4a2d-824a-9bc9b02c523b";
  p.ZoneName = "us-south-1";
  return p;
}

// The request side: the parameter record written, the URL and headers built,
// and an empty answer read.
void BM_InstanceListRequest(benchmark::State& state) {
  auto compute = clientAnswering("{}");
  auto p = params();
  auto a = auth();
  for (auto _ : state) {
    auto result = compute.GetInstances(p, a);
    if (result.second) state.SkipWithError("request failed");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_InstanceListRequest)->Unit(benchmark::kMicrosecond);

// The yardstick: the JSON library's own parse of the same answer into its DOM.
void BM_InstanceListBareParse(benchmark::State& state) {
  const auto& body = answer();
  for (auto _ : state) {
    auto doc = nlohmann::json::parse(body);
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_InstanceListBareParse)->Unit(benchmark::kMicrosecond);

// The answer side: 50 instances decoded into the success record.
void BM_InstanceListDecode(benchmark::State& state) {
  const auto& body = answer();
  http::Header header;
  header.Set("Content-Type", "application/json");
  client::ClientResponse response{200, &header, body};
  client::Consumer consumer = &client::Runtime::decodeJSON;
  for (auto _ : state) {
    auto result = compute::GetInstancesOp::read(response, consumer);
    if (result.second || !result.first->Payload->Instances || result.first->Payload->Instances->size() != 50) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_InstanceListDecode)->Unit(benchmark::kMicrosecond);

// Both, through the area client: what a command's list costs apart from the network.
void BM_InstanceListRoundTrip(benchmark::State& state) {
  auto compute = clientAnswering(answer());
  auto p = params();
  auto a = auth();
  for (auto _ : state) {
    auto result = compute.GetInstances(p, a);
    if (result.second || !result.first->Payload->Instances || result.first->Payload->Instances->size() != 50) state.SkipWithError("round trip failed");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(answer().size()));
}
BENCHMARK(BM_InstanceListRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
