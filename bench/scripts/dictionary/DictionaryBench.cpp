// The word searches on the shipped English lists: the plain walks against the indexed lists, in
// one run. Targets: the three lists load in under 15 ms, and every indexed search is at least 10
// times faster than its walk.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/support/Target.h"
#include "engine/base/Utf8.h"
#include "libs/core/DefaultRNG.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/dictionary/DictionaryScan.h"

namespace {

using Game::DictionaryData;
using Game::DictionaryScan;

std::string ReadList(const std::string& name) {
    const char* assets = std::getenv("WC_ASSETS");
    std::string path = std::string(assets ? assets : "assets") + "/Configs/Dictionary/En/" + name + ".txt";
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "cannot read %s (set WC_ASSETS to the assets folder)\n", path.c_str());
        std::exit(1);
    }
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Lists {
    std::string main = ReadList("dictionary");
    std::string deck = ReadList("deckDictionary");
    std::string common = ReadList("commonDictionary");
};

const Lists& Texts() {
    static const Lists lists;
    return lists;
}

// The same queries for both forms: words and near-words, star patterns, racks near words, and
// 12-letter racks.
struct Queries {
    std::vector<std::string> exact;
    std::vector<std::string> starred;
    std::vector<std::string> racks;
    std::vector<std::string> twelve;
};

template <typename Dictionary>
Dictionary Load() {
    Dictionary dictionary(Texts().main);
    dictionary.InitExtraDeckDictionary(Texts().deck);
    dictionary.InitCommonDictionary(Texts().common);
    return dictionary;
}

const DictionaryData& Indexed() {
    static const DictionaryData dictionary = Load<DictionaryData>();
    return dictionary;
}

const DictionaryScan& Scan() {
    static const DictionaryScan dictionary = Load<DictionaryScan>();
    return dictionary;
}

const std::unordered_set<std::string>& HashSet() {
    static const std::unordered_set<std::string> words = [] {
        std::vector<std::string> list = Indexed().AllWords().Words();
        return std::unordered_set<std::string>(list.begin(), list.end());
    }();
    return words;
}

const Queries& MakeQueries() {
    static const Queries queries = [] {
        Queries q;
        auto rng = VardixGames::Core::DefaultRNG::FromSeed(7);
        const std::vector<std::string> words = Indexed().AllWords().Words();
        auto any = [&] {
            return Engine::Utf8::ToUtf16(
                words[static_cast<std::size_t>(rng->IntRange(0, static_cast<int>(words.size()) - 1))]);
        };
        auto letter = [&] { return static_cast<char16_t>(u'A' + rng->IntRange(0, 25)); };
        for (int i = 0; i < 200; ++i) {
            std::u16string word = any();
            if (i % 2 == 1) {
                word[static_cast<std::size_t>(rng->IntRange(0, static_cast<int>(word.size()) - 1))] =
                    letter();
            }
            q.exact.push_back(Engine::Utf8::FromUtf16(word));

            std::u16string pattern = any();
            for (char16_t& unit : pattern) {
                unit = rng->IntRange(0, 2) == 0 ? u'*' : (rng->IntRange(0, 3) == 0 ? letter() : unit);
            }
            if (pattern.find(u'*') == std::u16string::npos) {
                pattern[0] = u'*';
            }
            q.starred.push_back(Engine::Utf8::FromUtf16(pattern));

            std::u16string rack = any();
            for (int add = rng->IntRange(0, 3); add > 0; --add) {
                rack.push_back(letter());
            }
            q.racks.push_back(Engine::Utf8::FromUtf16(rack));

            std::u16string twelve;
            for (int n = 0; n < 12; ++n) {
                twelve.push_back(letter());
            }
            q.twelve.push_back(Engine::Utf8::FromUtf16(twelve));
        }
        return q;
    }();
    return queries;
}

template <typename Dictionary>
void LoadThreeLists(benchmark::State& state) {
    Texts();
    for (auto _ : state) {
        Dictionary dictionary = Load<Dictionary>();
        benchmark::DoNotOptimize(dictionary);
    }
}

