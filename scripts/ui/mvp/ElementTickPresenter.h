#pragma once
// A tick icon that pops in, drains its fill, pulses once a second when nearly empty and pops out
// when tapped or drained.

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/base/Delegate.h"
#include "scripts/ui/mvp/ElementTickModel.h"
#include "scripts/ui/mvp/ElementTickView.h"
#include "scripts/ui/mvp/Presenter.h"

namespace Game::UI::MVP {

class ElementTickPresenter : public Presenter<ElementTickModel> {
public:
    Engine::Weak<ElementTickView> view;
    bool isProcessScaleAnimation = false;
    bool isShow = false;
    Engine::Tween scaleTween;

    bool IsActive() const override { return isShow; }
    const std::shared_ptr<ElementTickModel>& GetModel() const override { return model_; }
    void SetModel(std::shared_ptr<ElementTickModel> model) override { model_ = std::move(model); }
    void UpdatePresenter(const std::shared_ptr<ElementTickModel>& model) override;
    void SetActivate(bool activate) override;
    void SetActivateFromDelay(bool) override {}
    void Init(const std::shared_ptr<ElementTickModel>& model) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResetView();
    void Show();
    void FillView();
    void StartFill();
    void OnFillStep();
    void OnTap();
    void Pulse();
    void Hide();
    Engine::Action PulseCall() { return Engine::Action::Bind(this, &ElementTickPresenter::Pulse); }

    std::shared_ptr<ElementTickModel> model_;
    Engine::Tween fillTween_;
};

}  // namespace Game::UI::MVP
