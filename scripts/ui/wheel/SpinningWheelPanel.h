#pragma once
// What the daily and the gold wheel panels share: the wheel with its sectors and pointer, the
// drift while waiting, the turn of a spin, the celebration, and closing only while idle.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/base/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/feature/wheel/WheelDial.h"
#include "scripts/feature/wheel/WheelSectorInfo.h"
#include "scripts/feature/wheel/WheelState.h"
#include "scripts/ui/wheel/WheelSectorsList.h"

namespace Game {

class SpinningWheelPanel : public Tav::PanelBehaviour {
public:
    static constexpr float SpinSeconds = 7.5f;
    static constexpr float IdleSpeedSeconds = 5;

    Engine::Weak<Engine::Button> closeBtn;
    Engine::Weak<Engine::Button> infoBtn;
    Engine::Weak<WheelSectorsList> sectors;
    Engine::Weak<Engine::RectTransform> wheel;
    Engine::Weak<Engine::RectTransform> ticker;
    Engine::Weak<Engine::ParticleSystem> confetti;
    WheelState state = WheelState::Idle;
    bool firstSpin = true;
    WheelDial dial;
    std::int32_t luckIndex = 0;

    void WhenClose();
    void WhenInfo();

protected:
    // The inactive root of a panel of type T under `parent`: a dimmed full-screen backdrop
    // carrying the panel's behaviour. Activate it once the tree is built.
    template <typename T>
    static T* CreatePanel(const char* name, Engine::GameObject* parent) {
        Engine::GameObject* root = Engine::GameObject::Create(name, parent);
        root->SetActive(false);
        root->Transform().SetAnchors({0, 0}, {1, 1});
        root->Transform().SetSizeDelta({0, 0});
        root->AddComponent<Engine::Image>()->SetColor(Engine::Color::Black().WithAlpha(0.55f));
        return root->AddComponent<T>();
    }
    // The panel's tree under its root: taps on the backdrop heard as outside, a card with the
    // title, the close and information buttons, the wheel and the confetti. Returns the card,
    // under which each panel adds its own buttons.
    static Engine::GameObject* BuildWheel(SpinningWheelPanel& panel, const char* titleKey, unsigned accent,
                                          unsigned accentEdge);

    void Awake() override;
    void Update() override;
    void OnTapOutside() override { WhenClose(); }
    void OnClose() override;

    // The address of the information page under its key, or under the fallback key.
    virtual std::string InfoUrlKey(const std::string& language) const = 0;
    virtual std::string FallbackInfoUrlKey() const = 0;
    // Calls of this panel that a close must cancel, besides the idle speed change.
    virtual void CancelPendingCalls() {}

    void ShowSectors(std::vector<WheelSectorInfo> infos);
    // Every state change starts here: the idle speed change stops.
    void EnterState(WheelState next);
    // A new idle speed now and every few seconds while idle.
    void StartIdleDrift();
    // About ten turns, ending inside the won sector, then `onComplete`.
    void TurnToLuckIndex(const Engine::Action& onComplete);
    void Celebrate();
    // The HUD's counter of the item, if on screen, keeps showing the amount before the prize
    // until the items-received panel brings it.
    static void HoldBackCounter(const std::string& itemId, std::int32_t prize);

private:
    void ChangeIdleSpeed() { dial.PickIdleSpeed(); }
    Engine::Action IdleSpeedCall() {
        return Engine::Action::Bind(this, &SpinningWheelPanel::ChangeIdleSpeed);
    }

    Engine::Tween spinTween_;
};

}  // namespace Game
