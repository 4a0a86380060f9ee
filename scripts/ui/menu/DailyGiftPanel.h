#pragma once
// The daily gift's popup: a cell per configured gift, the free one first, and the countdown to
// the renewal of the ad gifts' series.

#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "libs/tav/PanelBehaviour.h"
#include "libs/ui/timers/CountdownTimer.h"
#include "scripts/ui/menu/DailyGiftBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Game {

class DailyGiftPanel : public Tav::PanelBehaviour {
public:
    std::vector<Engine::Weak<DailyGiftBehaviour>> gifts;
    Engine::Weak<Engine::Button> closeButton;
    Engine::Weak<VardixGames::UI::CountdownTimer> timer;
    bool isTimerActive = false;

    // The panel's tree under `parent`, a cell for each gift of the configuration.
    static Engine::GameObject* Build(Engine::GameObject* parent);
    static void Register();

    void OnShow(const Tav::ShowData& data) override;
    void OnClose() override;
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCloseButton();
};

}  // namespace Game
