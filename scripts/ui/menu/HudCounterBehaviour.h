#pragma once
// One number of the HUD (lives, coins): screens find it by its item id to fly rewards into its
// icon and count it up, lifted above the panels while they do.

#include <cstdint>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class HudCounterBehaviour : public Engine::Component {
public:
    // The sorting a lifted counter draws with, above every panel.
    static constexpr const char* TopSortingLayer = "Front";
    static constexpr int TopSortingOrder = 99;

    std::string itemId;
    Engine::Weak<Engine::Button> button;
    Engine::Weak<Engine::Image> icon;
    Engine::Weak<Engine::Text> text;
    Engine::Weak<Engine::Canvas> canvas;
    Engine::Action onButton;

    void Set(const Engine::Action& onButtonAction) { onButton = onButtonAction; }
    void UpdateAmount(std::int32_t amount);
    void ShowOnTop();
    void HideFromTop();
    // Ten steps over 0.45 s up to the total, then, a second later, lowered again and the callback.
    void PlayAddAnimation(std::int32_t startAmount, std::int32_t addAmount,
                          const Engine::Action& callback = {});

    // The counter's tree under `parent`: a pill with the item's icon and its amount.
    static HudCounterBehaviour* Build(Engine::GameObject* parent, const std::string& itemId);

protected:
    void Awake() override;

private:
    void OnTap();
};

}  // namespace Game
