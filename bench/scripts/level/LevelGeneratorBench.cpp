// Level loads with random cards: a 40-card pyramid of "*" filled per language over 1,000 seeds,
// each fill timed alone. Targets: median under 5 ms and worst under 50 ms, so a load does not
// stall a frame. A 90-card level on the small Russian common list shows large levels still fill.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scripts/level/LevelGenerator.h"
#include "tests/support/LevelCard.h"
#include "tools/levels/GeneratorLanguage.h"
#include "tools/levels/ModelField.h"

namespace {

using namespace Game;
using Game::Tools::ModelField;

constexpr int kSeeds = 1000;
constexpr double kMedianTargetMs = 5.0;
constexpr double kWorstTargetMs = 50.0;

// The field is a component of a newly made "Field" object in the scene, and the pointer is only
// borrowed: FillLevels uses it until it resets the scene.
ModelField* BuildField(const std::vector<Scheme::CardData>& cards) {
    auto* field = Engine::GameObject::Create("Field")->AddComponent<ModelField>();
    field->cellSize = Game::Tools::kCell / 2;
    for (const auto& record : cards)
        field->AddCardToField(field->SpawnCard(record));
    return field;
}

// Does a whole measured run for one language and field size, then prints one line with the figures
// and the verdict.
void FillLevels(const char* folder, const char* language, int width, int layers) {
    Game::Tools::LoadLanguage(folder);
    ModelField* field = BuildField(Game::Testing::Pyramid(width, layers, 2));
    const auto cardCount = static_cast<std::int32_t>(field->Cards().size());
    std::vector<double> timesMs;
    int outbound = 0;
    int unfilled = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        // Seeding for each fill gives seed 17 the same random numbers in every run, whatever the
        // fills before it drew. It comes before the clock is read, so it is not timed.
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        LevelGeneratorData data;
        data.letters = cardCount;
        data.language = language;
        const auto start = std::chrono::steady_clock::now();
        const LevelGeneratorResult result = LevelGenerator::GenerateLevel(*field, data);
        timesMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        outbound += result.outboundParameter ? 1 : 0;
        // Cards left without a letter add up over all seeds, so a single one in any fill turns the
        // verdict to FAIL.
        unfilled += cardCount - result.GetLettersCount();
    }
    std::sort(timesMs.begin(), timesMs.end());
    // With 1,000 sorted times this is index 500, the upper of the two middle values.
    const double median = timesMs[timesMs.size() / 2];
    const double worst = timesMs.back();
    const bool pass = median < kMedianTargetMs && worst < kWorstTargetMs && unfilled == 0;
    std::printf(
        "LevelGenerator %s, %d cards, %d seeds: target median < %.1f ms, worst < %.1f ms, every card "
        "lettered; measured median %.3f ms, worst %.3f ms, %d relaxed, %d cards unlettered: %s\n",
        folder, cardCount, kSeeds, kMedianTargetMs, kWorstTargetMs, median, worst, outbound, unfilled,
        pass ? "PASS" : "FAIL");
    // The scene and the configuration are shared by all the benchmarks here, so both are cleared
    // for the next language. The field must not be used after this.
    Engine::Scene::Reset();
    Game::Cfg::Reset();
}

void FortyCardsEnglish(benchmark::State& state) {
    for (auto _ : state)
        FillLevels("En", "en", 6, 5);
}
void FortyCardsRussian(benchmark::State& state) {
    for (auto _ : state)
        FillLevels("Ru", "ru", 6, 5);
}
void NinetyCardsRussian(benchmark::State& state) {
    for (auto _ : state)
        FillLevels("Ru", "ru", 10, 6);
}
// One iteration is enough, as FillLevels goes through all the seeds itself. The time the library
// reports also covers loading the language and building the field; the printed figures cover the
// fills alone.
BENCHMARK(FortyCardsEnglish)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FortyCardsRussian)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NinetyCardsRussian)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
