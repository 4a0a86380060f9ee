// The word finder's and the hint's searches against the plain searches they stand for, on 60-card
// fields built from the shipped levels of each language (the last level's cards with the next to
// last level's lying over them, the random letters filled by the generator), played down card by
// card. The finder's plain search walks the words of each length with a letter-by-letter check and
// a depth-first search that gathers its candidates anew at each step; the hint's asks the word
// walk at every refresh. Each fast run checks, at every step, that the plain search gives the same
// cards and words. Target: every fast search at least 10 times faster than its plain one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/support/Target.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Clock.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/Host.h"
#include "engine/app/VirtualClock.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"
#include "libs/json/JsonUtils.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/dictionary/DictionaryScan.h"
#include "scripts/level/CardField.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/KeyCardBehaviour.h"
#include "scripts/level/LockCardBehaviour.h"
#include "scripts/level/ReuseCardBehaviour.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/services/hint/HintWordSearch.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/boosters/WordFinderSearch.h"
#include "tools/levels/GeneratorLanguage.h"

namespace {

using namespace Engine;
using Game::CardBehaviour;
using Game::CardField;
using Game::WordFinderSearch;
using Cards = WordFinderSearch::Cards;

constexpr int kCards = 60;
// Applies to the fast and the plain searches alike, so it does not change the ratio between them.
constexpr int kRepeats = 10;
// The hint asks again at every signal of a move: the removed card, each card it uncovers, the
// board and the deck.
constexpr int kHintAsksPerMove = 5;
constexpr double kSpeedUp = 10;

// The plain search, step by step as the rules read.
class PlainFinder {
public:
    // Keeps references only, so the field, the deck list and the dictionary must outlive the
    // finder. Replay makes one for a single Find and drops it.
    PlainFinder(const CardField& field, const Cards& deck, const Game::DictionaryData& dictionary)
        : field_(field), deck_(deck), dictionary_(dictionary) {}

    // Tries lengths from the longest down to 2 and returns the cards of the first word that can be
    // laid, in letter order, or nothing. The order of the words and of the candidates decides
    // which answer wins, and Replay compares the exact cards.
    std::optional<Cards> Find() {
        pool_ = WordFinderSearch::Pool(field_, deck_);
        std::int32_t wilds = 0;
        for (CardBehaviour* card : field_.Cards())
            wilds += WordFinderSearch::IsWild(*card) ? 1 : 0;
        // The letters a word could begin with: those of the open field cards that are not on the
        // input board, and that of the deck's top card.
        std::u16string available;
        for (CardBehaviour* card : field_.Cards())
            if (card->IsCardLogicActive() && !card->IsOnInputBoard())
                available.push_back(card->CardData().letter);
        if (!deck_.empty())
            available.push_back(deck_.front()->CardData().letter);
        const auto& words = dictionary_.AllWords();
        for (std::size_t length = WordFinderSearch::MaxWordLength; length >= 2; --length) {
            // A word needs as many pool entries as it has letters, so a pool of 6 rules out all
            // words of 7 and more.
            if (pool_.size() < length || words.OfLength(length).empty())
                continue;
            for (std::uint32_t index : words.OfLength(length)) {
                const std::u16string word(words.Units(index));
                // A cheap test before the search: unless a star is available, a word whose first
                // letter is not among the available ones cannot be started.
                if (available.find(u'*') == std::u16string::npos &&
                    available.find(word[0]) == std::u16string::npos)
                    continue;
                if (!AllLettersInPool(word, wilds))
                    continue;
                // All slots start empty for each word. Used stops at the first empty slot, so the
                // filled ones must always form an unbroken run from the front.
                used_.assign(WordFinderSearch::MaxWordLength, nullptr);
                if (CanMake(word, 0))
                    return Cards(used_.begin(), used_.begin() + static_cast<std::ptrdiff_t>(length));
            }
        }
        return std::nullopt;
    }

private:
    // Counts letters without asking whether the cards can be reached, so it can only rule words
    // out. For ABBA with a pool of A, B, B and one wild card, the second A is the only letter
    // missing and the word passes; with no wild card it fails. Marking matched entries keeps one
    // card from serving two letters.
    bool AllLettersInPool(const std::u16string& word, std::int32_t wilds) const {
        std::vector<bool> matched(pool_.size(), false);
        std::int32_t missing = 0;
        for (char16_t letter : word) {
            bool found = false;
            for (std::size_t i = 0; i < pool_.size() && !found; ++i)
                if (!matched[i] && pool_[i]->CardData().letter == letter)
                    matched[i] = found = true;
            if (!found && ++missing > wilds)
                return false;
        }
        return true;
    }

