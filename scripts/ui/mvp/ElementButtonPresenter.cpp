#include "scripts/ui/mvp/ElementButtonPresenter.h"

namespace Game::UI::MVP {

void ElementButtonPresenter::OnInit() {
    auto* target = view.Get();
    if (!target)
        return;
    target->SetBackground(GetModel()->backgroundSprite);
    if (!GetModel()->onClickAction.IsEmpty())
        target->AddClick(GetModel()->onClickAction);
}

void ElementButtonPresenter::UpdatePresenter(const std::shared_ptr<ElementButtonModel>& model) {
    Init(model);
    if (auto* target = view.Get())
        target->SetText(GetModel()->text);
}

std::unique_ptr<Engine::Component> ElementButtonPresenter::Clone() const {
    return std::unique_ptr<Engine::Component>(new ElementButtonPresenter(*this));
}

}  // namespace Game::UI::MVP
