// Decoding a chapter file of 300 levels of 40 cards (about 1 MB) into its records, and encoding a
// profile-sized record (about 5 KB). Targets: over 50 MB/s decoding, under 20 us per encoding.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/Target.h"
#include "engine/base/DateTime.h"
#include "libs/json/JsonRecord.h"
#include "libs/json/JsonUtils.h"
#include "scripts/scheme/ChapterData.h"

namespace {

using VardixGames::Json::JsonUtils;

Scheme::ChapterData MakeChapter() {
    static const char16_t kLetters[] = u"АБВГДЕЖЗИКЛМНОПРСТУФ*";
    Scheme::ChapterData chapter;
    chapter.chapterId = 7;
    chapter.levels.emplace();
    for (int number = 1; number <= 300; ++number) {
        Scheme::LevelData level;
        level.level = number;
        level.words = std::vector<std::string>{"СЛОВО", "КАРТА", "ИГРА", "БУКВА"};
        level.cards.emplace();
        for (int i = 0; i < 40; ++i) {
            Scheme::CardData card;
            card.x = i % 8 * 2;
            card.y = i / 8 * 3;
            card.z = i % 3;
            card.letter = kLetters[(number + i) % 21];
            if (i % 9 == 0) {
                card.special = "l-" + std::to_string(i % 4);
            }
            level.cards->push_back(card);
        }
        chapter.levels->push_back(std::move(level));
    }
    return chapter;
}

void ChapterDecode(benchmark::State& state) {
    std::string text = JsonUtils::GetJsonStringPretty(MakeChapter());
    for (auto _ : state) {
        std::optional<Scheme::ChapterData> chapter = JsonUtils::FromJsonString<Scheme::ChapterData>(text);
        benchmark::DoNotOptimize(chapter);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ChapterDecode)->Unit(benchmark::kMillisecond);

struct PurchaseRecord {
    VardixGames::Json::NullableString productId;
    VardixGames::Json::NullableString receipt;
    Engine::DateTime time;
    float price = 0;
    VARDIX_JSON_RECORD(PurchaseRecord, productId, receipt, time, price)
};

// Shaped like the larger profile modules: counters, flags, dates, a map of items and lists.
struct ProfileLike {
    std::int32_t coins = 0;
    std::int32_t lives = 0;
    bool adsRemoved = false;
    Engine::DateTime installTime;
    Engine::DateTime lastLifeTime;
    VardixGames::Json::NullableString language;
    VardixGames::Json::StringMap<std::int32_t> items;
    VardixGames::Json::IntMap<std::int32_t> levelStars;
    VardixGames::Json::List<std::string> tutorials;
    VardixGames::Json::List<PurchaseRecord> purchases;
    float musicVolume = 0;
    VARDIX_JSON_RECORD(ProfileLike, coins, lives, adsRemoved, installTime, lastLifeTime, language, items,
                       levelStars, tutorials, purchases, musicVolume)
};

ProfileLike MakeProfile() {
    ProfileLike profile;
    profile.coins = 125430;
    profile.lives = 5;
    profile.installTime = Engine::DateTime(2024, 3, 4, Engine::DateTimeKind::Utc).AddTicks(1234567);
    profile.lastLifeTime = Engine::DateTime(2024, 5, 6, Engine::DateTimeKind::Utc);
    profile.language = "ru";
    profile.musicVolume = 0.75f;
    profile.items.emplace();
    for (const char* item :
         {"coins", "lives", "hammer", "randomizer", "wordFinder", "wild", "unlimitedLives"}) {
        profile.items->set(item, 17);
    }
    profile.levelStars.emplace();
    for (int level = 1; level <= 300; ++level) {
        profile.levelStars->set(level, level % 4);
    }
    profile.tutorials = std::vector<std::string>{"FirstLevelTutorial", "HammerTutorial", "freeHammerTutorial",
                                                 "LockCardTutorial", "WheelTutorial"};
    profile.purchases.emplace();
    for (int i = 0; i < 8; ++i) {
        profile.purchases->push_back({"coins_pack_" + std::to_string(i), std::string(120, 'r'),
                                      profile.lastLifeTime, 1.99f * static_cast<float>(i)});
    }
    return profile;
}

void ProfileEncode(benchmark::State& state) {
    ProfileLike profile = MakeProfile();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = JsonUtils::GetJsonString(profile);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ProfileEncode)->Unit(benchmark::kMicrosecond);

}  // namespace

std::vector<BenchSupport::Target> BenchSupport::Targets() {
    return {Target::CounterOver("ChapterDecode", "bytes_per_second", 50, "MB/s", 1e6),
            Target::CpuTimeUnder("ProfileEncode", 20)};
}
