#pragma once
// Fades and gates a subtree: its alpha multiplies down into every graphic below, and it can make
// the subtree non-interactable or transparent to the pointer.

#include "engine/scene/Component.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    // Stops the walk up: groups above this one do not apply.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Whether the groups above and on an object let its selectables be used.
    static bool AllowsInteraction(const GameObject& object);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
