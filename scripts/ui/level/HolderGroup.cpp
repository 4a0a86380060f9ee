/*
 * Finds the items once at Awake, listens to their signals while the group is enabled, and plans
 * the whole layout anew on each signal. It only records the wanted parent and place on an item;
 * the item carries them out in a later phase.
 */
#include "scripts/ui/level/HolderGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "scripts/ui/level/HolderItem.h"

namespace Game {

void HolderGroup::Awake() {
    for (auto* item : Object().GetComponentsInChildren<HolderItem>(true))
        holderItems_.emplace_back(item);
}

void HolderGroup::OnEnable() {
    for (auto& item : holderItems_)
        if (item)
            item->OnUpdateEnable.Add(Engine::Action::Bind(this, &HolderGroup::OnUpdate));
}

void HolderGroup::OnDisable() {
    for (auto& item : holderItems_)
        if (item)
            item->OnUpdateEnable.Remove(Engine::Action::Bind(this, &HolderGroup::OnUpdate));
}

void HolderGroup::OnUpdate() {
    // Dead references go first, because the sort and the loops below use the entries unchecked.
    std::erase_if(holderItems_, [](const Engine::Weak<HolderItem>& item) { return !item; });
    std::stable_sort(holderItems_.begin(), holderItems_.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });

    std::int32_t activeCount = 0;
    for (auto& item : holderItems_) {
        if (!item->IsEnable())
            continue;
        item->SetTargetParent(rightHolder.Get());
        if (item->IsActive())
            ++activeCount;
    }
    // Six active items with a limit of 4 give 2, so the first two entries of the sorted list go
    // left if enabled and movable. A negative result skips the loop.
    const std::int32_t overflow = activeCount - maxItemsInHolder;
    for (std::int32_t i = 0; i < overflow && i < static_cast<std::int32_t>(holderItems_.size()); ++i) {
        auto& item = holderItems_[static_cast<std::size_t>(i)];
        if (item->IsEnable() && item->CanChangeParent())
            item->SetTargetParent(leftHolder.Get());
    }

    // An order of 5 among three children is clamped to 2.
    for (auto& item : holderItems_) {
        if (item->IsEnable())
            item->SetTargetSiblingIndex(std::clamp(item->Order(), 0, std::max(item->ChildCount() - 1, 0)));
    }
}

}  // namespace Game
