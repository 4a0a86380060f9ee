// The deck's useful-letter draw over the shipped deck lists, in one pass against the word-by-word
// form, on the same racks of 8 to 16 letters and the same random numbers. Targets: at least 10
// times faster, and the same letter for every rack.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/RandomGenerator.h"
#include "scripts/level/ExtraDeckController.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/UsefulLetters.h"
#include "tests/scripts/level/DeckRacks.h"
#include "tests/scripts/level/UsefulLettersByDefinition.h"
#include "tools/levels/GeneratorLanguage.h"

namespace {

using namespace Game;

constexpr int kRacks = 60;

// The letters each form drew, by language and form, for the comparison.
std::map<std::string, std::vector<char16_t>>& Drawn() {
    // Lives for the whole process, because the two forms run as separate benchmarks and the later
    // one reads what the earlier one left.
    static std::map<std::string, std::vector<char16_t>> drawn;
    return drawn;
}

// Both forms share this loop and differ only in groupsOf, which takes the algorithm, the words and
// a rack and returns the letter groups, or an empty result when there are none. The onePass flag
// only chooses the names the letters are stored and looked up under.
template <typename GroupsOf>
void DrawLetters(benchmark::State& state, const char* folder, bool onePass, GroupsOf groupsOf) {
    Tools::LoadLanguage(folder);
    const auto& algorithm = *ExtraDeckController::GetAlgorithm("assistance_easy");
    const WordList& words = Cfg::dictionary->ExtraDeckWords();
    // The fixed seed gives both forms the same racks in the same order, without which comparing
    // letter by letter would mean nothing.
    Engine::RandomGenerator racks(3);
    std::vector<Testing::DeckRack> fields;
    for (int i = 0; i < kRacks; ++i)
        fields.push_back(Testing::RandomDeckRack(racks, words, *Cfg::alphabet));
    std::vector<char16_t> letters;
    for (auto _ : state) {
        // Every iteration draws the same letters again, so keeping only those of the last one
        // loses nothing.
        letters.clear();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto groups = groupsOf(algorithm, words, fields[i]);
            // Seeded after the groups are made and just before the draw, so random numbers used
            // while grouping could not shift it. Rack 5 is drawn from seed 5 in both forms.
            Engine::Random::InitState(static_cast<std::uint32_t>(i));
            const auto letter =
                groups ? LevelController::GetLetterByWeighting(*groups, fields[i].excluded) : std::nullopt;
            // A rack that yields no letter is stored as 0, so the two forms agree when both find
            // none and differ when only one does.
            letters.push_back(letter ? letter->letter : 0);
        }
    }
    const std::string other = std::string(folder) + (onePass ? " by definition" : " one pass");
    Drawn()[std::string(folder) + (onePass ? " one pass" : " by definition")] = letters;
    // Only the form that runs second finds the other's letters. The one-pass form is registered
    // first for each language, so the counter lands on the by-definition run, where Targets looks
    // for it.
    if (Drawn().contains(other)) {
        int differing = 0;
        for (std::size_t i = 0; i < letters.size(); ++i)
            differing += letters[i] != Drawn()[other][i] ? 1 : 0;
        state.counters["differing_letters"] = differing;
    }
    // The algorithm, the words and the alphabet were loaded for this language, so the references
    // to them are not used past this point.
    Cfg::Reset();
}

void OnePass(benchmark::State& state, const char* folder) {
    DrawLetters(
        state, folder, true, [](const auto& algorithm, const WordList& words, const Testing::DeckRack& rack) {
            return UsefulLetters::Groups(algorithm, words, *Cfg::alphabet, rack.available, rack.excluded);
        });
}

void ByDefinition(benchmark::State& state, const char* folder) {
    DrawLetters(state, folder, false,
                [](const auto& algorithm, const WordList& words, const Testing::DeckRack& rack) {
                    return Testing::UsefulLettersByDefinition(algorithm, *Cfg::dictionary, words,
                                                              *Cfg::alphabet, rack.available, rack.excluded);
                });
}

BENCHMARK_CAPTURE(OnePass, En, "En")->Unit(benchmark::kMillisecond);
// The fixed count keeps the slow form short and puts "/iterations:2" into its name, which Targets
// repeats.
BENCHMARK_CAPTURE(ByDefinition, En, "En")->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OnePass, Ru, "Ru")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ByDefinition, Ru, "Ru")->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

#include "bench/support/Target.h"

// The limit of 0 on differing letters makes a single rack with another letter miss the target,
// however fast the one-pass form is.
std::vector<BenchSupport::Target> BenchSupport::Targets() {
    using BenchSupport::Target;
    return {Target::SpeedUpOver("OnePass/En", "ByDefinition/En/iterations:2", 10),
            Target::SpeedUpOver("OnePass/Ru", "ByDefinition/Ru/iterations:2", 10),
            Target::CounterAtMost("ByDefinition/En/iterations:2", "differing_letters", 0),
            Target::CounterAtMost("ByDefinition/Ru/iterations:2", "differing_letters", 0)};
}
