#pragma once
// A button element's parts; its click listeners go with it.

#include <memory>
#include <string>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "scripts/ui/mvp/View.h"

namespace Game::UI::MVP {

class ElementButtonView : public View {
public:
    Engine::Weak<Engine::Image> backgroundImage;
    Engine::Weak<Engine::Button> button;
    Engine::Weak<Engine::Text> text;

    ElementButtonView() = default;

    void SetBackground(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetText(const std::string& value);
    void AddClick(const Engine::Action& action);

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    ElementButtonView(const ElementButtonView& other) = default;
    void OnDestroy() override;
};

}  // namespace Game::UI::MVP
