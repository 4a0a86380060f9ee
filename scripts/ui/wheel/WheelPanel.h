#pragma once
// The daily wheel of fortune: a free spin a day and more after rewarded ads, each prize credited
// at once and presented when the wheel stops; its gold sector opens the gold wheel.

#include <cstdint>
#include <string>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "libs/lang/LangText.h"
#include "libs/ui/timers/CountdownTimer.h"
#include "scripts/ui/wheel/SpinningWheelPanel.h"

namespace Engine {
class GameObject;
}

namespace Game {

class WheelPanel : public SpinningWheelPanel {
public:
    static constexpr const char* PrizesKey = "#wheel_prizes";
    static constexpr const char* CooldownKey = "#wheel_cooldown";

    Engine::Weak<Engine::Button> freeBtn;
    Engine::Weak<Engine::Button> adBtn;
    Engine::Weak<VardixGames::Lang::LangText> spinLabel;
    Engine::Weak<Engine::GameObject> noSpinsContainer;
    Engine::Weak<VardixGames::UI::CountdownTimer> timer;
    bool isFreeSpin = false;

    // From the promotion level, once a day while the free spin is left.
    static bool NeedToShow();
    static void Show();
    static Engine::GameObject* Build(Engine::GameObject* parent);

    void OnShow(const Tav::ShowData& data) override;
    void SetState(WheelState next);
    void UpdateSectors();
    void UpdateSpinState();
    void SpinOrWatch();
    void WatchAndSpin();
    void Spin();
    void WhenSpinComplete();
    void WhenPrizeReceived();

protected:
    void Awake() override;
    void OnDestroy() override;
    std::string InfoUrlKey(const std::string& language) const override { return language; }
    std::string FallbackInfoUrlKey() const override { return "en"; }
    void CancelPendingCalls() override;

private:
    // A new series may have started while the panel was open.
    void WhenCountdownEnds();
    bool CanSpin();

    std::string prizeItem_;
    std::int32_t prizeAmount_ = 0;
    // Set when no sector could win today: the panel shows no spins until the series ends.
    bool noWinner_ = false;
};

}  // namespace Game
