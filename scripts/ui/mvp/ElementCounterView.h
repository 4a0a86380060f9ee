#pragma once
// A counter element's parts.

#include <memory>
#include <string>

#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "scripts/ui/mvp/View.h"

namespace Game::UI::MVP {

class ElementCounterView : public View {
public:
    Engine::Weak<Engine::Image> backgroundImage;
    Engine::Weak<Engine::Image> iconImage;
    Engine::Weak<Engine::Text> counterText;

    ElementCounterView() = default;

    void SetBackground(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetCounter(const std::string& value);

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    ElementCounterView(const ElementCounterView& other) = default;
};

}  // namespace Game::UI::MVP
