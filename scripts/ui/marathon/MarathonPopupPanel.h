#pragma once
// After a won level: the table as the player last saw it, then the player's row moving to its
// new place while the table scrolls along. Continue lets the game go on at once; a hidden popup
// finishes its animation and closes itself.

#include <memory>

#include "engine/base/Delegate.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "libs/lang/LangText.h"
#include "libs/tav/PanelBehaviour.h"
#include "libs/ui/timers/CountdownTimer.h"
#include "scripts/feature/marathon/MarathonUIStyle.h"
#include "scripts/ui/marathon/MarathonList.h"
#include "scripts/ui/marathon/MarathonPlayerFixedItem.h"

namespace Engine {
class GameObject;
}

namespace Game {

class MarathonPopupPanel : public Tav::PanelBehaviour {
public:
    static constexpr float WaitSeconds = 1;
    static constexpr float ScrollSeconds = 1;

    Engine::Weak<MarathonList> list;
    Engine::Weak<Engine::GameObject> offlineContainer;
    Engine::Weak<VardixGames::UI::CountdownTimer> timer;
    Engine::Weak<VardixGames::Lang::LangText> descLabel;
    Engine::Weak<MarathonPlayerFixedItem> fixedItem;
    Engine::Weak<Engine::ScrollRect> scroll;
    Engine::Weak<Engine::Button> continueBtn;
    std::shared_ptr<const MarathonUIStyle> style;
    Engine::Action callback;
    bool popupClosed = false;
    bool popupAnimationCompleted = false;

    // While a marathon runs or waits for its claim, the last win changed the player's place.
    static bool NeedShow();
    static void Show(const Engine::Action& callback);
    static Engine::GameObject* Build(Engine::GameObject* parent);

    void UpdateView();
    void OnShow(const Tav::ShowData& data) override;
    void OnClosed() override;
    void AnimateTable();
    void AnimationComplete();
    void OnContinue();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PlayerResultData moveTo_;

    void StartMove();
};

}  // namespace Game
