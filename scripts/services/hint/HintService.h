#pragma once
// Decides what the hint button gives: a word the player can spell now, the advice to clear the
// board first, or to draw from the deck. The word stays pending until the field changes, so that
// showing it again costs nothing; free hints and the pending word live as long as the screen.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "libs/core/Signal.h"
#include "scripts/scheme/HintServiceData.h"
#include "scripts/services/hint/HintType.h"
#include "scripts/services/hint/HintWordSearch.h"

namespace Game {

class CardField;
class ExtraDeckBehaviour;
class InputBoardBehaviour;

class HintService : public Engine::Component {
public:
    static constexpr const char* HintClearLocalizationKey = "#level_hint_clear";
    static constexpr const char* HintDrawLocalizationKey = "#level_hint_draw";
    static constexpr const char* HintUseLocalizationKey = "#level_hint_use";
    static constexpr const char* HintWordLocalizationParameter = "word";
    static constexpr const char* StatsFreeHintID = "word_free_hint";
    static constexpr const char* StatsPaidHintID = "word_paid_hint";
    static constexpr const char* StatsReplayHintID = "word_replay_hint";
    static constexpr const char* StatsCancelHintID = "word_cancel_hint";

    Engine::Weak<CardField> cardField;
    Engine::Weak<InputBoardBehaviour> inputBoardBehaviour;
    Engine::Weak<ExtraDeckBehaviour> extraDeckBehaviour;

    // Raised when no hint word is pending any more.
    VardixGames::Core::Signal<> onSetReadyGetHint;

    bool IsReadyGetHint() const { return isReadyGetHint_; }
    const HintServiceData& GetHintServiceData() const { return hintServiceData_; }
    // The word a shown hint named; empty while none is pending.
    const std::string& CacheWordString() const { return cacheWordString_; }

    HintType GetHintType();
    // Sends the statistics event; a free or paid hint spends one free hint and makes the word
    // pending.
    void TryHint();
    std::string GetHintString();
    // Pays a paid hint's price; false, with the bank opened, when the coins are short.
    bool BuyHint();

    void SetReadyGetHint();
    // Ready again when the board is empty and the pending word can no longer be made.
    void TrySetReadyGetHint();
    void SetNotReadyGetHint() { isReadyGetHint_ = false; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool TryFindWord(std::string& findWord, bool setCache);
    bool IsFoundCacheWord() const;
    bool BoardHasLetters() const;
    std::string AvailableLetters() const;
    void Listen(bool add);

    bool isReadyGetHint_ = true;
    std::string cacheWordString_;
    HintServiceData hintServiceData_;
    HintWordSearch search_;
};

}  // namespace Game
