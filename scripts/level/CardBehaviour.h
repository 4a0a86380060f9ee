#pragma once
// The play card: the shared card rules, plus taps that move it to the input board and back, and its
// flight to the score when a word is applied. The special cards derive from it.

#include <cstdint>

#include "engine/base/Delegate.h"
#include "engine/scene/Weak.h"
#include "engine/ui/PointerHandlers.h"
#include "scripts/level/CardBehaviourOf.h"

namespace Engine {
class Canvas;
class Text;
}  // namespace Engine

namespace Game {

class CardField;
class InputBoardBehaviour;

class CardBehaviour : public CardBehaviourOf<CardBehaviour>, public Engine::IPointerClickHandler {
public:
    using SpecialAction = Engine::Delegate<void(CardBehaviour&)>;

    // The view's parts; absent on a bare card.
    Engine::Weak<Engine::Text> letterText;
    Engine::Weak<Engine::Text> scoreText;
    Engine::Weak<Engine::Canvas> canvas;

    CardField* PlayField() const;
    // The level screen's board; null on a card without one.
    InputBoardBehaviour* InputBoard() const;
    bool IsOnInputBoard() const;

    // While set, a tap goes to the action instead of the board.
    void SetSpecialAction(const SpecialAction& specialAction) { specialAction_ = specialAction; }

    // A tap: onto the board, or back from it together with every card placed after it.
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // Onto the board when the card is active (or `forced`) and the board has room.
    virtual void UseCard(bool forced);
    // The board gives the card back: it flies home and the covering is recomputed.
    virtual void ReturnCard();
    // The word was applied: the card leaves the field and flies to the score.
    void FlyToScore(std::int32_t index, std::int32_t multiplier);

    // The letter and its score.
    void UpdateUI() override;
    void UpdateCardLayer(std::int32_t customOrder) override;

    // The card's place for the views that draw it.
    static constexpr const char* FieldSortingLayer = "LevelField";
    static constexpr const char* FlightSortingLayer = "Front";
    static constexpr float ScoreFlightStepSeconds = 0.07f;

protected:
    Engine::GameObject* FieldObject() const override;
    void SetFlightSorting(bool front) override;
    // Puts the card on the board and releases what it covered.
    void MoveToBoard();

private:
    SpecialAction specialAction_;
};

}  // namespace Game
