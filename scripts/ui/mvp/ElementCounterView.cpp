#include "scripts/ui/mvp/ElementCounterView.h"

#include "engine/scene/CloneMap.h"
#include "scripts/ui/mvp/ViewSetters.h"

namespace Game::UI::MVP {

void ElementCounterView::SetBackground(const std::shared_ptr<Engine::Sprite>& sprite) {
    ViewSetters::SetSprite(backgroundImage, sprite);
}

void ElementCounterView::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) {
    ViewSetters::SetSprite(iconImage, sprite);
}

void ElementCounterView::SetCounter(const std::string& value) {
    ViewSetters::SetText(counterText, value);
}

std::unique_ptr<Engine::Component> ElementCounterView::Clone() const {
    return std::unique_ptr<Engine::Component>(new ElementCounterView(*this));
}

void ElementCounterView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(backgroundImage);
    map.Remap(iconImage);
    map.Remap(counterText);
}

}  // namespace Game::UI::MVP
