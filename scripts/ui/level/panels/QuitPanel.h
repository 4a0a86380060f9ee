#pragma once
// The confirmation that ends a running level before the player leaves or restarts it: confirming
// finishes the level as lost (its life stays spent), then runs what was asked for.

#include "engine/base/Delegate.h"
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

class QuitPanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* LeaveTextKey = "#level_leave_text";
    static constexpr const char* LeaveButtonKey = "#level_leave_btn";
    static constexpr const char* RestartTextKey = "#level_leave_restart_text";
    static constexpr const char* RestartButtonKey = "#level_leave_restart_btn";

    Engine::Weak<Engine::Button> closeButton;
    Engine::Weak<Engine::Button> returnButton;
    Engine::Weak<Engine::Button> quitButton;
    Engine::Weak<VardixGames::Lang::LangText> descText;
    Engine::Weak<VardixGames::Lang::LangText> quitButtonText;
    Engine::Action onQuitAction;
    bool restartLevelFlag = false;

    // Shows UI::QuitPanel; `restartLevelFlag` words it as a restart instead of leaving.
    static void Show(const Engine::Action& onQuitCallback, bool restartLevelFlag);
    static Engine::GameObject* Build(Engine::GameObject* parent);

    void OnShow(const Tav::ShowData& data) override;

protected:
    void Awake() override;

private:
    void OnStay();
    void OnQuit();
};

}  // namespace Game
