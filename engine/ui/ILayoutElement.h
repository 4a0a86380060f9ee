#pragma once
// What a component tells layout about the size it wants: minimum, preferred and flexible sizes
// per axis (a negative value means "no opinion"), and a priority among the object's elements.

namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() { return 0; }
    virtual float PreferredWidth() { return 0; }
    virtual float FlexibleWidth() { return -1; }
    virtual float MinHeight() { return 0; }
    virtual float PreferredHeight() { return 0; }
    virtual float FlexibleHeight() { return -1; }
    virtual int LayoutPriority() { return 0; }
};

}  // namespace Engine
