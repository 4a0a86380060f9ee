#pragma once
// One sector of a wheel: a wedge in the sector's colour with its prize (the item's icon and
// amount) or the gold wheel's mark, turned to its place, with a burst when its level rises.

#include <cstdint>
#include <memory>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/ui/lists/IListItem.h"
#include "scripts/feature/wheel/WheelSectorInfo.h"

namespace Engine {
class GameObject;
}

namespace Game {

class EffectController;

class WheelSector : public Engine::Component, public VardixGames::UI::IListItem<WheelSectorInfo> {
public:
    WheelSectorInfo info;
    Engine::Weak<Engine::Image> bg;
    Engine::Weak<Engine::GameObject> item;
    Engine::Weak<Engine::GameObject> extra;
    Engine::Weak<Engine::Image> icon;
    Engine::Weak<Engine::Text> count;
    Engine::Weak<Engine::GameObject> effectsLayer;
    Engine::Weak<EffectController> levelUpEffect;

    // The hidden template of a sector of a wheel of `radius`, centred on the wheel. Its effects
    // play in a layer of the wheel's own, so they outlast a refresh of the sector views.
    static WheelSector* Build(Engine::GameObject* parent, float radius);

    void SetData(const WheelSectorInfo& data) override;
    // Turns the sector to its place among `sectorCount` and narrows the wedge to its share.
    void UpdateView(std::int32_t sectorCount);
    // The level today's series gives the sector, shown.
    void UpdateSector();
    void LevelUp();
    void PlayEffect();
    void Clear() override {}

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<WheelSector>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Game
