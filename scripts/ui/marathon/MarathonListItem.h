#pragma once
// One row of a marathon score table: place or badge, avatar, nickname, score, crown and the
// place's prize chest. The list's own player row hides itself, since the pinned row stands in for it.
// A crown flown to the row lands on its crown, which turns in on arrival.

#include <cstdint>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "libs/ui/flying/IFlyTarget.h"
#include "libs/ui/lists/IIndexedListItem.h"
#include "scripts/feature/marathon/bots/PlayerResultData.h"
#include "scripts/ui/marathon/MarathonRowParts.h"

namespace Game {

class MarathonListItem : public Engine::Component,
                         public VardixGames::UI::IIndexedListItem<PlayerResultData>,
                         public VardixGames::UI::IFlyTarget {
public:
    static constexpr float CrownSeconds = 0.5f;

    MarathonRowParts parts;
    PlayerResultData data;
    std::shared_ptr<const MarathonUIStyle> style;
    bool hideIfPlayer = true;

    // A row under `parent`, anchored at its top edge.
    static MarathonListItem* Build(Engine::GameObject* parent, std::shared_ptr<const MarathonUIStyle> style);

    void SetData(const PlayerResultData& row) override;
    void SetData(int index, const PlayerResultData& row) override;
    void Clear() override;
    // Pops the crown in after index x 0.5 s, unless it shows already.
    void AnimateCrown(int index);
    void HideCrown();

    Engine::Vector3 GetFlyPosition(std::string_view itemName) override;
    float GetFlyScale(std::string_view itemName) override;
    void FlyStart(std::string_view itemName, int count) override;
    void FlyEnd(std::string_view itemName, int count) override;

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Tween crownTween_;

    void WhenGiftTap();
};

}  // namespace Game
