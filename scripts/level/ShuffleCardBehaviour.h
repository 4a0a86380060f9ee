#pragma once
// A shuffler card: after every applied word the shuffle controller gives it a new letter, which
// rolls in on a strip of ten letter texts.

#include <vector>

#include "engine/scene/Weak.h"
#include "scripts/level/CardBehaviour.h"

namespace VardixGames::Core {
class IRNG;
}

namespace Game {

class ShuffleCardBehaviour : public CardBehaviour {
public:
    static constexpr int StripLength = 10;
    static constexpr float StripStep = 100.0f;
    static constexpr float RollDistance = 700.0f;
    static constexpr float RollSeconds = 1.5f;
    static constexpr float ScoreFadeSeconds = 0.15f;

    // The strip, top to bottom; the letter text is the second.
    std::vector<Engine::Weak<Engine::Text>> cards;

    // Sets the record only.
    void SetCardData(const Scheme::CardData& card) { cardData_ = card; }
    // The record already holds the new letter.
    void RunAnimation();
    // Any letter of the alphabet but "*", from a source of its own seeded by the clock.
    static char16_t GetRandomLetter();

    void RemoveFromField() override;

protected:
    void Start() override;

private:
    static VardixGames::Core::IRNG& Random();
    void EndRoll();
};

}  // namespace Game
