#pragma once
// The level in play: starts it, spends and gives back the life, keeps the play timer and the
// life-recovery clock in step with play, collects the words, score and items spent, and ends it
// as a win or a loss, writing progress, stars, rating and statistics.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/OrderedMap.h"
#include "libs/core/Signal.h"
#include "scripts/scheme/ExtraGoalResult.h"
#include "scripts/scheme/LetterData.h"
#include "scripts/scheme/LetterProbabilityData.h"
#include "scripts/scheme/LevelData.h"

namespace Tav {
class PanelBehaviour;
}

namespace Game {

class LevelController {
public:
    LevelController() = delete;

    // Installed by the modules above level play that it reaches: the glossary empties its
    // caches at each start, the level screens show the end of a level. These hooks and the signals
    // below live for the process (never destroyed at exit); FreshGame resets them.
    static inline Engine::Action& clearGlossaryCache = *new Engine::Action;
    static inline auto& showWinPanel = *new Engine::Delegate<void(const Scheme::LevelData&, bool)>;

    // The word and its score, for every applied word.
    static inline auto& OnWordApply = *new VardixGames::Core::Signal<const std::string&, std::int32_t>;
    // The new total after every score change.
    static inline auto& OnScore = *new VardixGames::Core::Signal<std::int32_t>;
    // Play begins after the deal.
    static inline auto& OnBeginLevel = *new VardixGames::Core::Signal<>;
    // True for a win, false for a loss or an exit.
    static inline auto& OnFinishLevel = *new VardixGames::Core::Signal<bool>;

    // Starts the level when the player has a life and the level exists.
    static bool TryPlayLevel(std::int32_t levelNumber);
    static void PlayLevel(const Scheme::LevelData& levelData);
    // The deal is over: play begins.
    static void BeginLevel();
    static void SetPaused(bool isPaused);
    static void PlayTimerTick();

    // The handlers of OnWordApply see the word's code, the words before it and the score without it.
    static void ApplyWord(const std::string& word, std::int32_t scoreForWord,
                          const std::string& cipherString);
    static void AddScore(std::int32_t score);
    static void AddSpentItem(const std::string& id, std::int32_t count);
    // The level screen's extra goal keeps counting into this very result, which the end of the
    // level and the result screen read.
    static void SetExtraGoalResult(std::shared_ptr<Scheme::ExtraGoalResult> extraGoalResult);
    // The tutorials of the first levels hand over to the next level instead of the win screen.
    static void SetTutorialLevel(bool isTutorialLevel);

    // The field is cleared: a win, a loss without stars, or the tutorial's hand-over.
    static void CompleteLevel();
    // A loss or an exit; the life spent at the start stays spent.
    static void FinishLevel();

    static std::int32_t GetEarnedRatingScore();
    static bool IsWordCorrect(const std::string& letters, std::string& resultWord);
    // A word still to be made from the board and the open letters: the level's own words first
    // when its chapter assists with them. Empty when there is none.
    static bool CanMakeWord(std::string& wordResult, const std::string& inputLetters,
                            const std::string& availableLetters);
    // The word can be built from exactly these letters (the word hint asks).
    static bool CanMakeTargetWord(const std::string& word, const std::string& availableLetters);
    // Weighted letter draws from configured groups, in the configured weight mode or the one
    // named; none when the groups give no letter.
    static std::optional<Scheme::LetterData> GetLetterByWeighting(
        const std::vector<Scheme::LetterProbabilityData>& probabilities, std::u16string_view excludedLetters);
    static std::optional<Scheme::LetterData> GetLetterByWeightingFromGroup(
        const std::vector<Scheme::LetterProbabilityData>& probabilities, std::u16string_view excludedLetters);
    static std::optional<Scheme::LetterData> GetLetterByWeightingFromAnyLetters(
        const std::vector<Scheme::LetterProbabilityData>& probabilities, std::u16string_view excludedLetters);
    // One letter for every random card of the level, towards the configured vowel share.
    static std::u16string GetLevelRandomLetters(const Scheme::LevelData& levelData);
    // Shows a level without playing it: no life, timer, signal or statistics.
    static bool PlayTestLevel(const Scheme::LevelData* levelData);

    static std::int32_t CurrentLevelScore();
    static bool IsLevelPlaying();
    static bool IsTutorialLevel();
    static const Engine::OrderedMap<std::string, std::int32_t>& ItemsSpent();
    // The running level; null before the first.
    static const Scheme::LevelData* LevelData();
    // Null until the level screen sets it; the development cheats complete it in place.
    static Scheme::ExtraGoalResult* ExtraGoalResult();
    static std::int32_t StarsDiff();
    static bool IsPaused();
    static const std::string& CipherString();
    // The running level is the furthest one the player has reached.
    static bool IsItLastLevel();
    static std::int32_t AppliedWordsCount();
    // The level screen's behaviour while it is shown.
    static Tav::PanelBehaviour* LevelPanel();

    // The state of a fresh run, no handlers and no hooks (tests).
    static void Reset();

private:
    static void TryUpdateLifeRecoveryTime();
    static void StopLifeRecoveryKeeper();
    static void LeavePlay();
    static void ShowWinPanel(bool isItCurrentLevel);
    static void SendLevelExit(const char* status, std::int32_t stars, bool isItCurrentLevel);
    static std::int32_t Spent(const char* id);
};

}  // namespace Game
