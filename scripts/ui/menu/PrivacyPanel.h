#pragma once
// A notice about the privacy policy: one button opens the policy page, the other confirms and
// closes. Nothing in the game shows it; the settings link to the same page.

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "libs/tav/PanelBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Game {

class PrivacyPanel : public Tav::PanelBehaviour {
public:
    // The deployment's privacy policy page.
    static constexpr const char* PrivacyUrlVariable = "WC_PRIVACY_URL";

    Engine::Weak<Engine::Button> privacyButton;
    Engine::Weak<Engine::Button> confirmButton;

    static Engine::GameObject* Build(Engine::GameObject* parent);
    // Opens the deployment's policy page; without one it only logs that none is set.
    static void OpenPrivacyPage();

    void OnShow(const Tav::ShowData& data) override;
    void OpenPrivacy();
    void OnConfirm();

protected:
    void Awake() override;
};

}  // namespace Game
