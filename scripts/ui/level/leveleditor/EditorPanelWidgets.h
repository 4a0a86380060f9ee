#pragma once
// The pieces the level editor's panels are built from, in the game's look: the popup card with its
// title strip, captioned buttons, plain text blocks and a scrolled list.

#include <string>

#include "engine/scene/Vector2.h"
#include "engine/ui/Color.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace Engine

namespace Game {

class EditorPanelWidgets {
public:
    EditorPanelWidgets() = delete;

    static const Engine::Color Body;
    static const Engine::Color BodyText;
    static const Engine::Color Danger;
    // Behind rows that are white themselves.
    static const Engine::Color ListGround;

    // A full-screen dimmed root ("name") holding a centred card with the title strip; returns the
    // card, the root being its parent.
    static Engine::GameObject* Popup(const std::string& name, Engine::GameObject* parent,
                                     Engine::Vector2 size, const std::string& title);
    // A pill button with its caption; secondary buttons are blue, primary ones orange.
    static Engine::Button* Button(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size,
                                  Engine::Vector2 position, const std::string& caption, bool primary = false);
    // Text read from the top left, wrapped, in the regular face.
    static Engine::Text* Block(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size,
                               Engine::Vector2 position, int fontSize, Engine::Color color);
    // A white box with a text entry over it.
    static Engine::InputField* Entry(const std::string& name, Engine::GameObject* parent,
                                     Engine::Vector2 size, Engine::Vector2 position, int fontSize);
    // A box of the ground colour scrolling its content up and down; the content ("Content")
    // stacks its children and grows with them.
    static Engine::GameObject* ScrolledList(const std::string& name, Engine::GameObject* parent,
                                            Engine::Vector2 size, Engine::Vector2 position,
                                            Engine::Color ground = Engine::Color::White());
};

}  // namespace Game
