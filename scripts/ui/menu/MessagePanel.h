#pragma once
// The game's message box: a header, a message and one button, each a localization key, with an
// optional action that runs when the button is tapped, just before the box closes.

#include <string>

#include "engine/base/Delegate.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "libs/lang/LangText.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Game {

class MessagePanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* DefaultButtonKey = "#default_ok_btn";

    Engine::Weak<VardixGames::Lang::LangText> header;
    Engine::Weak<VardixGames::Lang::LangText> message;
    Engine::Weak<VardixGames::Lang::LangText> buttonText;
    Engine::Weak<Engine::Button> button;
    std::string headKey;
    std::string messageKey;
    std::string buttonKey;
    Engine::Action onButton;

    // An empty button key shows "#default_ok_btn"; without an action the button only closes.
    static void Show(const std::string& headKey, const std::string& messageKey = "",
                     const std::string& buttonKey = "", const Engine::Action& onButton = {});

    // The panel's tree under `parent`: "Header", "Message" and "Button" (label "ButtonText").
    static Engine::GameObject* Build(Engine::GameObject* parent);

    // Arguments by position: head key, message key, button key (texts), action. With none the
    // panel closes; a fourth argument that is no action is ignored.
    void OnShow(const Tav::ShowData& data) override;
    void Refresh();
    void OnButton();
};

}  // namespace Game
