#include "scripts/ui/mvp/ElementCounterPresenter.h"

namespace Game::UI::MVP {

void ElementCounterPresenter::UpdatePresenter(const std::shared_ptr<ElementCounterModel>& model) {
    Init(model);
    auto* target = view.Get();
    if (!target)
        return;
    target->SetBackground(GetModel()->backgroundSprite);
    target->SetIcon(GetModel()->iconSprite);
    target->SetCounter(GetModel()->counterText);
}

std::unique_ptr<Engine::Component> ElementCounterPresenter::Clone() const {
    return std::unique_ptr<Engine::Component>(new ElementCounterPresenter(*this));
}

}  // namespace Game::UI::MVP
