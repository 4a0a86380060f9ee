#pragma once
// The marathon's full table with the time left, opened from the menu button and the start
// announcement. Shows the rules on the first visit and asks for a nickname while there is none;
// offline it shows only a retry; once the marathon is over it hands over to the results.

#include <memory>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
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

class MarathonPanel : public Tav::PanelBehaviour {
public:
    static constexpr float ScrollSeconds = 0.1f;

    Engine::Weak<Engine::Button> backBtn;
    Engine::Weak<Engine::Button> helpBtn;
    Engine::Weak<Engine::Button> retryBtn;
    Engine::Weak<Engine::Button> continueBtn;
    Engine::Weak<MarathonList> list;
    Engine::Weak<VardixGames::UI::CountdownTimer> timer;
    Engine::Weak<Engine::GameObject> offlineContainer;
    Engine::Weak<Engine::GameObject> timerOfflineContainer;
    Engine::Weak<Engine::GameObject> mainContainer;
    Engine::Weak<Engine::GameObject> strokeContainer;
    Engine::Weak<VardixGames::Lang::LangText> descLabel;
    Engine::Weak<MarathonPlayerFixedItem> fixedItem;
    std::shared_ptr<const MarathonUIStyle> style;
    bool needUpdateView = true;

    static void Show();
    static Engine::GameObject* Build(Engine::GameObject* parent);

    void UpdateView();
    void OnShow(const Tav::ShowData& data) override;
    void OnClosed() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowRulesOnce();
    void AskNickname();
    void WhenHelp();
    void WhenClose();
    void WhenRetry();
};

}  // namespace Game
