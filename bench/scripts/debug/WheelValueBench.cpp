// The daily wheel's value by simulation on the shipped wheel configuration, as the cheat runs it
// inside one tap: all 100000 series. Target: under 100 ms.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/Target.h"
#include "libs/json/JsonUtils.h"
#include "scripts/debug/WheelValueCalculator.h"
#include "scripts/scheme/WheelData.h"

namespace {

const Scheme::WheelData& ShippedWheel() {
    static const Scheme::WheelData wheel = [] {
        const char* assets = std::getenv("WC_ASSETS");
        const std::string path = std::string(assets ? assets : "assets") + "/Configs/wheel.json";
        std::ifstream file(path);
        if (!file) {
            std::fprintf(stderr, "cannot read %s (set WC_ASSETS to the assets folder)\n", path.c_str());
            std::exit(1);
        }
        std::stringstream text;
        text << file.rdbuf();
        return *VardixGames::Json::JsonUtils::FromJsonString<Scheme::WheelData>(text.str());
    }();
    return wheel;
}

void CalculateProbabilities(benchmark::State& state) {
    const Scheme::WheelData& wheel = ShippedWheel();
    for (auto _ : state)
        benchmark::DoNotOptimize(Game::WheelValueCalculator::Calculate(wheel));
}

BENCHMARK(CalculateProbabilities)->Name("Wheel/CalculateProbabilities")->Unit(benchmark::kMillisecond);

}  // namespace

std::vector<BenchSupport::Target> BenchSupport::Targets() {
    return {Target::TimeUnder("Wheel/CalculateProbabilities", 100)};
}
