#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace Engine {
namespace {

struct Batch {
    int layer;
    int order;
    std::vector<DrawnGraphic> items;
};

struct State {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
    std::optional<RoundedRect> clipShape;
    float scale = 1;
};

Rect WorldBounds(const RectTransform& transform) {
    auto corners = transform.WorldCorners();
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin());
    float y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax());
    float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <typename T>
T* ActiveComponent(const GameObject& object) {
    for (T* c : object.GetComponents<T>())
        if (c->IsActiveAndEnabled())
            return c;
    return nullptr;
}

void Walk(GameObject& object, State state, Batch* current, std::vector<std::unique_ptr<Batch>>& batches) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed())
        return;
    // A switched-off canvas hides everything on it.
    if (Canvas* own = object.GetComponent<Canvas>(); own && !own->Enabled())
        return;
    if (Canvas* canvas = ActiveComponent<Canvas>(object); canvas && (!current || canvas->OverrideSorting())) {
        batches.push_back(
            std::make_unique<Batch>(Batch{canvas->SortingLayerIndex(), canvas->SortingOrder(), {}}));
        current = batches.back().get();
        state.scale = canvas->ScaleFactor();
    }
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled())
            continue;
        if (group->IgnoreParentGroups()) {
            state.alpha = group->Alpha();
            state.blocksRaycasts = group->BlocksRaycasts();
        } else {
            state.alpha *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    Mask* mask = ActiveComponent<Mask>(object);
    if (current) {
        if (Graphic* graphic = ActiveComponent<Graphic>(object)) {
            bool visible = !(mask && !mask->ShowMaskGraphic());
            current->items.push_back({graphic, state.alpha, state.blocksRaycasts, visible, state.clip,
                                      state.clipShape, state.scale});
        }
    }
    if (mask) {
        Rect bounds = WorldBounds(object.Transform());
        state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
        if (auto shape = mask->WorldShape(bounds))
            state.clipShape = shape;
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        Walk(*object.Child(i), state, current, batches);
}

}  // namespace

std::vector<DrawnGraphic> DrawOrder::Collect() {
    std::vector<std::unique_ptr<Batch>> batches;
    for (GameObject* root : Scene::Roots())
        Walk(*root, State{}, nullptr, batches);
    std::stable_sort(batches.begin(), batches.end(), [](const auto& a, const auto& b) {
        return a->layer != b->layer ? a->layer < b->layer : a->order < b->order;
    });
    std::vector<DrawnGraphic> order;
    for (const auto& batch : batches)
        order.insert(order.end(), batch->items.begin(), batch->items.end());
    return order;
}

}  // namespace Engine
