/*
 * Records the moves asked of an item and performs them together in a later phase, so the tree does
 * not change while the group is still planning. A newer request overwrites an older one: the group
 * asks for the right holder first, then perhaps the left, and just the last is carried out.
 */
#include "scripts/ui/level/HolderItem.h"

#include "engine/app/Host.h"
#include "engine/scene/GameObject.h"

namespace Game {

namespace {

// After every component's update of the frame, before layout.
constexpr Engine::FramePhase ApplyPhase = Engine::FramePhase::ComponentUpdate;

}  // namespace

bool HolderItem::IsActive() const {
    return Object().ActiveSelf();
}

std::int32_t HolderItem::ChildCount() const {
    const Engine::GameObject* parent = Object().Parent();
    return parent ? parent->ChildCount() : 0;
}

void HolderItem::SetTargetParent(Engine::GameObject* parent) {
    targetParent_ = parent;
    needSetParent_ = true;
    ScheduleApply();
}

void HolderItem::SetTargetSiblingIndex(std::int32_t index) {
    targetSiblingIndex_ = index;
    needSetSiblingIndex_ = true;
    ScheduleApply();
}

void HolderItem::ScheduleApply() {
    Engine::Host::AddPhaseHandler(ApplyPhase, Engine::Action::Bind(this, &HolderItem::ApplyPending));
}

// Leaves the phase first, so that it does not run again every frame. The parent is set before the
// sibling index, because the index counts among the new parent's children. A null or destroyed
// target leaves the item where it is.
void HolderItem::ApplyPending() {
    Engine::Host::RemovePhaseHandler(ApplyPhase, Engine::Action::Bind(this, &HolderItem::ApplyPending));
    if (needSetParent_) {
        needSetParent_ = false;
        if (targetParent_ && Object().Parent() != targetParent_.Get())
            Object().SetParent(targetParent_.Get(), false);
    }
    if (needSetSiblingIndex_) {
        needSetSiblingIndex_ = false;
        Object().SetSiblingIndex(targetSiblingIndex_);
    }
}

// Drops a call still pending, which would otherwise reach a destroyed item.
void HolderItem::OnDestroy() {
    Engine::Host::RemovePhaseHandler(ApplyPhase, Engine::Action::Bind(this, &HolderItem::ApplyPending));
}

// Copies the settings alone: the copy starts with no listeners and no pending move.
std::unique_ptr<Engine::Component> HolderItem::Clone() const {
    auto copy = std::make_unique<HolderItem>();
    copy->order = order;
    copy->isEnable = isEnable;
    copy->canChangeParent = canChangeParent;
    return copy;
}

}  // namespace Game
