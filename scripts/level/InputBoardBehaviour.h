#pragma once
// The row under the field where the player spells a word: the tapped cards in the order of
// placement, the score the word would bring, and the apply and clear buttons. An applied word goes
// to the level controller and its cards fly to the score.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "libs/core/Signal.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VardixGames::UI {
class TapHandler;
}

namespace VardixGames::Lang {
class LangText;
}

namespace Game {

class CardBehaviour;
class CardField;
class ExtraDeckBehaviour;
class ExtraGoalBehaviour;

class InputBoardBehaviour : public Engine::Component {
public:
    static constexpr const char* ApplyButtonKey = "#level_apply_btn";
    static constexpr float ClearTipSeconds = 3.0f;
    static constexpr float WildRevealSeconds = 1.5f;

    std::int32_t lettersLimit = 9;
    float cardScale = 0.83f;
    Engine::Weak<Engine::GameObject> group;
    Engine::Weak<Engine::GameObject> line;
    Engine::Weak<Engine::GameObject> groupOutlineImage;
    Engine::Weak<Engine::Text> scoreRateText;
    Engine::Weak<Engine::Button> applyButton;
    Engine::Weak<VardixGames::Lang::LangText> applyButtonText;
    Engine::Weak<Engine::GameObject> disabledButtonGo;
    Engine::Weak<Engine::Button> clearButton;
    // A hint marker that the tutorials hide.
    Engine::Weak<Engine::GameObject> hintObj;
    Engine::Weak<Engine::GameObject> clearTipCanvas;
    Engine::Weak<CardField> field;
    Engine::Weak<ExtraDeckBehaviour> extraDeck;
    Engine::Weak<ExtraGoalBehaviour> extraGoal;

    // (correctWord, needDrawExtraCard) on every refresh.
    // Lives for the process (never destroyed at exit); FreshGame resets it with the letters.
    static inline auto& OnInputUpdate = *new VardixGames::Core::Signal<bool, bool>;
    // The board's letters in the order of placement (UTF-8).
    static std::string CurrentLetters();
    // Lets a placed card count as another letter from now on (the wild card tutorial's word).
    static void ReplaceInCurrentLetters(char16_t from, char16_t to);

    const std::vector<CardBehaviour*>& InputCards() const { return inputCards_; }
    bool Holds(const CardBehaviour& card) const;
    std::int32_t ScoreMultiplier() const;
    std::int32_t TotalScore() const { return lettersScore_ * ScoreMultiplier(); }
    bool IsFull() const { return static_cast<std::int32_t>(inputCards_.size()) >= lettersLimit; }
    float TimerNotApplyWord() const { return timerNotApplyWord_; }

    void AddCard(CardBehaviour& card);
    // Gives back the cards from the top down to and including `lastCardToRemove` (null: all).
    void RemoveCards(const CardBehaviour* lastCardToRemove);
    void Clear();
    void ResetInput();
    void OnApply();
    void UpdateUI(bool needDrawExtraCard);
    // From the card placed last to the first.
    std::string GetInputCardsLetters() const;
    // One character per card in the order of placement: "!" for a deck card, "*" for a booster card,
    // else its letter.
    std::string GetWordAnalyticsCipher() const;
    void SetCustomApplyButtonKey(const std::string& key) { customApplyButtonTextKey_ = key; }

    void AddApplyButtonClicked(const Engine::Action& action) { onApplyButtonClicked_.push_back(action); }
    void RemoveApplyButtonClicked(const Engine::Action& action) { std::erase(onApplyButtonClicked_, action); }
    void AddPreUpdateUI(const Engine::Action& action) { onPreUpdateUI_.push_back(action); }
    void RemovePreUpdateUI(const Engine::Action& action) { std::erase(onPreUpdateUI_, action); }

    // The statics of a fresh run (tests).
    static void Reset();

protected:
    // Wires the buttons and the tip, once the screen's builder has set them.
    void Start() override;
    void Update() override;

private:
    void OnClearClick();
    void AddClearTap();
    void HideClearTip();
    void ShowWordAnimation(const std::string& word);
    void CompleteInput();
    void PopCard(CardBehaviour& card);
    static void Run(const std::vector<Engine::Action>& actions);

    std::vector<CardBehaviour*> inputCards_;
    static inline std::u16string& currentLetters_ = *new std::u16string;
    std::int32_t lettersScore_ = 0;
    float timerNotApplyWord_ = 0.0f;
    std::string customApplyButtonTextKey_;
    Engine::Weak<VardixGames::UI::TapHandler> clearTapHandler_;
    std::vector<Engine::Action> onApplyButtonClicked_;
    std::vector<Engine::Action> onPreUpdateUI_;
};

}  // namespace Game
