/*
 * Chooses a hint from the letters within reach and keeps its word pending between taps.
 * GetHintType classifies the tap, BuyHint takes the coins of a paid one, TryHint reports and
 * counts it and stores the word, and GetHintString then makes the text, so callers keep that
 * order. The pending word and the ready flag carry the state between these calls. Signals from the
 * board, the field, the decks and the level generator reset both, some at once and some only after
 * a check.
 */
#include "scripts/services/hint/HintService.h"

#include "engine/base/Utf8.h"
#include "libs/core/Stats.h"
#include "libs/lang/Lang.h"
#include "scripts/core/Cfg.h"
#include "scripts/core/Flags.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/CardField.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/LevelGenerator.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/stats/UseBoosterEvent.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/boosters/RandomizerBoosterBehaviour.h"

namespace Game {

namespace {

std::int32_t CurrentLevel() {
    return Profile::levels ? Profile::levels->CurrentLevel() : 1;
}

const char* StatsId(HintType type) {
    switch (type) {
        case HintType::Paid:
            return HintService::StatsPaidHintID;
        case HintType::Replay:
            return HintService::StatsReplayHintID;
        case HintType::Canceled:
            return HintService::StatsCancelHintID;
        case HintType::Free:
            break;
    }
    return HintService::StatsFreeHintID;
}

}  // namespace

// Works on its own copy of the settings, so counting down the free hints leaves Cfg unchanged and
// a newly made service starts from the configured count.
void HintService::Awake() {
    const HintServiceData configured = Cfg::hintServiceData ? *Cfg::hintServiceData : HintServiceData{};
    hintServiceData_.freeLevelMax = configured.freeLevelMax;
    hintServiceData_.freeHintCount = configured.freeHintCount;
    hintServiceData_.hintPrice = configured.hintPrice;
}

void HintService::OnEnable() {
    Listen(true);
}

void HintService::OnDisable() {
    Listen(false);
}

// An applied word or a finished randomizer ends the pending hint outright, while a changed field,
// top card or level first checks whether the word can still be made. The randomizer, generator and
// top card signals are static and can outlive this component, so each handler added here needs its
// matching removal.
void HintService::Listen(bool add) {
    const auto ready = Engine::Action::Bind(this, &HintService::SetReadyGetHint);
    const auto tryReady = Engine::Action::Bind(this, &HintService::TrySetReadyGetHint);
    auto& randomized = RandomizerBoosterBehaviour::OnRandomizerComplete;
    auto& generated = LevelGenerator::OnLevelGenerated;
    if (add) {
        if (inputBoardBehaviour)
            inputBoardBehaviour->AddApplyButtonClicked(ready);
        randomized.Add(ready);
        if (cardField) {
            cardField->OnCardAdded.Add(tryReady);
            cardField->OnCardRemoved.Add(tryReady);
            cardField->OnCardUpdate.Add(tryReady);
        }
        generated.Add(tryReady);
        ExtraDeckBehaviour::OnTopCardChange.Add(tryReady);
        return;
    }
    if (inputBoardBehaviour)
        inputBoardBehaviour->RemoveApplyButtonClicked(ready);
    randomized.Remove(ready);
    if (cardField) {
        cardField->OnCardAdded.Remove(tryReady);
        cardField->OnCardRemoved.Remove(tryReady);
        cardField->OnCardUpdate.Remove(tryReady);
    }
    generated.Remove(tryReady);
    ExtraDeckBehaviour::OnTopCardChange.Remove(tryReady);
}

bool HintService::BoardHasLetters() const {
    return !InputBoardBehaviour::CurrentLetters().empty();
}

std::string HintService::AvailableLetters() const {
    std::u16string letters = cardField ? cardField->GetAvailableLetters() : std::u16string();
    if (extraDeckBehaviour)
        if (const CardBehaviour* top = extraDeckBehaviour->CurrentCard())
            letters.push_back(top->CardData().letter);
    return Engine::Utf8::FromUtf16(letters);
}

// The result tells whether the search finds a word now, but findWord receives the pending one.
// With "cat" pending and "dog" found, it returns true and gives "cat", so a replay keeps naming
// the same word. With nothing pending and setCache false, findWord stays empty even on success.
bool HintService::TryFindWord(std::string& findWord, bool setCache) {
    std::string word;
    const bool found = search_.Find(word, InputBoardBehaviour::CurrentLetters(), AvailableLetters());
    if (setCache && found && cacheWordString_.empty())
        cacheWordString_ = word;
    findWord = cacheWordString_;
    return found;
}

bool HintService::IsFoundCacheWord() const {
    if (cacheWordString_.empty())
        return false;
    // Letters already laid on the board count too, so a half-spelled pending word is still
    // makeable.
    return DictionaryData::CanMakeTargetWord(cacheWordString_,
                                             AvailableLetters() + InputBoardBehaviour::CurrentLetters());
}

// The order of the tests decides what a tap costs. Letters on the board, or a loaded field without
// a word, cancel before a price is considered, and a pending word that can still be made is
// replayed before that too. With freeLevelMax 5 and no free hints left, level 6 gives Paid and
// level 5 still gives Free.
HintType HintService::GetHintType() {
    std::string word;
    if (BoardHasLetters() || (cardField && cardField->IsLoadedLevel() && !TryFindWord(word, false)))
        return HintType::Canceled;
    if (!cacheWordString_.empty() && !isReadyGetHint_ && IsFoundCacheWord())
        return HintType::Replay;
    if (Flags::paidHint() && hintServiceData_.freeHintCount < 1 &&
        CurrentLevel() > hintServiceData_.freeLevelMax)
        return HintType::Paid;
    return HintType::Free;
}

// The type is read before the state changes, because clearing the ready flag and storing a word
// would turn the same tap into a replay. The event goes out for all four types; money only reports
// the price, which BuyHint has taken.
void HintService::TryHint() {
    const HintType type = GetHintType();
    UseBoosterEvent event;
    event.boosterName = StatsId(type);
    const auto* level = LevelController::LevelData();
    event.level = level ? level->level : 0;
    event.money = type == HintType::Paid ? hintServiceData_.hintPrice : 0;
    VardixGames::Core::Stats::Send(event);
    if (type == HintType::Replay || type == HintType::Canceled)
        return;
    isReadyGetHint_ = false;
    --hintServiceData_.freeHintCount;
    std::string word;
    TryFindWord(word, true);
}

// Called after TryHint, so the word is already stored. Letters on the board win over a found word,
// and finding none gives the advice to draw.
std::string HintService::GetHintString() {
    if (BoardHasLetters())
        return VardixGames::Lang::Lang::Translate(HintClearLocalizationKey);
    std::string word;
    if (TryFindWord(word, false)) {
        VardixGames::Lang::LangValues values;
        values[HintWordLocalizationParameter] = Engine::Utf8::ToUpper(word);
        return VardixGames::Lang::Lang::Translate(HintUseLocalizationKey, values);
    }
    return VardixGames::Lang::Lang::Translate(HintDrawLocalizationKey);
}

bool HintService::BuyHint() {
    const auto source = BalanceChangeSource::Named(BalanceChangeSource::SourceBuyHint);
    // A missing item store counts as a failed purchase and opens the bank as well.
    if (Profile::items && Profile::items->BuyVirtual(hintServiceData_.hintPrice, source))
        return true;
    UI::BankPanel.Show();
    return false;
}

// The state is reset before the signal fires, since listeners such as HintProvider read the ready
// flag while handling it.
void HintService::SetReadyGetHint() {
    cacheWordString_.clear();
    isReadyGetHint_ = true;
    onSetReadyGetHint.Fire();
}

void HintService::TrySetReadyGetHint() {
    // With no word pending the second test passes as well, so a field change on an empty board
    // also hides a bubble that only gave advice.
    if (!BoardHasLetters() && !IsFoundCacheWord())
        SetReadyGetHint();
}

}  // namespace Game
