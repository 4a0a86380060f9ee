#include "scripts/level/LevelController.h"

#include <utility>

#include "engine/base/TimeSpan.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Stats.h"
#include "libs/core/Ticker.h"
#include "libs/tav/PanelManager.h"
#include "scripts/ads/AdsController.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/feature/starsgift/StarsGiftManager.h"
#include "scripts/level/LevelRandomLetters.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileProgress.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/scheme/AdsConfigData.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/stats/ExitLevelEvent.h"
#include "scripts/stats/FinishLevelEvent.h"
#include "scripts/stats/LevelExitStatEvent.h"
#include "scripts/stats/LevelOpenStatEvent.h"
#include "scripts/stats/LevelUpEvent.h"
#include "scripts/stats/StartLevelEvent.h"
#include "scripts/stats/VardixStats.h"
#include "scripts/ui/UI.h"

namespace Game {

namespace {

using Feature::StarsGift::StarsGiftManager;
using VardixGames::Core::DelayedCall;
using VardixGames::Core::Stats;
using VardixGames::Core::Ticker;

struct State {
    std::int32_t currentLevelScore = 0;
    bool isLevelPlaying = false;
    bool isTutorialLevel = false;
    Engine::OrderedMap<std::string, std::int32_t> itemsSpent;
    std::optional<Scheme::LevelData> levelData;
    std::shared_ptr<Scheme::ExtraGoalResult> extraGoalResult;
    std::int32_t starsDiff = 0;
    bool isPaused = false;
    std::vector<std::string> appliedWords;
    bool needUpdateLifeRecoveryTime = false;
    std::int32_t activePlaySeconds = 0;
    std::string cipherString;
};

std::optional<State>& Stored() {
    // Lives for the process (never destroyed at exit); FreshGame resets it.
    static std::optional<State>& state = *new std::optional<State>{std::in_place};
    return state;
}

State& Current() {
    return *Stored();
}

const Engine::TimeSpan LifeRecoveryKeeperInterval = Engine::TimeSpan::FromMinutes(1);

std::int32_t StarsOf(const Scheme::LevelData& level, std::int32_t score) {
    return level.GetStarsCount(score, *Cfg::levelGoals, *Cfg::allGoals);
}

void SendFinishLevel(const State& state, bool complete, std::int32_t stars) {
    FinishLevelEvent finishLevel;
    finishLevel.level = state.levelData->level;
    finishLevel.complete = complete;
    finishLevel.score = state.currentLevelScore;
    finishLevel.stars = stars;
    for (const auto& [id, count] : state.itemsSpent) {
        finishLevel.spent.add(id, count);
    }
    Stats::Send(finishLevel);
}

bool ExtraGoalMet() {
    const auto& result = Current().extraGoalResult;
    return result && result->IsSuccess();
}

}  // namespace

bool LevelController::TryPlayLevel(std::int32_t levelNumber) {
    if (Profile::items->NoLives()) {
        return false;
    }
    std::optional<Scheme::LevelData> level = LevelsManager::Instance().GetLevel(levelNumber);
    if (!level) {
        return false;
    }
    PlayLevel(*level);
    return true;
}

void LevelController::PlayLevel(const Scheme::LevelData& levelData) {
    State& state = Current();
    state.isPaused = true;
    state.levelData = levelData;
    state.needUpdateLifeRecoveryTime = false;
    state.extraGoalResult.reset();
    state.currentLevelScore = 0;
    state.appliedWords.clear();
    state.starsDiff = 0;
    state.isTutorialLevel = false;
    state.itemsSpent.clear();
    state.activePlaySeconds = 0;

    if (clearGlossaryCache.IsAlive()) {
        clearGlossaryCache();
    }
    Profile::items->SpendLife();
    const bool isItLastLevel = IsItLastLevel();
    if (isItLastLevel) {
        Profile::levels->IncreaseTries();
    }
    // From here on the profile's life rules see the level in play.
    ProfileItems::isLevelPlaying = &LevelController::IsLevelPlaying;
    state.isLevelPlaying = true;

    Ticker::onEverySecond.Add(&LevelController::PlayTimerTick);
    TryUpdateLifeRecoveryTime();
    Profile::items->OnLifeChanged().Add(&LevelController::TryUpdateLifeRecoveryTime);
    DelayedCall::Every(&LevelController::TryUpdateLifeRecoveryTime, LifeRecoveryKeeperInterval);

    if (UI::LevelPanel.isShow) {
        UI::LevelPanel.Close();
    }
    UI::LevelPanel.Show({*state.levelData});

    StartLevelEvent startLevel;
    startLevel.level = levelData.level;
    Stats::Send(startLevel);
    LevelOpenStatEvent levelOpen;
    levelOpen.levelName = std::to_string(levelData.level);
    if (isItLastLevel) {
        levelOpen.retryCount = Profile::levels->data->triesCount;
    }
    VardixStats::Send(levelOpen);
}

void LevelController::BeginLevel() {
    Current().isPaused = false;
    Application::EnableTouchInput();
    OnBeginLevel.Fire();
}

void LevelController::SetPaused(bool isPaused) {
    Current().isPaused = isPaused;
}

void LevelController::PlayTimerTick() {
    State& state = Current();
    if (state.isPaused || (Application::instance && Application::instance->IsPaused())) {
        return;
    }
    // A popup over the level stops the count.
    if (Tav::PanelManager::GetTopPanel() == &UI::LevelPanel) {
        ++state.activePlaySeconds;
    }
}

void LevelController::TryUpdateLifeRecoveryTime() {
    State& state = Current();
    if (!Profile::items->LifeRecoveryStarted() || state.needUpdateLifeRecoveryTime) {
        state.needUpdateLifeRecoveryTime = true;
        Profile::items->StartLifeRecovery();
    }
}

void LevelController::StopLifeRecoveryKeeper() {
    DelayedCall::Remove(&LevelController::TryUpdateLifeRecoveryTime);
    Profile::items->OnLifeChanged().Remove(&LevelController::TryUpdateLifeRecoveryTime);
}

void LevelController::LeavePlay() {
    Current().isLevelPlaying = false;
    Ticker::onEverySecond.Remove(&LevelController::PlayTimerTick);
}

void LevelController::ApplyWord(const std::string& word, std::int32_t scoreForWord,
                                const std::string& cipherString) {
    Current().cipherString = cipherString;
    OnWordApply.Fire(word, scoreForWord);
    Current().appliedWords.push_back(word);
}

void LevelController::AddScore(std::int32_t score) {
    State& state = Current();
    state.currentLevelScore = static_cast<std::int32_t>(static_cast<std::uint32_t>(state.currentLevelScore) +
                                                        static_cast<std::uint32_t>(score));
    OnScore.Fire(state.currentLevelScore);
}

void LevelController::AddSpentItem(const std::string& id, std::int32_t count) {
    Current().itemsSpent[id] += count;
}

void LevelController::SetExtraGoalResult(std::shared_ptr<Scheme::ExtraGoalResult> extraGoalResult) {
    Current().extraGoalResult = std::move(extraGoalResult);
}

void LevelController::SetTutorialLevel(bool isTutorialLevel) {
    Current().isTutorialLevel = isTutorialLevel;
}

std::int32_t LevelController::Spent(const char* id) {
    const std::int32_t* count = Current().itemsSpent.find(id);
    return count ? *count : 0;
}

void LevelController::SendLevelExit(const char* status, std::int32_t stars, bool isItCurrentLevel) {
    const State& state = Current();
    LevelExitStatEvent levelExit;
    levelExit.levelName = std::to_string(state.levelData->level);
    levelExit.status = status;
    levelExit.result = std::string(status) == "win";
    levelExit.progress = stars;
    levelExit.spendBucks = Spent(ProfileItems::Coins);
    levelExit.spendLightning = Spent(ProfileItems::BoosterHammer);
    levelExit.spendWarehouse = Spent(ProfileItems::BoosterWildCard);
    levelExit.spendRandomizer = Spent(ProfileItems::BoosterRandomizer);
    levelExit.spendWordFinder = Spent(ProfileItems::BoosterWordFinder);
    levelExit.levelTime = state.activePlaySeconds;
    if (isItCurrentLevel) {
        levelExit.retryCount = Profile::levels->data->triesCount;
    }
    VardixStats::Send(levelExit);
}

void LevelController::CompleteLevel() {
    State& state = Current();
    const Scheme::LevelData& level = *state.levelData;
    const bool isItCurrentLevel = IsItLastLevel();
    std::int32_t stars = StarsOf(level, state.currentLevelScore);

    const bool tutorialHandOver = (level.level == 1 || level.level == 2) && state.isTutorialLevel;
    if (tutorialHandOver) {
        state.currentLevelScore = 0;
        stars = 0;
    } else if (stars == 0) {
        ExitLevelEvent exitLevel;
        exitLevel.level = level.level;
        exitLevel.reason = "not_enough_score";
        exitLevel.rating = Profile::progress->data->rating;
        Stats::Send(exitLevel);
        FinishLevel();
        ShowWinPanel(isItCurrentLevel);
        return;
    }

    SendFinishLevel(state, true, stars);
    SendLevelExit("win", stars, isItCurrentLevel);

    state.starsDiff = 0;
    if (Profile::levels->GetLevelStars(level.level) < stars) {
        state.starsDiff = stars - Profile::levels->GetLevelStars(level.level);
        Profile::levels->AddLevelStars(level.level, stars);
        StarsGiftManager::Instance().IncreaseStars(state.starsDiff);
    }
    const std::int32_t ratingScore = GetEarnedRatingScore();

    if (isItCurrentLevel) {
        ProfileItems& items = *Profile::items;
        LevelUpEvent levelUp;
        levelUp.level = level.level;
        levelUp.lang = Profile::settings->GetLanguage();
        levelUp.money = items.GetCount(ProfileItems::Coins);
        levelUp.lives = items.GetVisibleAmountOfLives();
        levelUp.boosterWildCard = items.GetCount(ProfileItems::BoosterWildCard);
        levelUp.boosterHammer = items.GetCount(ProfileItems::BoosterHammer);
        levelUp.boosterRandomizer = items.GetCount(ProfileItems::BoosterRandomizer);
        levelUp.boosterWordFinder = items.GetCount(ProfileItems::BoosterWordFinder);
        levelUp.stars = stars;
        levelUp.score = state.currentLevelScore;
        levelUp.extraGoal = ExtraGoalMet();
        levelUp.rating = ratingScore;
        Stats::Send(levelUp);
        Profile::levels->CompleteLevel(state.currentLevelScore);
    }
    if (ratingScore > 0) {
        Profile::progress->AddRating(ratingScore);
    }
    const std::vector<std::optional<std::string>> words(state.appliedWords.begin(), state.appliedWords.end());
    Profile::stats->IncreaseFoundWordsNumber(&words);

    LeavePlay();
    StopLifeRecoveryKeeper();
    Profile::items->AddLives(1, BalanceChangeSource::Named(BalanceChangeSource::SourceWinLevel));
    AdsController::ShowInterstitial(AdContext::LevelCompleted, {});

    if (tutorialHandOver) {
        UI::LevelPanel.Close();
        TryPlayLevel(Profile::levels->CurrentLevel());
        return;
    }
    ShowWinPanel(isItCurrentLevel);
    OnFinishLevel.Fire(true);
}

void LevelController::FinishLevel() {
    State& state = Current();
    const Scheme::LevelData& level = *state.levelData;
    const std::int32_t stars = StarsOf(level, state.currentLevelScore);
    const bool isItCurrentLevel = IsItLastLevel();

    SendFinishLevel(state, false, stars);
    SendLevelExit("lose", stars, isItCurrentLevel);

    StopLifeRecoveryKeeper();
    TryUpdateLifeRecoveryTime();
    if (isItCurrentLevel) {
        Profile::levels->FailCurrentLevel();
    }
    LeavePlay();
    OnFinishLevel.Fire(false);
    if (level.level >= AdsController::Config().GetInterstitial().exitLevelPlacement) {
        AdsController::ShowInterstitial(AdContext::LevelExit, {});
    }
}

void LevelController::ShowWinPanel(bool isItCurrentLevel) {
    if (showWinPanel.IsAlive()) {
        showWinPanel(*Current().levelData, isItCurrentLevel);
    }
}

std::int32_t LevelController::GetEarnedRatingScore() {
    const State& state = Current();
    // 32-bit arithmetic that wraps around, as the game's integers do.
    const auto step = static_cast<std::uint32_t>(Cfg::profile->ratingScoreStep);
    std::uint32_t rating = static_cast<std::uint32_t>(state.starsDiff) * step;
    if (ExtraGoalMet() && !Profile::levels->IsLevelExtraGoalDone(state.levelData->level)) {
        rating += step;
    }
    return std::max(0, static_cast<std::int32_t>(rating));
}

bool LevelController::IsWordCorrect(const std::string& letters, std::string& resultWord) {
    return Cfg::dictionary->IsItWord(letters, resultWord, false);
}

bool LevelController::CanMakeWord(std::string& wordResult, const std::string& inputLetters,
                                  const std::string& availableLetters) {
    wordResult.clear();
    const Scheme::LevelData& level = *Current().levelData;
    if (LevelsManager::Instance().GetChapter(level).wordScenarioAssistance && level.words &&
        !level.words->empty()) {
        for (const std::string& word : *level.words) {
            if (DictionaryData::CanMakeWord(inputLetters + availableLetters, word)) {
                wordResult = word;
                return true;
            }
        }
    }
    return Cfg::dictionary->CanMakeAnyWord(inputLetters, availableLetters, wordResult);
}

bool LevelController::CanMakeTargetWord(const std::string& word, const std::string& availableLetters) {
    return DictionaryData::CanMakeTargetWord(word, availableLetters);
}

std::optional<Scheme::LetterData> LevelController::GetLetterByWeighting(
    const std::vector<Scheme::LetterProbabilityData>& probabilities, std::u16string_view excludedLetters) {
    return LevelRandomLetters::GetLetterByWeighting(probabilities, excludedLetters);
}

std::optional<Scheme::LetterData> LevelController::GetLetterByWeightingFromGroup(
    const std::vector<Scheme::LetterProbabilityData>& probabilities, std::u16string_view excludedLetters) {
    return LevelRandomLetters::GetLetterByWeightingFromGroup(probabilities, excludedLetters);
}

std::optional<Scheme::LetterData> LevelController::GetLetterByWeightingFromAnyLetters(
    const std::vector<Scheme::LetterProbabilityData>& probabilities, std::u16string_view excludedLetters) {
    return LevelRandomLetters::GetLetterByWeightingFromAnyLetters(probabilities, excludedLetters);
}

std::u16string LevelController::GetLevelRandomLetters(const Scheme::LevelData& levelData) {
    return LevelRandomLetters::GetLevelRandomLetters(levelData);
}

bool LevelController::PlayTestLevel(const Scheme::LevelData* levelData) {
    if (!levelData) {
        return false;
    }
    State& state = Current();
    state.levelData = *levelData;
    state.currentLevelScore = 0;
    state.itemsSpent.clear();
    UI::LevelPanel.Show({*state.levelData});
    return true;
}

std::int32_t LevelController::CurrentLevelScore() {
    return Current().currentLevelScore;
}

bool LevelController::IsLevelPlaying() {
    return Current().isLevelPlaying;
}

bool LevelController::IsTutorialLevel() {
    return Current().isTutorialLevel;
}

const Engine::OrderedMap<std::string, std::int32_t>& LevelController::ItemsSpent() {
    return Current().itemsSpent;
}

const Scheme::LevelData* LevelController::LevelData() {
    const std::optional<Scheme::LevelData>& level = Current().levelData;
    return level ? &*level : nullptr;
}

Scheme::ExtraGoalResult* LevelController::ExtraGoalResult() {
    return Current().extraGoalResult.get();
}

std::int32_t LevelController::StarsDiff() {
    return Current().starsDiff;
}

bool LevelController::IsPaused() {
    return Current().isPaused;
}

const std::string& LevelController::CipherString() {
    return Current().cipherString;
}

bool LevelController::IsItLastLevel() {
    const std::optional<Scheme::LevelData>& level = Current().levelData;
    return level && level->level == Profile::levels->CurrentLevel();
}

std::int32_t LevelController::AppliedWordsCount() {
    return static_cast<std::int32_t>(Current().appliedWords.size());
}

Tav::PanelBehaviour* LevelController::LevelPanel() {
    return UI::LevelPanel.isShow ? UI::LevelPanel.behaviour.Get() : nullptr;
}

void LevelController::Reset() {
    Stored().emplace();
    OnWordApply.RemoveAll();
    OnScore.RemoveAll();
    OnBeginLevel.RemoveAll();
    OnFinishLevel.RemoveAll();
    clearGlossaryCache = {};
    showWinPanel = {};
}

}  // namespace Game
