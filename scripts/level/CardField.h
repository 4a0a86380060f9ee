#pragma once
// The play field: the shared field rules with the card objects chosen by kind, the locks paired
// with their keys, the input board, the extra deck and the goal widget of the level screen.

#include <functional>

#include "engine/scene/Weak.h"
#include "scripts/level/CardBehaviour.h"
#include "scripts/level/CardFieldOf.h"

namespace Game {

class ExtraDeckBehaviour;
class InputBoardBehaviour;
class LevelGoalComponent;

class CardField : public CardFieldOf<CardBehaviour> {
public:
    static constexpr const char* DefaultDeckAlgorithm = "assistance_easy";

    // Makes the card object of one template under the field; the screen's design sets them, and
    // a template left empty makes a bare card of the field's cell size.
    using CardTemplate = std::function<CardBehaviour*(Engine::GameObject& parent)>;

    CardTemplate plainCard;
    CardTemplate lockCard;
    CardTemplate keyCard;
    CardTemplate reuseCard;
    CardTemplate shuffleCard;

    Engine::Weak<InputBoardBehaviour> inputBoard;
    Engine::Weak<ExtraDeckBehaviour> extraDeck;
    Engine::Weak<LevelGoalComponent> goal;

    CardBehaviour* SpawnCard(const Scheme::CardData& cardData) override;
    void AddCardToField(CardBehaviour* card) override;
    // Every lock points to the first key of its number, and that key to the lock.
    void SetKeyLockPairs();

protected:
    void ResetInput() override;
    void FillRandomLetters() override;
    void SetDeck(float dealTime, const Engine::Action& afterLoadAction) override;
    bool IsOnInputBoard(const CardBehaviour& card) const override { return card.IsOnInputBoard(); }
    void OnCleared() override;

private:
    template <typename Card>
    CardBehaviour* Make(const CardTemplate& cardTemplate);
};

}  // namespace Game
