// The cost of one frame's HTTP pump while twenty transfers are in flight against a loopback
// server (target: well under a millisecond per frame).

#include <benchmark/benchmark.h>

#include "bench/support/Target.h"
#include "engine/net/HttpClient.h"
#include "tests/support/http/HttpTestServer.h"

namespace {

void PumpWithTwentyInFlight(benchmark::State& state) {
    TestSupport::HttpTestServer server;
    server.Route("GET", "/echo", TestSupport::HttpReply::Text(std::string(2048, 'e')));
    std::string url = server.Url("/echo");
    Engine::HttpCallback restart;
    restart = Engine::HttpCallback([&](const Engine::HttpResponse&) {
        Engine::HttpClient::Send(Engine::HttpRequest::Get(url), restart);
    });
    for (int i = 0; i < 20; ++i)
        Engine::HttpClient::Send(Engine::HttpRequest::Get(url), restart);
    for (auto _ : state) {
        Engine::HttpClient::Pump();
        state.PauseTiming();
        Engine::HttpClient::Wait(1);
        state.ResumeTiming();
    }
    Engine::HttpClient::Shutdown();
}
BENCHMARK(PumpWithTwentyInFlight)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

std::vector<BenchSupport::Target> BenchSupport::Targets() {
    return {Target::TimeUnder("PumpWithTwentyInFlight/iterations:2000", 1000)};
}
