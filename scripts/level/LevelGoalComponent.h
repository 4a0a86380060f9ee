#pragma once
// The level screen's goal widget: the cards left on the field, the level score and its star row.
// Every card leaving the field for the score lands here and brings its points; once the last
// flight has landed the level screen checks for the end of the level. Two buttons show short hints
// on the goals.

#include <cstdint>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game {

class AnimatedCard;
class CardBehaviour;
class CardField;
class StarsBehaviour;

class LevelGoalComponent : public Engine::Component {
public:
    static constexpr float HintSeconds = 3.0f;
    static constexpr float ExtraCardStepSeconds = 0.07f;
    static constexpr int HintSortingOrder = 999;

    Engine::Weak<Engine::GameObject> CardsGoalPart;
    Engine::Weak<Engine::GameObject> Separator;
    Engine::Weak<Engine::GameObject> PointsStarsPart;
    Engine::Weak<Engine::Text> cardsCountText;
    Engine::Weak<Engine::Text> scoreText;
    Engine::Weak<StarsBehaviour> stars;
    Engine::Weak<Engine::Button> goalButton;
    Engine::Weak<Engine::Button> scoreButton;
    Engine::Weak<Engine::GameObject> goalHint;
    Engine::Weak<Engine::GameObject> scoreHint;
    Engine::Weak<VardixGames::Lang::LangText> scoreHintText;
    Engine::Weak<Engine::GameObject> goalProgress;
    Engine::Weak<Engine::GameObject> goalComplete;
    // The field whose cards are counted.
    Engine::Weak<CardField> field;
    // Where the cards land; the widget itself when none is set.
    Engine::Weak<Engine::GameObject> flyTarget;
    // The level screen's end-of-level check, run when the last flying card has landed.
    Engine::Action checkComplete;

    Engine::Vector2 FlyTarget() const;
    const std::vector<const CardBehaviour*>& FlyingCards() const { return flyingCards_; }
    std::int32_t ExtraCards() const { return extraCards_; }

    void AddFlyingCard(CardBehaviour& card);
    // The card landed: its multiplier times its letter's score goes to the level.
    void AddScore(CardBehaviour& card);
    // One of the deck's cards left at the end flies to the stars, `index` flight steps late; the
    // shown score holds back its bonus until it lands.
    void FlyExtraCard(AnimatedCard& card, std::int32_t index);
    // Numbers, looks and stars again, with a punch of the numbers every time.
    void UpdateGoals(bool animated);

    void Disable();
    void EnableOnlyCardsGoalPart();
    void EnableFull();

protected:
    void Start() override;

private:
    void OnGoalClick();
    void OnScoreClick();
    void ShowHint(const Engine::Weak<Engine::GameObject>& shown,
                  const Engine::Weak<Engine::GameObject>& hidden);
    void ShowParts(bool widget, bool scorePart);

    std::vector<const CardBehaviour*> flyingCards_;
    std::int32_t extraCards_ = 0;
    Engine::Sequence punchTween_;
};

}  // namespace Game
