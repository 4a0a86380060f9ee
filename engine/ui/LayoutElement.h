#pragma once
// Overrides the layout sizes of its object (a negative value keeps the other elements' value),
// or takes the object out of its parent's layout altogether.

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);
    void SetMinWidth(float value) { Change(minWidth_, value); }
    void SetMinHeight(float value) { Change(minHeight_, value); }
    void SetPreferredWidth(float value) { Change(preferredWidth_, value); }
    void SetPreferredHeight(float value) { Change(preferredHeight_, value); }
    void SetFlexibleWidth(float value) { Change(flexibleWidth_, value); }
    void SetFlexibleHeight(float value) { Change(flexibleHeight_, value); }
    void SetLayoutPriority(int value);

    float MinWidth() override { return minWidth_; }
    float PreferredWidth() override { return preferredWidth_; }
    float FlexibleWidth() override { return flexibleWidth_; }
    float MinHeight() override { return minHeight_; }
    float PreferredHeight() override { return preferredHeight_; }
    float FlexibleHeight() override { return flexibleHeight_; }
    int LayoutPriority() override { return priority_; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Change(float& field, float value);
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    int priority_ = 1;
};

}  // namespace Engine
