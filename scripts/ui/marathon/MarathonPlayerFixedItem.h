#pragma once
// The player's row pinned over the marathon table: it stands at the player's place in the list and
// sticks to the top or bottom edge when that place is out of view. After a win it moves to the new
// place, counting the place and the score on the way and swelling at half time. Rating flown to
// the row lands on its rating icon, which punches on arrival.

#include <cstdint>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Weak.h"
#include "libs/ui/flying/IFlyTarget.h"
#include "scripts/feature/marathon/bots/PlayerResultData.h"
#include "scripts/ui/marathon/MarathonRowParts.h"

namespace Game {

class MarathonPlayerFixedItem : public Engine::Component, public VardixGames::UI::IFlyTarget {
public:
    static constexpr float MoveSeconds = 1;
    static constexpr float PunchStrength = 0.2f;
    static constexpr float PunchSeconds = 0.2f;

    MarathonRowParts parts;
    Engine::Weak<Engine::RectTransform> stickArea;
    Engine::Weak<Engine::RectTransform> scrollContainer;
    Engine::Weak<Engine::Image> ratingIcon;
    std::shared_ptr<const MarathonUIStyle> style;
    PlayerResultData data;
    Engine::Vector2 oldStickedPosition;
    Engine::Vector2 stickedPosition;
    float stickLerpK = 1;

    static MarathonPlayerFixedItem* Build(Engine::GameObject* content,
                                          std::shared_ptr<const MarathonUIStyle> style);

    // The top of the row of `place` in list coordinates.
    static float PlaceTop(std::int32_t place) { return 200.0f - 200.0f * static_cast<float>(place); }
    // `y` kept inside the visible part of the list: at most its top edge, at least its bottom
    // edge less the row's height.
    static float Pinned(float y, float scrollOffset, float areaHeight, float rowHeight);
    // The place and score shown `r` (0..1) of the way from one row to another, rounded half to even.
    static PlayerResultData Between(const PlayerResultData& from, const PlayerResultData& to, float r);
    // The row's scale at `r`: 1 at both ends, 1.2 at half time.
    static float Swell(float r);

    void SetData(const PlayerResultData& row);
    void UpdateView();
    void UpdateName();
    void UpdateAvatar();
    void AnimateTo(const PlayerResultData& row, const Engine::Action& completeHandler);

    Engine::Vector3 GetFlyPosition(std::string_view itemName) override;
    float GetFlyScale(std::string_view itemName) override;
    void FlyStart(std::string_view itemName, int count) override;
    void FlyEnd(std::string_view itemName, int count) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Tween moveTween_;
    Engine::Tween punchTween_;
    float moveValue_ = 0;

    void WhenGiftTap();
};

}  // namespace Game
