#pragma once
// The extra deck under the field. For now it holds no cards: it only starts play once the deal is
// over.

#include <cstdint>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "libs/json/JsonTypes.h"

namespace Game {

class CardBehaviour;

class ExtraDeckBehaviour : public Engine::Component {
public:
    // Runs `afterLoadAction` once `dealTime` seconds have passed.
    void SetDeck(const std::string& algorithm, const VardixGames::Json::NullableString& preset,
                 float dealTime, const Engine::Action& afterLoadAction);
    // The deck's open card; none while the deck holds no cards.
    CardBehaviour* CurrentCard() const { return nullptr; }
    std::int32_t CoveredCardsCount() const { return 0; }
    void DrawNextCard() {}
    // The field is cleared: the cards left would fly to the stars; there are none.
    void CompleteLevel() {}

private:
    void RunAfterLoad();

    Engine::Action afterLoadAction_;
};

}  // namespace Game
