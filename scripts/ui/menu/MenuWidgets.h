#pragma once
// The pieces the menu screens are built from, in the game's look: placed children, bold outlined
// labels, pill grounds and the popup card on its dimmed backdrop.

#include <string>

#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"

namespace Engine {
class GameObject;
class Text;
class Button;
class Image;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game {

class MenuWidgets {
public:
    MenuWidgets() = delete;

    static Engine::GameObject* Place(const std::string& name, Engine::GameObject* parent,
                                     Engine::Vector2 size, Engine::Vector2 position);
    // Bold, centred, best-fit down to two thirds of `size`, with a darker outline.
    static Engine::Text* AddText(Engine::GameObject* object, int size, Engine::Color color,
                                 Engine::Color outline);
    static VardixGames::Lang::LangText* AddLabel(Engine::GameObject* object, int size, Engine::Color color,
                                                 Engine::Color outline);
    // A rounded ground whose ends are half circles.
    static Engine::GameObject* Pill(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size,
                                    Engine::Vector2 position, Engine::Color color);
    // A pill button ("Face") with a darker lower edge ("Edge"); labels go under the returned
    // button's object.
    static Engine::Button* PillButton(const std::string& name, Engine::GameObject* parent,
                                      Engine::Vector2 size, Engine::Vector2 position, Engine::Color color,
                                      Engine::Color edge);
    // A colour emoji keeping its shape, letting taps through.
    static Engine::Image* Emoji(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size,
                                Engine::Vector2 position, const std::string& emoji);
    // A popup card's title strip ("Header") across its top at `y`, and the round close button
    // ("CloseButton") at its right end.
    static Engine::GameObject* Header(Engine::GameObject* card, float width, float y, const char* titleKey);
    static Engine::Button* CloseButton(Engine::GameObject* card, Engine::Vector2 position);
    // A full-screen dimmed root holding a centred card with an accent header strip; returns the
    // card, the root being its parent.
    static Engine::GameObject* Popup(const std::string& name, Engine::GameObject* parent,
                                     Engine::Vector2 size);
};

}  // namespace Game
