#pragma once
// The surface UI graphics draw on. A root canvas covers the screen (scaled by its CanvasScaler);
// a nested canvas draws with its parent unless it overrides sorting, in which case it sorts on
// its own sorting layer and order among all canvases.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"

namespace Engine {

class Canvas : public Component {
public:
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingLayerIndex() const;
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Sorts by itself: a root canvas or one that overrides sorting.
    bool SortsOnItsOwn() const { return overrideSorting_ || IsRootCanvas(); }
    float ScaleFactor();

    // Places every root canvas over a screen of this size; the UI does it each frame before layout.
    static void FitRootsToScreen(Vector2 screen);
    static Vector2 ScreenSize();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

protected:
    void OnEnable() override;

private:
    void FitToScreen(Vector2 screen);

    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace Engine