    // How many letters of one word the card may stand for: the counter of a reuse card, one for
    // any other.
    static std::int32_t Uses(const CardBehaviour& card) {
        const auto* reuse = dynamic_cast<const Game::ReuseCardBehaviour*>(&card);
        return reuse ? reuse->UseCounter : 1;
    }

    // A card is used up once it fills as many slots as it has uses. A reuse card with a counter of
    // 2 can still be chosen while it stands in one slot, and no longer when it stands in two.
    bool Used(const CardBehaviour* card) const {
        std::int32_t count = 0;
        for (const CardBehaviour* entry : used_) {
            if (!entry)
                break;
            count += entry == card ? 1 : 0;
        }
        return count >= Uses(*card);
    }

    // Gathers the cards that can stand for the letter given the slots filled so far: field cards
    // in field order, then at most one deck card. CanMake tries them in this order, so changing it
    // can change the cards found.
    Cards Candidates(char16_t letter) const {
        Cards candidates;
        for (CardBehaviour* card : field_.Cards()) {
            if (card->CardData().letter != letter && !WordFinderSearch::IsWild(*card))
                continue;
            const auto* lock = dynamic_cast<const Game::LockCardBehaviour*>(card);
            // A locked card is never a candidate, even when it is open and has the right letter.
            if ((lock && lock->IsLocked()) || Used(card))
                continue;
            const auto& covering = card->CoveringCards();
            // A closed card counts as reachable once the word has used up every card lying on it.
            // If A lies on B, B can be the second letter after A but not the first. An empty
            // covering list passes this test as well.
            if (card->IsCardLogicActive() || std::all_of(covering.begin(), covering.end(),
                                                         [this](const CardBehaviour* c) { return Used(c); }))
                candidates.push_back(card);
        }
        // Passes over deck cards already in the word, looks at the next one and stops there
        // whether it fits or not. With X, Y and Z from the top and X in use, only Y can be
        // offered; Z stays out of reach until Y is used.
        for (CardBehaviour* card : deck_) {
            if (std::find(used_.begin(), used_.end(), card) != used_.end())
                continue;
            if (card->CardData().letter == letter || WordFinderSearch::IsWild(*card))
                candidates.push_back(card);
            break;
        }
        return candidates;
    }

    // Fills the slot of this letter with each candidate in turn and goes on to the next letter. On
    // success the slots stay filled, and Find reads the answer from them.
    bool CanMake(const std::u16string& word, std::size_t letterIndex) {
        if (letterIndex == word.size())
            return true;
        for (CardBehaviour* card : Candidates(word[letterIndex])) {
            used_[letterIndex] = card;
            if (CanMake(word, letterIndex + 1))
                return true;
            // Frees the slot before the next candidate is tried or the caller steps back.
            // Otherwise Used would go on counting this card, and cards beneath it would seem
            // reachable.
            used_[letterIndex] = nullptr;
        }
        return false;
    }

    const CardField& field_;
    const Cards& deck_;
    const Game::DictionaryData& dictionary_;
    Cards pool_;
    // The card chosen for each letter position, null from the first open position on.
    Cards used_;
};

enum class Search { FinderPlain, FinderFast, HintPlain, HintFast };

// The headless level screen, made once; its field is loaded anew for each run.
struct Screen {
    // Declared before the backend, which is built on it: members are initialized in the order they
    // are declared.
    VirtualClock clock;
    HeadlessBackend backend{clock};
    std::filesystem::path store = std::filesystem::temp_directory_path() /
                                  ("booster_search_bench_" + std::to_string(::getpid()) + ".db");

    // The clock and the backend are set before the systems that run on them, and the configuration
    // and the profile are loaded before the level panel is built.
    Screen() {
        Clock::SetSource(&clock);
        Host::SetBackend(&backend);
        UISystem::Install();
        RenderSystem::Install(backend);
        Tweens::Install();
        KeyValueStore::Open(store);
        Game::Cfg::profile.emplace().livesLimit = 5;
        Game::Profile::LoadSettings();
        Game::Profile::LoadLocal();
        GameObject::Create("Application")->AddComponent<Game::Application>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
        Game::LevelPanel::Build(canvas);
    }

    // Always runs one frame more than the seconds hold, so 0.4 seconds take 24 + 1 = 25 frames and
    // even 0 takes one.
    void RunSeconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) + 1; ++frame) {
            backend.WaitForNextFrame(1.0 / 60);
            Host::RunFrame();
        }
    }
};

