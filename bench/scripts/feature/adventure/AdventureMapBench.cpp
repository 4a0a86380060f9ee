// The adventure map of a player at level 20,000: the list of chapters (the shipped ones, then 150
// endless chapters of 100 levels) with the chapter of the current level shown, and the hard-level
// lookup that binding each of the 100 cells of that chapter makes (none of its levels lies in the
// shipped chapters, so a walk goes through all of them for each cell). Each is done once
// through the levels manager's lookups (endless chapters made only when shown) and once with the
// walk through every level of every chapter that a plain reading asks for, every endless chapter
// made at once; the list must be built within one 16-ms frame, and both must be at least 10 times
// faster than the walk.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/support/Target.h"
#include "engine/storage/KeyValueStore.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/adventure/ChapterLevelsPanel.h"
#include "scripts/feature/adventure/ChaptersToShow.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/ProfileData.h"

namespace {

using Game::LevelsManager;
using Game::Feature::Adventure::ChaptersToShow;

constexpr std::int32_t CurrentLevel = 20000;

// The level of that number as a walk through every level of every chapter finds it; past the
// chapters, the levels manager's reuse levels.
std::optional<Scheme::LevelData> WalkToLevel(const std::vector<const Scheme::ChapterData*>& chapters,
                                             std::int32_t number) {
    for (const Scheme::ChapterData* chapter : chapters)
        if (chapter->levels)
            for (const Scheme::LevelData& level : *chapter->levels)
                if (level.level == number)
                    return level;
    return LevelsManager::Instance().GetLevel(number);
}

const Scheme::LevelData* WalkToChapterLevel(const std::vector<const Scheme::ChapterData*>& chapters,
                                            std::int32_t number) {
    for (const Scheme::ChapterData* chapter : chapters)
        if (chapter->levels)
            for (const Scheme::LevelData& level : *chapter->levels)
                if (level.level == number)
                    return &level;
    return nullptr;
}

// A player at level 20,000 over the shipped English chapters, in a store of its own.
struct Player {
    Player() {
        store = std::filesystem::temp_directory_path() /
                ("adventure_bench_" + std::to_string(::getpid()) + ".db");
        Engine::KeyValueStore::Open(store);
        Game::Cfg::profile.emplace().livesLimit = 5;
        Game::Cfg::levelGoals.emplace();
        Game::Profile::LoadSettings();
        Game::Profile::LoadLocal();
        Game::Profile::levels->data->currentLevel = CurrentLevel;
        LevelsManager::Instance().Initialize();
        chapters = LevelsManager::Instance().Chapters();
        shown.emplace();
    }
    ~Player() {
        Engine::KeyValueStore::Close();
        std::filesystem::remove(store);
    }

    // The chapter of the current level, the last endless one.
    const Scheme::ChapterData& CurrentChapter() const { return shown->Chapter(shown->Count() - 1); }

    std::filesystem::path store;
    std::vector<const Scheme::ChapterData*> chapters;
    std::optional<ChaptersToShow> shown;
};

Player& ThePlayer() {
    static Player& player = *new Player;
    return player;
}

void MapListWithLookups(benchmark::State& state) {
    ThePlayer();
    std::size_t shown = 0;
    for (auto _ : state) {
        const ChaptersToShow chapters;
        const auto entries = chapters.Entries();
        // The card of the current level's chapter, last in the list.
        benchmark::DoNotOptimize(entries.back().Chapter().levels->size());
        shown = entries.size();
    }
    state.counters["chapters"] = static_cast<double>(shown);
}
BENCHMARK(MapListWithLookups)->Unit(benchmark::kMillisecond);

// The same list, each endless level found by the walk.
void MapListWithTheWalk(benchmark::State& state) {
    const Player& player = ThePlayer();
    std::int32_t last = 0;
    std::int32_t lastId = 0;
    for (const Scheme::ChapterData* chapter : player.chapters)
        if (chapter->levels && !chapter->levels->empty()) {
            last = chapter->levels->back().level;
            lastId = chapter->chapterId;
        }
    const std::int32_t count = ChaptersToShow::EndlessChapterCount(CurrentLevel, last);
    for (auto _ : state) {
        std::vector<const Scheme::ChapterData*> all = player.chapters;
        std::vector<Scheme::ChapterData> endless(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            Scheme::ChapterData& chapter = endless[static_cast<std::size_t>(i)];
            chapter.chapterId = lastId + 1;
            chapter.levels.emplace();
            for (std::int32_t j = 1; j <= ChaptersToShow::EndlessChapterLevels; ++j)
                if (auto level =
                        WalkToLevel(player.chapters, last + ChaptersToShow::EndlessChapterLevels * i + j))
                    chapter.levels->push_back(std::move(*level));
        }
        for (const Scheme::ChapterData& chapter : endless)
            all.push_back(&chapter);
        benchmark::DoNotOptimize(all.size());
    }
}
BENCHMARK(MapListWithTheWalk)->Unit(benchmark::kMillisecond);

void ChapterCellsWithLookups(benchmark::State& state) {
    const auto cells = ::Feature::Adventure::ChapterLevelsPanel::SetLevelsList(ThePlayer().CurrentChapter());
    for (auto _ : state)
        for (const auto& cell : cells)
            benchmark::DoNotOptimize(LevelsManager::Instance().FindChapterLevel(cell.LevelNumber));
    state.counters["cells"] = static_cast<double>(cells.size());
}
BENCHMARK(ChapterCellsWithLookups)->Unit(benchmark::kMicrosecond);

void ChapterCellsWithTheWalk(benchmark::State& state) {
    const Player& player = ThePlayer();
    const auto cells = ::Feature::Adventure::ChapterLevelsPanel::SetLevelsList(player.CurrentChapter());
    for (auto _ : state)
        for (const auto& cell : cells)
            benchmark::DoNotOptimize(WalkToChapterLevel(player.chapters, cell.LevelNumber));
}
BENCHMARK(ChapterCellsWithTheWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

std::vector<BenchSupport::Target> BenchSupport::Targets() {
    return {Target::TimeUnder("MapListWithLookups", 16),
            Target::SpeedUpOver("MapListWithLookups", "MapListWithTheWalk", 10),
            Target::SpeedUpOver("ChapterCellsWithLookups", "ChapterCellsWithTheWalk", 10)};
}
