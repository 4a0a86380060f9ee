#pragma once
// The tutorial's tip: a box with a text and an optional OK button, over a black screen whose
// alpha dims the level (almost clear by default, so the level shows but takes no taps).

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/Weak.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game {

class TipComponent : public Engine::Component {
public:
    static constexpr float TipAlpha = 0.001f;
    static constexpr float TipWithButtonAlpha = 0.5f;
    // The least room the box keeps to the screen's edges.
    static constexpr float ScreenMargin = 24;
    // The strip along the screen's bottom the box keeps clear: the input board with the word
    // being made, the apply and clear buttons and the extra deck.
    static constexpr float ButtonRowHeight = 460;
    // The text rises above the button when there is one, and is centred in the box otherwise.
    static constexpr float TextRaise = 50;

    Engine::Weak<VardixGames::Lang::LangText> MainText;
    Engine::Weak<VardixGames::Lang::LangText> ButtonText;
    Engine::Weak<Engine::Button> MainButton;
    Engine::Weak<Engine::Image> blackScreen;
    // The box that SetPosition places; a direct child of the tip, which covers the screen.
    Engine::Weak<Engine::GameObject> box;

    void EnableTip(const std::string& textKey, float bgAlpha = TipAlpha);
    void EnableTipWithButton(const std::string& mainTextKey, const std::string& buttonTextKey,
                             float bgAlpha = TipWithButtonAlpha);
    void DisableTip();
    // The box's world position, moved as little as keeps it on the screen and off the board and buttons.
    void SetPosition(Engine::Vector3 position);
    Engine::Vector3 Position() const;

private:
    void Show(const std::string& textKey, float bgAlpha);
    void PlaceText(bool withButton);
};

}  // namespace Game