Screen& TheScreen() {
    // Never deleted, so the clock and backend that the engine holds pointers to stay valid until
    // the process ends.
    static Screen& screen = *new Screen;
    return screen;
}

// Counts back from the end of the chapter: 0 is the last level, 1 the next to last.
Scheme::LevelData ShippedLevel(const std::string& folder, int chapter, std::size_t fromEnd) {
    // A chapter file holds 25 level numbers. Chapter 40 starts at 40 * 25 - 24 = 976 and ends at
    // 1000, which gives "chapter_40_lv976-1000.json".
    const std::string path = "Levels/" + folder + "/chapter_" + std::to_string(chapter) + "_lv" +
                             std::to_string(chapter * 25 - 24) + "-" + std::to_string(chapter * 25) + ".json";
    const auto data =
        VardixGames::Json::JsonUtils::FromJsonString<Scheme::ChapterData>(Game::Tools::ReadAsset(path));
    // Checking the size here also keeps the unsigned subtraction below from wrapping. The process
    // ends on failure, since no search can be measured without the level.
    if (!data || !data->levels || data->levels->size() <= fromEnd) {
        std::fprintf(stderr, "cannot read the levels of %s (set WC_ASSETS to the assets folder)\n",
                     path.c_str());
        std::exit(1);
    }
    return data->levels->at(data->levels->size() - 1 - fromEnd);
}

// The last shipped level with the next to last one's cards over it, up to 60 cards.
Scheme::LevelData SixtyCards(const std::string& folder) {
    Scheme::LevelData level = ShippedLevel(folder, 40, 0);
    const Scheme::LevelData upper = ShippedLevel(folder, 40, 1);
    std::int32_t top = 0;
    for (const auto& card : *level.cards)
        top = std::max(top, card.z);
    for (const auto& card : *upper.cards) {
        if (level.cards->size() == kCards)
            break;
        Scheme::CardData lifted = card;
        // Puts every added card above the whole lower level. If the highest layer there is 3, a
        // card from layer 0 moves to layer 4 and one from layer 2 to layer 6.
        lifted.z += top + 1;
        level.cards->push_back(lifted);
    }
    level.words.reset();
    return level;
}

// Reverses the deck's list so that the top card comes first, as PlainFinder and AvailableLetters
// take front() for the card that can be played.
Cards DeckTopDown(const Game::ExtraDeckBehaviour& deck) {
    const auto& open = deck.UncoveredCards();
    return Cards(open.rbegin(), open.rend());
}

std::string AvailableLetters(const CardField& field, const Cards& deck) {
    std::u16string letters = field.GetAvailableLetters();
    if (!deck.empty())
        letters.push_back(deck.front()->CardData().letter);
    return Utf8::FromUtf16(letters);
}

