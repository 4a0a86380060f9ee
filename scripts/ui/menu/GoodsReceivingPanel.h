#pragma once
// Presents goods the player has just been credited with, one item at a time: each pops up in the
// middle and, when the HUD on screen has a counter for it, flies into that counter, which counts
// up. Closes itself after the last item.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/base/Delegate.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/ui/menu/HudCounterBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Game {

class GoodsReceivingPanel : public Tav::PanelBehaviour {
public:
    using Items = Engine::OrderedMap<std::string, std::int32_t>;

    static constexpr const char* RemoveAdsId = "removeAds";

    Engine::Weak<Engine::CanvasGroup> itemGroup;
    Engine::Weak<Engine::RectTransform> itemRt;
    Engine::Weak<Engine::Text> countLabel;
    Engine::Weak<Engine::Image> coinsIcon;
    Engine::Weak<Engine::Image> wildCardIcon;
    Engine::Weak<Engine::Image> hammerIcon;
    Engine::Weak<Engine::Image> finderIcon;
    Engine::Weak<Engine::Image> randomizerIcon;
    Engine::Weak<Engine::Image> adsIcon;
    Engine::Weak<HudCounterBehaviour> counter;
    Engine::Tween showTween;
    Engine::Tween flyTween;
    Items items;
    std::pair<std::string, std::int32_t> item;
    bool removeCountBefore = true;

    // `onClosed` runs on the tick after the close. Callers other than the wheels keep the counter
    // showing the amount before the goods while each item is presented.
    static void Show(const Items& items, const Engine::Action& onClosed = {}, bool removeCountBefore = true);

    // Registers the panel's builder and lets the piggy bank present what it credits.
    static void Install();
    // The panel's tree under `parent`: a dimmed backdrop and the item in the middle ("Item", with
    // "Goods", its icons and "Count").
    static Engine::GameObject* Build(Engine::GameObject* parent);

    // Arguments: the items (Items), removeCountBefore (bool).
    void OnShow(const Tav::ShowData& data) override;
    void ShowNextItem();
    void Refresh();
    void ShowItem(const Engine::Action& next);
    void MoveItem();
    void PlayItemFlyAnimation(Engine::Vector3 target, const Engine::Action& callback = {},
                              float duration = 1.5f);

protected:
    void Awake() override;

private:
    Engine::Image* IconOf(const std::string& itemId) const;
    void AfterFlight(std::int32_t startAmount);

    // Where the flying part stands in the layout, so each item starts from there.
    Engine::Vector2 itemHome_;
};

}  // namespace Game
