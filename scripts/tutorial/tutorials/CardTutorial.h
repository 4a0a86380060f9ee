#pragma once
// Base of the special-card tutorials: the first time a level starts with a card of its kind face
// up, one tip with an OK button at the extra deck explains it over the highlighted cards. Due
// while not recorded, on the level screen, when the level played is the profile's current one;
// it counts as done only when the player then wins that level.

#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Weak.h"
#include "scripts/scheme/CardLogicType.h"
#include "scripts/tutorial/tutorials/ScriptedTutorial.h"

namespace Game {

class CardBehaviour;

class CardTutorial : public ScriptedTutorial {
public:
    static constexpr float StartDelaySeconds = 1;
    static constexpr float TipDim = 0.5f;
    // Between the tip's box and the cards it is moved off.
    static constexpr float TipClearance = 16;

    static bool IsItUncoveredLockCard(CardBehaviour& card);
    static bool IsItUncoveredKeyCard(CardBehaviour& card);
    static bool IsItUncoveredReuseCard(CardBehaviour& card);
    static bool IsItUncoveredShufflerCard(CardBehaviour& card);

    bool StartCondition() override;
    int Priority() override { return 0; }
    // Records it; the tutorial is not cleared.
    void OnComplete() override;
    std::unique_ptr<TutorialScript> RunActions() override;

    // The level's end: the tutorial starts afresh, and is recorded when the level was won.
    void OnFinishLevel(bool success);
    // The cards the tip highlights, in field order, kind after kind.
    const std::vector<Engine::Weak<CardBehaviour>>& TargetCards() const { return targetCards_; }

protected:
    using Predicate = bool (*)(CardBehaviour&);

    // `kinds`: the tests of the highlighted cards in order; the first one's card starts it.
    CardTutorial(std::string tipKey, std::vector<Predicate> kinds);

private:
    // At the extra deck, unless the box would hide a highlighted card there: then just above the
    // highest of them.
    void PlaceTipClearOfTargets() const;
    static bool IsItUncovered(CardBehaviour& card, Scheme::CardLogicType kind);
    static std::vector<CardBehaviour*> FieldCards();
    Engine::Delegate<void(bool)> FinishHandler();

    std::string tipKey_;
    std::vector<Predicate> kinds_;
    std::vector<Engine::Weak<CardBehaviour>> targetCards_;
    Engine::Lifetime lifetime_;
};

}  // namespace Game
