#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SortingLayers.h"

namespace Engine {
namespace {

Vector2& Screen() {
    static Vector2 screen{720, 1280};
    return screen;
}

}  // namespace

int Canvas::SortingLayerIndex() const {
    return SortingLayers::IndexOf(sortingLayerName_);
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* o = Object().Parent(); o; o = o->Parent()) {
        Canvas* above = o->GetComponent<Canvas>();
        if (above && above->Enabled())
            return false;
    }
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* o = Object().Parent(); o; o = o->Parent()) {
        Canvas* above = o->GetComponent<Canvas>();
        if (above && above->Enabled())
            root = above;
    }
    return root;
}

float Canvas::ScaleFactor() {
    Canvas* root = RootCanvas();
    CanvasScaler* scaler = root->Object().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Screen()) : 1.0f;
}

void Canvas::FitRootsToScreen(Vector2 screen) {
    Screen() = screen;
    for (Canvas* canvas : Scene::FindObjectsOfType<Canvas>()) {
        if (canvas->Enabled() && canvas->IsRootCanvas())
            canvas->FitToScreen(screen);
    }
}

Vector2 Canvas::ScreenSize() {
    return Screen();
}

void Canvas::OnEnable() {
    if (IsRootCanvas())
        FitToScreen(Screen());
}

void Canvas::FitToScreen(Vector2 screen) {
    float scale = ScaleFactor();
    RectTransform& rect = Transform();
    Vector2 size = screen / scale;
    if (rect.AnchorMin() != Vector2(0.5f, 0.5f) || rect.AnchorMax() != Vector2(0.5f, 0.5f))
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (rect.Pivot() != Vector2(0.5f, 0.5f))
        rect.SetPivot({0.5f, 0.5f});
    if (rect.SizeDelta() != size)
        rect.SetSizeDelta(size);
    if (rect.LocalScale() != Vector3(scale, scale, 1))
        rect.SetLocalScale({scale, scale, 1});
    rect.SetLocalRotationZ(0);
    rect.SetPosition({screen.x / 2, screen.y / 2, 0});
}

}  // namespace Engine
