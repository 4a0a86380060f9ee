#pragma once
// The main menu's marathon button: the player's place, score and the time left while a marathon
// runs, a finished look while its result waits, an offline look; hidden otherwise. A tap opens the
// results or the table, or says the marathon needs a connection.

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "libs/ui/timers/CountdownTimer.h"

namespace Engine {
class GameObject;
}

namespace Game {

class MarathonButton : public Engine::Component {
public:
    static constexpr const char* OfflineHeaderKey = "#marathon_offline_alert_header";
    static constexpr const char* OfflineKey = "#marathon_offline_alert";
    static constexpr const char* OfflineButtonKey = "#marathon_offline_alert_btn";
    static constexpr const char* TimerKey = "#timer_letters";

    Engine::Weak<Engine::Button> button;
    Engine::Weak<Engine::GameObject> activeContainer;
    Engine::Weak<Engine::GameObject> finishedContainer;
    Engine::Weak<Engine::GameObject> offlineContainer;
    Engine::Weak<Engine::Text> placeLabel;
    Engine::Weak<Engine::Text> scoreLabel;
    Engine::Weak<VardixGames::UI::CountdownTimer> timer;

    static MarathonButton* Build(Engine::GameObject* parent, Engine::Vector2 position);

    void UpdateState();
    void WhenTap();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void WhenStateChange();
};

}  // namespace Game
