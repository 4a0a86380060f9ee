#pragma once
// A component that sets rectangle sizes during a layout rebuild: horizontally first for the whole
// tree, then vertically. Self controllers size their own rectangle, groups their children.

namespace Engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool ControlsItself() const { return false; }
    virtual bool ControlsChildren() const { return false; }
};

}  // namespace Engine