template <typename Dictionary>
const Dictionary& Instance();
template <>
const DictionaryData& Instance<DictionaryData>() {
    return Indexed();
}
template <>
const DictionaryScan& Instance<DictionaryScan>() {
    return Scan();
}

// Each iteration runs the whole batch of queries.
template <typename Dictionary>
void IsItWordExact(benchmark::State& state) {
    const Dictionary& dictionary = Instance<Dictionary>();
    const Queries& queries = MakeQueries();
    std::string result;
    for (auto _ : state) {
        for (const std::string& letters : queries.exact) {
            benchmark::DoNotOptimize(dictionary.IsItWord(letters, result));
        }
    }
}

void IsItWordExactHashSet(benchmark::State& state) {
    const std::unordered_set<std::string>& words = HashSet();
    const Queries& queries = MakeQueries();
    for (auto _ : state) {
        for (const std::string& letters : queries.exact) {
            benchmark::DoNotOptimize(words.count(letters));
        }
    }
}

template <typename Dictionary>
void IsItWordStarred(benchmark::State& state) {
    const Dictionary& dictionary = Instance<Dictionary>();
    const Queries& queries = MakeQueries();
    std::string result;
    for (auto _ : state) {
        for (const std::string& letters : queries.starred) {
            benchmark::DoNotOptimize(dictionary.IsItWord(letters, result));
        }
    }
}

template <typename Dictionary>
void CanMakeWordWholeList(benchmark::State& state) {
    const Dictionary& dictionary = Instance<Dictionary>();
    const Queries& queries = MakeQueries();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            dictionary.GetWordsFromLetters(queries.racks[next++ % queries.racks.size()]));
    }
}

template <typename Dictionary>
void CanMakeAnyWordTwelve(benchmark::State& state) {
    const Dictionary& dictionary = Instance<Dictionary>();
    const Queries& queries = MakeQueries();
    std::string result;
    for (auto _ : state) {
        for (const std::string& rack : queries.twelve) {
            benchmark::DoNotOptimize(dictionary.CanMakeAnyWord("", rack, result));
        }
    }
}

BENCHMARK(LoadThreeLists<DictionaryScan>)->Name("Scan/LoadThreeLists")->Unit(benchmark::kMillisecond);
// The median of repeated runs, which a busy machine disturbs least.
BENCHMARK(LoadThreeLists<DictionaryData>)
    ->Name("Indexed/LoadThreeLists")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(IsItWordExact<DictionaryScan>)->Name("Scan/IsItWord200")->Unit(benchmark::kMicrosecond);
BENCHMARK(IsItWordExact<DictionaryData>)->Name("Indexed/IsItWord200")->Unit(benchmark::kMicrosecond);
BENCHMARK(IsItWordExactHashSet)->Name("HashSet/IsItWord200")->Unit(benchmark::kMicrosecond);
BENCHMARK(IsItWordStarred<DictionaryScan>)->Name("Scan/IsItWordStar200")->Unit(benchmark::kMicrosecond);
BENCHMARK(IsItWordStarred<DictionaryData>)->Name("Indexed/IsItWordStar200")->Unit(benchmark::kMicrosecond);
BENCHMARK(CanMakeWordWholeList<DictionaryScan>)
    ->Name("Scan/CanMakeWordWholeList")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(CanMakeWordWholeList<DictionaryData>)
    ->Name("Indexed/CanMakeWordWholeList")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(CanMakeAnyWordTwelve<DictionaryScan>)
    ->Name("Scan/CanMakeAnyWord12x200")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(CanMakeAnyWordTwelve<DictionaryData>)
    ->Name("Indexed/CanMakeAnyWord12x200")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

std::vector<BenchSupport::Target> BenchSupport::Targets() {
    std::vector<Target> targets{Target::CpuTimeUnder("Indexed/LoadThreeLists/repeats:9_median", 15)};
    for (const char* search :
         {"IsItWord200", "IsItWordStar200", "CanMakeWordWholeList", "CanMakeAnyWord12x200"})
        targets.push_back(
            Target::SpeedUpOver(std::string("Indexed/") + search, std::string("Scan/") + search, 10));
    return targets;
}
