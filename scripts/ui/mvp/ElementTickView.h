#pragma once
// A tick icon's parts, all of them required.

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scripts/ui/mvp/View.h"

namespace Game::UI::MVP {

class ElementTickView : public View {
public:
    Engine::Weak<Engine::Image> iconImage;
    Engine::Weak<Engine::Image> fillImage;
    Engine::Weak<Engine::Text> text;
    Engine::Weak<Engine::Button> button;

    Engine::Image& IconImage() const { return *iconImage; }
    Engine::Image& FillImage() const { return *fillImage; }
    Engine::Text& Text() const { return *text; }
    Engine::Button& Button() const { return *button; }
};

}  // namespace Game::UI::MVP