// Plays the same field down once per iteration and times the chosen search at every position.
// Loading, playing on and checking run with the timer paused.
void Replay(benchmark::State& state, const char* folder, Search search) {
    Screen& screen = TheScreen();
    Game::Tools::LoadLanguage(folder);
    // Reads the dictionary text itself, apart from the loaded dictionary that the fast hint asks,
    // so the two answers come from separate lookups. It must outlive plainHint, which holds a
    // reference to it.
    const Game::DictionaryScan scan(
        Game::Tools::ReadAsset(std::string("Configs/Dictionary/") + folder + "/dictionary.txt"));
    const Scheme::LevelData level = SixtyCards(folder);
    auto& field = *Game::LevelPanel::instance->field;
    auto& deck = *Game::LevelPanel::instance->extraDeck;
    const auto plainHint = [&scan](std::string& word, const std::string& input,
                                   const std::string& available) {
        return scan.CanMakeAnyWord(input, available, word);
    };
    const auto indexedHint = [](std::string& word, const std::string& input, const std::string& available) {
        return Game::Cfg::dictionary->CanMakeAnyWord(input, available, word);
    };
    std::int64_t searches = 0;
    // The booster keeps its search, and so its tables, from one search to the next.
    WordFinderSearch finder;
    for (auto _ : state) {
        // Pausing and resuming must alternate. The timer is paused at the top of each turn of the
        // inner loop, runs only around the searches, and is started again before the next
        // iteration.
        state.PauseTiming();
        // The same seed before each load fills the random letters alike, so all four searches meet
        // the same positions and their times can be compared.
        Random::InitState(5u);
        field.LoadLevel(level, {});
        // Lets the deal finish first, so the searches see a settled field.
        screen.RunSeconds(4.0);
        // Made anew for each run, so nothing it holds from one game answers for the next. Within a
        // run it lives on from move to move, as its gain depends on that.
        Game::HintWordSearch memo(indexedHint);
        while (field.AnyCardsLeft()) {
            const Cards deckCards = DeckTopDown(deck);
            const std::string available = AvailableLetters(field, deckCards);
            std::optional<Cards> found;
            std::string word;
            state.ResumeTiming();
            // Each search a few times over, so that the pauses around it weigh little.
            for (int repeat = 0; repeat < kRepeats; ++repeat) {
                switch (search) {
                    case Search::FinderPlain:
                        // A new finder each time, so nothing carries over from one plain search to
                        // the next.
                        found = PlainFinder(field, deckCards, *Game::Cfg::dictionary).Find();
                        break;
                    case Search::FinderFast:
                        found = finder.Find(field, deckCards, *Game::Cfg::dictionary);
                        break;
                    case Search::HintPlain:
                        // With 10 repeats this makes 50 asks at each position, the same number as
                        // for the fast hint.
                        for (int ask = 0; ask < kHintAsksPerMove; ++ask)
                            plainHint(word, "", available);
                        break;
                    case Search::HintFast:
                        for (int ask = 0; ask < kHintAsksPerMove; ++ask)
                            memo.Find(word, "", available);
                        break;
                }
                benchmark::DoNotOptimize(found);
                benchmark::DoNotOptimize(word);
            }
            state.PauseTiming();
            ++searches;
            // Done with the timer paused, so the plain search does not weigh on the fast one's
            // time. The comparison asks for the same card objects in the same order; two empty
            // results also match.
            if (search == Search::FinderFast &&
                found != PlainFinder(field, deckCards, *Game::Cfg::dictionary).Find()) {
                state.SkipWithError("the finder's searches differ");
                return;
            }
            std::string plainWord;
            // The comma runs the plain hint for the word it writes and drops its returned flag;
            // only the two words are compared.
            if (search == Search::HintFast && (plainHint(plainWord, "", available), plainWord != word)) {
                state.SkipWithError("the hint's searches differ");
                return;
            }
            // Play on: the first open card leaves, and the cards it uncovers turn.
            const auto& cards = field.Cards();
            const auto open = std::find_if(cards.begin(), cards.end(), [](const CardBehaviour* card) {
                return card->IsCardLogicActive();
            });
            // With no open card left the game cannot go on, although closed ones may remain.
            if (open == cards.end())
                break;
            field.RemoveCardFromField(**open);
            // Time for the uncovered cards to turn before the next search reads which cards are
            // open.
            screen.RunSeconds(0.4);
        }
        // The library expects a running timer when an iteration ends. Both ways out of the inner
        // loop, an empty field or no open card, come here with it paused.
        state.ResumeTiming();
    }
    // The positions searched per game. Repeats are not counted, and equal values across the runs
    // of a language show that they played the same game.
    state.counters["states"] = static_cast<double>(searches) / static_cast<double>(state.iterations());
}

// Builds names such as "En/Finder/Plain". The benchmark keeps the folder pointer and uses it when
// it runs later, so the text must live that long, as a literal does.
void Register(const char* folder) {
    const std::array<std::pair<const char*, Search>, 4> searches{{{"Finder/Plain", Search::FinderPlain},
                                                                  {"Finder/Fast", Search::FinderFast},
                                                                  {"Hint/Plain", Search::HintPlain},
                                                                  {"Hint/Fast", Search::HintFast}}};
    for (const auto& [name, search] : searches)
        benchmark::RegisterBenchmark(
            (std::string(folder) + "/" + name).c_str(),
            [folder, search = search](benchmark::State& state) { Replay(state, folder, search); })
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
}

// Initializing this constant is what calls Register, so the benchmarks are known before main
// starts. The comma makes English come before Russian.
[[maybe_unused]] const bool registered = (Register("En"), Register("Ru"), true);

}  // namespace

std::vector<BenchSupport::Target> BenchSupport::Targets() {
    std::vector<Target> targets;
    for (const char* folder : {"En", "Ru"})
        for (const char* search : {"Finder", "Hint"}) {
            // Gives, for example, "En/Hint/Fast/iterations:3" against
            // "En/Hint/Plain/iterations:3". The parts and the iteration count must match what
            // Register uses.
            const std::string base = std::string(folder) + "/" + search;
            targets.push_back(
                Target::SpeedUpOver(base + "/Fast/iterations:3", base + "/Plain/iterations:3", kSpeedUp));
        }
    return targets;
}
