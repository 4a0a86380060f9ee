#include "scripts/level/LevelGoalComponent.h"

#include <algorithm>
#include <string>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "libs/core/DelayedCall.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/AnimatedCard.h"
#include "scripts/level/CardBehaviour.h"
#include "scripts/level/CardField.h"
#include "scripts/level/LevelController.h"
#include "scripts/level/StarsBehaviour.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelGoalsData.h"

namespace Game {

namespace {

using VardixGames::Core::DelayedCall;

constexpr float CountPunch = 0.4f;
constexpr float ScorePunch = 1.0f;
constexpr float PunchSeconds = 0.2f;

void SetActive(const Engine::Weak<Engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

Engine::Vector2 LevelGoalComponent::FlyTarget() const {
    const auto position = flyTarget ? flyTarget->Transform().Position() : Transform().Position();
    return {position.x, position.y};
}

void LevelGoalComponent::Start() {
    if (goalButton)
        goalButton->OnClick().AddListener(Engine::Action::Bind(this, &LevelGoalComponent::OnGoalClick));
    if (scoreButton)
        scoreButton->OnClick().AddListener(Engine::Action::Bind(this, &LevelGoalComponent::OnScoreClick));
    const Scheme::LevelData* level = LevelController::LevelData();
    if (scoreHintText && level && Cfg::levelGoals && Cfg::allGoals) {
        const auto range = level->GetScoreRange(*Cfg::levelGoals, *Cfg::allGoals);
        if (!range.empty())
            scoreHintText->Set("#prelevel_stars").Add("value", range.back()).Render();
    }
    for (const auto* hint : {&goalHint, &scoreHint}) {
        if (!*hint)
            continue;
        auto* canvas = (*hint)->GetOrAddComponent<Engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName("LevelField");
        canvas->SetSortingOrder(HintSortingOrder);
    }
}

void LevelGoalComponent::OnGoalClick() {
    ShowHint(goalHint, scoreHint);
}

void LevelGoalComponent::OnScoreClick() {
    ShowHint(scoreHint, goalHint);
}

void LevelGoalComponent::ShowHint(const Engine::Weak<Engine::GameObject>& shown,
                                  const Engine::Weak<Engine::GameObject>& hidden) {
    SetActive(hidden, false);
    SetActive(shown, true);
    // A new callable for every tap, so each tap keeps its own hiding.
    Engine::Weak<Engine::GameObject> hint = shown;
    DelayedCall::Once(Engine::Action([hint] { SetActive(hint, false); }).WatchedBy(LifeWatch()),
                      Engine::TimeSpan::FromSeconds(HintSeconds));
}

void LevelGoalComponent::AddFlyingCard(CardBehaviour& card) {
    flyingCards_.push_back(&card);
}

void LevelGoalComponent::AddScore(CardBehaviour& card) {
    const auto letterScore = Cfg::alphabet ? Cfg::alphabet->GetLetterScore(card.CardData().letter) : 0;
    std::erase(flyingCards_, &card);
    LevelController::AddScore(card.scoreMultiplier * letterScore);
    UpdateGoals(true);
    if (flyingCards_.empty() && checkComplete.IsAlive())
        checkComplete();
}

void LevelGoalComponent::FlyExtraCard(AnimatedCard& card, std::int32_t index) {
    ++extraCards_;
    const auto position = stars ? stars->Transform().Position() : Transform().Position();
    card.FlyTo({position.x, position.y}, static_cast<float>(index) * ExtraCardStepSeconds,
               Engine::Action([this] {
                   --extraCards_;
                   UpdateGoals(true);
               }).WatchedBy(LifeWatch()));
}

void LevelGoalComponent::UpdateGoals(bool animated) {
    const std::int32_t addCardScore = Cfg::extraDeck ? Cfg::extraDeck->addCardScore : 0;
    const std::int32_t score = LevelController::CurrentLevelScore() - extraCards_ * addCardScore;
    const std::int32_t onField = field ? field->LeftCardsCount() : 0;
    const std::int32_t cardsLeft = onField + static_cast<std::int32_t>(flyingCards_.size());
    SetActive(goalProgress, cardsLeft > 0);
    SetActive(goalComplete, cardsLeft == 0);

    punchTween_.Kill(true);
    auto sequence = Engine::Tweens::NewSequence();
    if (cardsCountText)
        sequence.Join(Engine::TransformTweens::PunchScale(
            cardsCountText->Transform(), {CountPunch, CountPunch, CountPunch}, PunchSeconds, 1, 1));
    if (scoreText)
        sequence.Join(Engine::TransformTweens::PunchScale(
            scoreText->Transform(), {ScorePunch, ScorePunch, ScorePunch}, PunchSeconds, 1, 1));
    if (flyTarget)
        sequence.Join(Engine::TransformTweens::PunchScale(
            flyTarget->Transform(), {ScorePunch, ScorePunch, ScorePunch}, PunchSeconds, 1, 1));
    sequence.SetLink(*this);
    punchTween_ = sequence;

    if (cardsCountText)
        cardsCountText->SetText(std::to_string(cardsLeft));
    if (scoreText)
        scoreText->SetText(std::to_string(score));
    if (stars)
        stars->UpdateStars(score, animated);
}

void LevelGoalComponent::ShowParts(bool widget, bool scorePart) {
    Object().SetActive(widget);
    SetActive(CardsGoalPart, widget);
    SetActive(Separator, scorePart);
    SetActive(PointsStarsPart, scorePart);
}

void LevelGoalComponent::Disable() {
    Object().SetActive(false);
}

void LevelGoalComponent::EnableOnlyCardsGoalPart() {
    ShowParts(true, false);
}

void LevelGoalComponent::EnableFull() {
    ShowParts(true, true);
}

}  // namespace Game
