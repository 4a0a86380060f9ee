#pragma once
// The popup over a level that offers to restart it, leave it for the main menu or, during play,
// close and go on. A running level is left only through the quit panel's confirmation; every exit
// is reported with its reason.

#include <string>

#include "engine/scene/Weak.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace VardixGames::Lang {
class LangText;
}

namespace Game {

class RestartPanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* RestartReason = "back_home_restart";
    static constexpr const char* ExitReason = "back_home_exit";

    Engine::Weak<VardixGames::Lang::LangText> header;
    Engine::Weak<Engine::Button> closeButton;
    Engine::Weak<Engine::Button> restartButton;
    Engine::Weak<Engine::Button> quitButton;
    // The level is still running, so leaving or restarting loses its life.
    bool needSpendLife = false;
    // Why the panel was opened; empty from the HUD.
    std::string openSource;

    static void Show(bool needSpendLife, const std::string& openSource);
    static Engine::GameObject* Build(Engine::GameObject* parent);

    void OnShow(const Tav::ShowData& data) override;

protected:
    void Awake() override;

private:
    void Refresh();
    void OnClose();
    void OnRestart();
    void OnLeave();
    void PlayLevel();
    void PlayLevelIfCan();
    void OpenMainMenu();
    void SendExit(const char* hudReason) const;
    static void ShowMainMenu();
};

}  // namespace Game
