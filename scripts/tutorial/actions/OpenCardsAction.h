#pragma once
// A step that waits until every card can be played (uncovered and at rest) and then, if given,
// until a condition holds; the condition is asked only while all the cards are active. A card
// that is gone holds nothing back.

#include <functional>
#include <vector>

#include "engine/scene/Weak.h"
#include "scripts/tutorial/TutorialAction.h"

namespace Game {

class CardBehaviour;

class OpenCardsAction : public TutorialAction {
public:
    explicit OpenCardsAction(std::vector<Engine::Weak<CardBehaviour>> cards,
                             std::function<bool()> condition = {});
};

}  // namespace Game
