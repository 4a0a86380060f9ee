// The level screen with 60 cards on three layers, shown as the game shows it (its stars and a
// running time goal), headless: the CPU time of a whole frame while all 60 are dealt and while the
// dealt field lies idle, each of which must stay under 2 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "bench/support/Target.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Clock.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/Host.h"
#include "engine/app/VirtualClock.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"
#include "libs/core/DelayedCall.h"
#include "libs/tav/ShowData.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/CardField.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/ui/level/LevelPanel.h"

namespace {

using namespace Engine;

constexpr int kCards = 60;
constexpr int kLayers = 3;
constexpr int kIdleFrames = 300;
constexpr double kTargetMs = 2.0;

void SetUpWords() {
    auto& alphabet = Game::Cfg::alphabet.emplace();
    alphabet.vowels = "AEO";
    alphabet.letters.emplace();
    // The star is worth 0 and the letters 1 to 4 by their code: A is 65, 65 % 4 is 1, so it scores
    // 2, while D is 68 and scores 1.
    for (char16_t letter : std::u16string(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ*"))
        alphabet.letters->push_back({letter, letter == u'*' ? 0 : 1 + (letter % 4)});
    // Runs last, once the vowels and the letters are in place.
    alphabet.Init();
    Game::Cfg::dictionary.emplace("CAT\nDOG\nGOD\nACT\n");
}

// Twenty cards per layer: a 5 by 4 grid, each layer shifted by one cell.
Scheme::LevelData SixtyCards() {
    Scheme::LevelData level;
    // SetUpGoals files the goals under this same number, as the text "7", which is how level and
    // goals are matched.
    level.level = 7;
    level.cards.emplace();
    for (int i = 0; i < kCards; ++i) {
        Scheme::CardData card;
        // Cards 0 to 19 get layer 0, 20 to 39 layer 1 and 40 to 59 layer 2. Card 27, for example,
        // has z 1, x (27 % 5) * 2 + 1 = 5 and y ((27 / 5) % 4) * 2 + 1 = 3.
        card.z = i / (kCards / kLayers);
        card.x = (i % 5) * 2 + card.z % 2;
        card.y = ((i / 5) % 4) * 2 + card.z;
        // Letters run from A to Z and start over, so card 27 is a B. No card is a star, and the
        // field is the same in each iteration.
        card.letter = static_cast<char16_t>(u'A' + i % 26);
        level.cards->push_back(card);
    }
    return level;
}

// Three star thresholds and a time goal, so the goal bar and the extra goal's clock run.
void SetUpGoals(const Scheme::LevelData& level) {
    Scheme::GoalData goal;
    goal.scoreRange = std::vector<std::int32_t>{20, 40, 60};
    goal.extraGoals = std::vector<Scheme::ExtraGoalData>{{Scheme::ExtraGoalType::Time, 0, 600}};
    Game::Cfg::allGoals.emplace();
    Game::Cfg::levelGoals.emplace().goalsEn.emplace()[std::to_string(level.level)] = goal;
}

// A new player's profile in a store of its own, for the screen's HUD.
std::filesystem::path LoadPlayer() {
    // The process id in the name keeps two runs at the same time from sharing a store. The caller
    // gets the path because it has to delete the file after closing the store.
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("level_screen_bench_" + std::to_string(::getpid()) + ".db");
    KeyValueStore::Open(store);
    Game::Cfg::profile.emplace().livesLimit = 5;
    Game::Profile::LoadSettings();
    Game::Profile::LoadLocal();
    return store;
}

// std::clock counts the processor time of the process, so time spent waiting for a frame does not
// count as work.
double CpuMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Gives the mean over the frames, so one slow frame is spread over the whole stretch. The count
// must be above zero, as the total is divided by it.
double RunFrames(HeadlessBackend& backend, int frames) {
    const double start = CpuMs();
    for (int frame = 0; frame < frames; ++frame) {
        backend.WaitForNextFrame(1.0 / 60);
        Host::RunFrame();
    }
    return (CpuMs() - start) / frames;
}

void DealAndIdleSixtyCards(benchmark::State& state) {
    VirtualClock clock;
    HeadlessBackend backend(clock);
    Clock::SetSource(&clock);
    Host::SetBackend(&backend);
    UISystem::Install();
    RenderSystem::Install(backend);
    Tweens::Install();
    SetUpWords();
    const std::filesystem::path store = LoadPlayer();
    GameObject::Create("Application")->AddComponent<Game::Application>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
    Game::LevelPanel::Build(canvas);
    auto& screen = *Game::LevelPanel::instance;
    const auto level = SixtyCards();
    SetUpGoals(level);
    // The last card of the top layer starts latest, so its delay plus 0.3 seconds covers the deal.
    // At 60 frames a second, a deal of 2 seconds would take 2 * 60 + 2 = 122 frames; the 2 makes
    // up for the fraction that the cast cuts off.
    const float dealTime = Game::CardField::DealDelay(kCards - 1, kLayers - 1) + 0.3f;
    const int dealFrames = static_cast<int>(dealTime * 60) + 2;
    // Two frames go by unmeasured, so whatever the newly built screen does in them stays out of
    // the averages.
    RunFrames(backend, 2);

    double worstDeal = 0;
    double worstIdle = 0;
    for (auto _ : state) {
        // Showing the level happens before RunFrames reads the clock, so its cost is in the
        // benchmark's own time but not in the counter for the deal.
        screen.OnShow(Tav::ShowData{level});
        // Each stretch gives a mean per frame, and the counter keeps the highest of these over the
        // iterations.
        worstDeal = std::max(worstDeal, RunFrames(backend, dealFrames));
        // Without cards or a goal the idle frames would measure an almost empty screen and look
        // fast, so the run ends with an error instead.
        if (!screen.field->AnyCardsLeft() || !screen.extraGoal->Data()) {
            state.SkipWithError("the screen did not deal the level with its goal");
            break;
        }
        worstIdle = std::max(worstIdle, RunFrames(backend, kIdleFrames));
    }
    state.counters["deal_cpu_ms_per_frame"] = worstDeal;
    state.counters["idle_cpu_ms_per_frame"] = worstIdle;
    // The host and the clock were given pointers to the local backend and clock, so they are reset
    // before this function returns and destroys them. The store is closed before its file is
    // removed.
    Scene::Reset();
    VardixGames::Core::DelayedCall::Reset();
    Tweens::Reset();
    Host::Reset();
    Clock::Reset();
    KeyValueStore::Close();
    std::filesystem::remove(store);
}
BENCHMARK(DealAndIdleSixtyCards)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// The library adds "/iterations:3" to the name because the benchmark fixes its iterations. If that
// number changes, these names must change with it.
std::vector<BenchSupport::Target> BenchSupport::Targets() {
    return {Target::CounterAtMost("DealAndIdleSixtyCards/iterations:3", "deal_cpu_ms_per_frame", kTargetMs),
            Target::CounterAtMost("DealAndIdleSixtyCards/iterations:3", "idle_cpu_ms_per_frame", kTargetMs)};
}
