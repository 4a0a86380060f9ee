#pragma once
// One movable item of a holder group: its rank, whether the group may move it to the left
// holder, and the move the group asked for, carried out after the frame's updates.

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "libs/core/Signal.h"

namespace Engine {
class GameObject;
}

namespace Game {

class HolderItem : public Engine::Component {
public:
    std::int32_t order = 0;
    bool isEnable = true;
    bool canChangeParent = false;
    // Fired whenever the item's object becomes active or inactive.
    VardixGames::Core::Signal<> OnUpdateEnable;

    void SetTargetParent(Engine::GameObject* parent);
    void SetTargetSiblingIndex(std::int32_t index);

    std::int32_t Order() const { return order; }
    bool IsEnable() const { return isEnable; }
    bool CanChangeParent() const { return canChangeParent; }
    bool IsActive() const;
    // Children of the item's current parent.
    std::int32_t ChildCount() const;

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void OnEnable() override { OnUpdateEnable.Fire(); }
    void OnDisable() override { OnUpdateEnable.Fire(); }
    void OnDestroy() override;

private:
    void ScheduleApply();
    void ApplyPending();

    bool needSetParent_ = false;
    Engine::Weak<Engine::GameObject> targetParent_;
    bool needSetSiblingIndex_ = false;
    std::int32_t targetSiblingIndex_ = 0;
};

}  // namespace Game
