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

    Engine::Weak<VardixGames::Lang::LangText> MainText;
    Engine::Weak<VardixGames::Lang::LangText> ButtonText;
    Engine::Weak<Engine::Button> MainButton;
    Engine::Weak<Engine::Image> blackScreen;
    // The box that SetPosition places.
    Engine::Weak<Engine::GameObject> box;

    void EnableTip(const std::string& textKey, float bgAlpha = TipAlpha);
    void EnableTipWithButton(const std::string& mainTextKey, const std::string& buttonTextKey,
                             float bgAlpha = TipWithButtonAlpha);
    void DisableTip();
    void SetPosition(Engine::Vector3 position);
    Engine::Vector3 Position() const;

private:
    void Show(const std::string& textKey, float bgAlpha);
};

}  // namespace Game
