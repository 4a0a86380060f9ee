#include "scripts/ui/mvp/ElementButtonView.h"

#include "engine/scene/CloneMap.h"
#include "scripts/ui/mvp/ViewSetters.h"

namespace Game::UI::MVP {

void ElementButtonView::SetBackground(const std::shared_ptr<Engine::Sprite>& sprite) {
    ViewSetters::SetSprite(backgroundImage, sprite);
}

void ElementButtonView::SetText(const std::string& value) {
    ViewSetters::SetText(text, value);
}

void ElementButtonView::AddClick(const Engine::Action& action) {
    if (auto* target = button.Get())
        target->OnClick().AddListener(action);
}

std::unique_ptr<Engine::Component> ElementButtonView::Clone() const {
    return std::unique_ptr<Engine::Component>(new ElementButtonView(*this));
}

void ElementButtonView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(backgroundImage);
    map.Remap(button);
    map.Remap(text);
}

void ElementButtonView::OnDestroy() {
    View::OnDestroy();
    if (auto* target = button.Get())
        target->OnClick().RemoveAllListeners();
}

}  // namespace Game::UI::MVP
