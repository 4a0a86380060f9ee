#include "scripts/level/ReuseCardBehaviour.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scripts/level/CardField.h"
#include "scripts/level/InputBoardBehaviour.h"

namespace Game {

void ReuseCardBehaviour::UpdateUI() {
    CardBehaviour::UpdateUI();
    UseCounter = cardData_.GetLogicType().second + 1;
    RefreshUI();
}

void ReuseCardBehaviour::RefreshUI() {
    if (reuseCount) {
        reuseCount->SetText("\u00d7" + std::to_string(UseCounter));
        reuseCount->Object().SetActive(IsReuseState());
    }
    if (reuseLabel)
        reuseLabel->SetActive(IsReuseState());
    SetLetterColour(IsReuseState() && !originReuseCard_ ? ReuseLetterColour : PlainLetterColour);
}

void ReuseCardBehaviour::SetLetterColour(unsigned rgb) {
    if (letterText)
        letterText->SetColor(Engine::Color::FromRgb(rgb));
}

void ReuseCardBehaviour::UseCard(bool forced) {
    auto* board = InputBoard();
    if (!board || (!forced && !IsCardActive()) || board->IsFull())
        return;
    if (UseCounter < 2) {
        MoveToBoard();
        return;
    }
    auto* copy = dynamic_cast<ReuseCardBehaviour*>(PlayField()->SpawnCard(cardData_));
    if (!copy)
        return;
    --UseCounter;
    RefreshUI();
    copy->originReuseCard_ = this;
    copy->Object().SetParent(Object().Parent(), false);
    copy->UpdateCardPosition(false);
    copy->SetInputStateUI();
    board->AddCard(*copy);
}

void ReuseCardBehaviour::SetInputStateUI() {
    SetLetterColour(PlainLetterColour);
    if (reuseCount)
        reuseCount->Object().SetActive(false);
    if (reuseLabel)
        reuseLabel->SetActive(false);
    if (glowOutlineCanvas && canvas) {
        auto* outline = glowOutlineCanvas->GetOrAddComponent<Engine::Canvas>();
        outline->SetOverrideSorting(true);
        outline->SetSortingLayerName(canvas->SortingLayerName());
        outline->SetSortingOrder(-1);
    }
    if (face)
        face->Transform().SetLocalScale({1, 1, 1});
    if (back)
        back->Transform().SetLocalScale({1, 1, 1});
    InputBoardBehaviour::OnInputUpdate.Add(
        Engine::Delegate<void(bool, bool)>::Bind(this, &ReuseCardBehaviour::RefreshOutline));
    signalFlag_ = true;
}

void ReuseCardBehaviour::RefreshOutline(bool correctWord, bool) {
    if (glowOutlineCanvas)
        glowOutlineCanvas->SetActive(!correctWord);
}

void ReuseCardBehaviour::ReturnCard() {
    ReuseCardBehaviour* origin = originReuseCard_.Get();
    if (!origin) {
        CardBehaviour::ReturnCard();
        return;
    }
    ++origin->UseCounter;
    const auto from = Transform().Position();
    UpdateCardPosition(false);
    FlyFrom({from.x, from.y}, Engine::Action::Bind(this, &ReuseCardBehaviour::DeleteCardCopy));
    OnCardReturn.Fire();
}

void ReuseCardBehaviour::DeleteCardCopy() {
    Engine::Scene::Destroy(&Object());
    if (auto* origin = originReuseCard_.Get())
        origin->RefreshUI();
}

void ReuseCardBehaviour::OnDestroy() {
    if (signalFlag_)
        InputBoardBehaviour::OnInputUpdate.Remove(
            Engine::Delegate<void(bool, bool)>::Bind(this, &ReuseCardBehaviour::RefreshOutline));
    CardBehaviour::OnDestroy();
}

}  // namespace Game
