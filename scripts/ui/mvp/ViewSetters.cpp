#include "scripts/ui/mvp/ViewSetters.h"

namespace Game::UI::MVP {

void ViewSetters::SetSprite(const Engine::Weak<Engine::Image>& image,
                            const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* target = image.Get()) {
        target->SetSprite(sprite);
        target->SetEnabled(sprite != nullptr);
    }
}

void ViewSetters::SetText(const Engine::Weak<Engine::Text>& text, const std::string& value) {
    if (auto* target = text.Get()) {
        target->SetText(value);
        target->SetEnabled(!value.empty());
    }
}

}  // namespace Game::UI::MVP
