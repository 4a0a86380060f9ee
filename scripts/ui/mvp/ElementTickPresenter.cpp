#include "scripts/ui/mvp/ElementTickPresenter.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "libs/core/DelayedCall.h"

namespace Game::UI::MVP {

using VardixGames::Core::DelayedCall;

namespace {

void Run(const Engine::Action& action) {
    if (action.IsAlive())
        action();
}

}  // namespace

void ElementTickPresenter::Awake() {
    if (auto* target = view.Get()) {
        target->Button().SetInteractable(false);
        target->Object().SetActive(false);
    }
    isShow = false;
}

void ElementTickPresenter::OnDestroy() {
    DelayedCall::Remove(PulseCall());
}

void ElementTickPresenter::Init(const std::shared_ptr<ElementTickModel>& model) {
    if (IsInit)
        return;
    IsInit = true;
    if (auto* target = view.Get()) {
        target->Button().OnClick().RemoveAllListeners();
        target->Button().OnClick().AddListener(Engine::Action::Bind(this, &ElementTickPresenter::OnTap));
    }
    model_ = model;
}

void ElementTickPresenter::UpdatePresenter(const std::shared_ptr<ElementTickModel>& model) {
    Init(model);
    if (!view)
        return;
    ResetView();
    Show();
    FillView();
    StartFill();
}

void ElementTickPresenter::SetActivate(bool activate) {
    if (auto* target = view.Get())
        target->SetActive(activate);
}

// Tweens stopped here end without their end actions, so a new fill is never hidden by the old one.
void ElementTickPresenter::ResetView() {
    ElementTickView& target = *view;
    scaleTween.Kill();
    fillTween_.Kill();
    Engine::Tweens::Kill(&target.Transform());
    Engine::Tweens::Kill(&target.FillImage());
    target.Object().SetActive(true);
    target.Transform().SetLocalScale({1, 1, 1});
    target.FillImage().SetFillAmount(1);
}

void ElementTickPresenter::Show() {
    ElementTickView& target = *view;
    target.Button().SetInteractable(true);
    target.Transform().SetLocalScale({0, 0, 0});
    Engine::TransformTweens::Scale(target.Transform(), 1, model_->timeShow)
        .SetEase(Engine::Ease::OutBack)
        .SetLink(Object());
    isShow = true;
    Run(model_->onShow);
}

void ElementTickPresenter::FillView() {
    ElementTickView& target = *view;
    target.IconImage().SetSprite(model_->iconSprite);
    target.Text().SetText(model_->text);
}

void ElementTickPresenter::StartFill() {
    ElementTickView& target = *view;
    fillTween_ = Engine::UiTweens::FillAmount(target.FillImage(), 0, model_->timeFill)
                     .SetEase(Engine::Ease::Linear)
                     .SetLink(Object())
                     .OnUpdate(Engine::Action::Bind(this, &ElementTickPresenter::OnFillStep))
                     .OnComplete(Engine::Action::Bind(this, &ElementTickPresenter::Hide));
}

void ElementTickPresenter::OnFillStep() {
    if (!view || view->FillImage().FillAmount() > model_->fillAmountToScale || isProcessScaleAnimation)
        return;
    isProcessScaleAnimation = true;
    Pulse();
    DelayedCall::Every(PulseCall(), Engine::TimeSpan::FromSeconds(1));
}

void ElementTickPresenter::OnTap() {
    if (auto* target = view.Get())
        target->Button().SetInteractable(false);
    Run(model_->onClick);
    Hide();
}

void ElementTickPresenter::Pulse() {
    auto* target = view.Get();
    if (!target || !target->Button().Interactable())
        return;
    target->Transform().SetLocalScale({1, 1, 1});
    scaleTween.Kill(true);
    float punch = model_->scaleModificator;
    scaleTween = Engine::TransformTweens::PunchScale(target->Transform(), {punch, punch, punch},
                                                     model_->timeFillAmountToScale, 1, 1)
                     .SetLink(Object());
}

// A tap hides the icon before its fill has drained: the fill stops, so the icon hides once.
void ElementTickPresenter::Hide() {
    if (!isShow)
        return;
    isProcessScaleAnimation = false;
    DelayedCall::Remove(PulseCall());
    fillTween_.Kill();
    auto* target = view.Get();
    if (target) {
        target->Button().SetInteractable(false);
        target->Transform().SetLocalScale({1, 1, 1});
        Engine::Weak<ElementTickView> hidden(target);
        Engine::TransformTweens::Scale(target->Transform(), 0, model_->timeHide)
            .SetEase(Engine::Ease::Linear)
            .SetLink(Object())
            .OnComplete([hidden] {
                if (auto* shown = hidden.Get())
                    shown->Object().SetActive(false);
            });
    }
    isShow = false;
    Run(model_->onHide);
}

}  // namespace Game::UI::MVP
