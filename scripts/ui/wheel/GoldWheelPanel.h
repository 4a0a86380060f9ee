#pragma once
// The gold wheel: each spin costs a "gold_spin" bought in the store, and every prize is its
// sector's first amount. While idle with a gold spin held it spins by itself; without one it
// offers to buy a spin, or closes when the menu opened it.

#include <cstdint>
#include <string>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "libs/lang/LangText.h"
#include "scripts/ui/wheel/SpinningWheelPanel.h"

namespace Engine {
class GameObject;
}

namespace Game {

class GoldWheelPanel : public SpinningWheelPanel {
public:
    static constexpr const char* PackId = "mirolan_golden_wheel";
    static constexpr const char* PriceKey = "#wheel_special_price";
    static constexpr float ButtonLockSeconds = 1;
    static constexpr float RewardDelaySeconds = 1;
    static constexpr float PrizeShownSeconds = 2;

    Engine::Weak<VardixGames::Lang::LangText> priceLabel;
    Engine::Weak<Engine::Button> buySpinBtn;
    // Opened by the daily wheel's gold sector.
    bool fromPrizeSector = false;
    // A purchase was started from this panel.
    bool isBought = false;
    bool buttonLocked = false;

    // A gold spin is held and the gold wheel has sectors.
    static bool NeedToShow();
    static void Show(bool fromPrizeSector);
    static Engine::GameObject* Build(Engine::GameObject* parent);

    void OnShow(const Tav::ShowData& data) override;
    void SetState(WheelState next);
    void UpdateSectors();
    void CheckGoldSpin();
    void BuySpin();
    void Spin();
    void WhenSpinComplete();
    void GiveReward();
    void WhenPrizeReceived();

protected:
    void Awake() override;
    void OnDestroy() override;
    std::string InfoUrlKey(const std::string& language) const override { return "gold_" + language; }
    std::string FallbackInfoUrlKey() const override { return "gold_en"; }
    void CancelPendingCalls() override;

private:
    void UnlockButton() { buttonLocked = false; }

    std::string prizeItem_;
    std::int32_t prizeAmount_ = 0;
};

}  // namespace Game
