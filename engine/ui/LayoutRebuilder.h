#pragma once
// Runs layout: a rebuild of a layout root asks every element for its sizes bottom-up and lets
// every controller set sizes top-down, horizontally first, then vertically. Marks collect during
// the frame and are rebuilt once, in the layout phase.

#include "engine/scene/RectTransform.h"

namespace Engine {

class GameObject;

class LayoutRebuilder {
public:
    // Marks the outermost layout group above the rectangle (or the rectangle's own controller).
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Rebuilds every marked root, parents first.
    static void RebuildDirty();
    static bool HasPending();
    // True while a rebuild runs: size changes it makes are its own, not new layout requests.
    static bool IsRebuilding();
    static void Reset();
    // Whether the object has an active controller that places its children.
    static bool IsLayoutGroup(const GameObject* object);
};

}  // namespace Engine
