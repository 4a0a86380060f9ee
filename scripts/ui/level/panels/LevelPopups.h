#pragma once
// The parts the popups around a level are built from: the popup card with its title strip and
// round close button, coloured pill buttons with a label, and the reading of their show arguments.

#include <string>

#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"
#include "libs/tav/ShowData.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game {

class LevelPopups {
public:
    LevelPopups() = delete;

    struct Colours {
        Engine::Color face;
        Engine::Color edge;
    };
    static const Colours Positive;
    static const Colours Primary;
    static const Colours Secondary;
    static const Colours Danger;
    static const Engine::Color BodyText;
    static const Engine::Color Highlight;

    // The card of a popup `size` big on its dimmed backdrop; the root, the card's parent, is left
    // inactive so the builder can wire the behaviour before it wakes.
    static Engine::GameObject* Card(const std::string& name, Engine::GameObject* parent,
                                    Engine::Vector2 size);
    // The title strip across the card's top edge, with its label.
    static VardixGames::Lang::LangText* Header(Engine::GameObject* card, float width, float y);
    // The round × at the card's top right.
    static Engine::Button* CloseButton(Engine::GameObject* card, Engine::Vector2 position);
    static Engine::Button* Button(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size,
                                  Engine::Vector2 position, const Colours& colours);
    // The label across a button made above.
    static VardixGames::Lang::LangText* ButtonLabel(Engine::Button& button, int size, const Colours& colours);
    static void Recolour(Engine::Button& button, const Colours& colours);
    // A body text of the card.
    static VardixGames::Lang::LangText* Text(const std::string& name, Engine::GameObject* parent,
                                             Engine::Vector2 size, Engine::Vector2 position, int fontSize);

    // A text argument given as a string or a literal; empty otherwise.
    static std::string TextArg(const Tav::ShowData& data, std::size_t index);
    static bool BoolArg(const Tav::ShowData& data, std::size_t index);
};

}  // namespace Game
