#include "scripts/level/CardBehaviour.h"

#include <string>

#include "engine/base/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scripts/core/Cfg.h"
#include "scripts/level/CardField.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/scheme/AlphabetData.h"

namespace Game {

CardField* CardBehaviour::PlayField() const {
    return dynamic_cast<CardField*>(Field());
}

InputBoardBehaviour* CardBehaviour::InputBoard() const {
    auto* field = PlayField();
    return field ? field->inputBoard.Get() : nullptr;
}

bool CardBehaviour::IsOnInputBoard() const {
    auto* board = InputBoard();
    return board && board->Holds(*this);
}

void CardBehaviour::OnPointerClick(Engine::PointerEventData&) {
    if (!IsEnableInput)
        return;
    if (!specialAction_.IsEmpty()) {
        specialAction_(*this);
        return;
    }
    if (!IsOnInputBoard())
        UseCard(false);
    else if (auto* board = InputBoard())
        board->RemoveCards(this);
}

void CardBehaviour::UseCard(bool forced) {
    auto* board = InputBoard();
    if (!board || (!forced && !IsCardActive()) || board->IsFull())
        return;
    MoveToBoard();
}

void CardBehaviour::MoveToBoard() {
    InputBoard()->AddCard(*this);
    UncoverCards();
}

void CardBehaviour::ReturnCard() {
    const auto from = Transform().Position();
    UpdateCardPosition(true);
    FlyFrom({from.x, from.y});
    OnCardReturn.Fire();
}

void CardBehaviour::FlyToScore(std::int32_t index, std::int32_t multiplier) {
    scoreMultiplier = multiplier;
    IsEnableInput = false;
    auto* goal = PlayField() ? PlayField()->goal.Get() : nullptr;
    RemoveFromField();
    if (!goal) {
        Engine::Scene::Destroy(&Object());
        return;
    }
    goal->AddFlyingCard(*this);
    Engine::Weak<LevelGoalComponent> target(goal);
    FlyTo(goal->FlyTarget(), static_cast<float>(index) * ScoreFlightStepSeconds, [this, target] {
        if (target)
            target->AddScore(*this);
        Engine::Scene::Destroy(&Object());
    });
}

void CardBehaviour::UpdateUI() {
    const char16_t letter = cardData_.letter;
    if (letterText)
        letterText->SetText(Engine::Utf8::FromUtf16(std::u16string(1, letter)));
    if (scoreText)
        scoreText->SetText(std::to_string(Cfg::alphabet ? Cfg::alphabet->GetLetterScore(letter) : 0));
}

void CardBehaviour::UpdateCardLayer(std::int32_t customOrder) {
    if (!canvas)
        return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(FieldSortingLayer);
    canvas->SetSortingOrder(customOrder != 0 ? customOrder : cardData_.z);
}

void CardBehaviour::SetFlightSorting(bool front) {
    if (!canvas)
        return;
    if (front)
        canvas->SetSortingLayerName(FlightSortingLayer);
    else
        canvas->SetSortingLayerName(FieldSortingLayer);
}

Engine::GameObject* CardBehaviour::FieldObject() const {
    auto* field = PlayField();
    return field ? &field->Object() : nullptr;
}

}  // namespace Game
