#pragma once
// Base of everything the UI draws: a colour, a mesh built in the rectangle's local space (rebuilt
// when marked dirty or when the rectangle changes size, then passed through the object's mesh
// modifiers), and whether the pointer can hit it.

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Color.h"
#include "engine/ui/MeshPage.h"
#include "engine/ui/VertexStream.h"

namespace Engine {

class Canvas;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    // Multiplies the colour at draw time without a rebuild (selectables' pressed look).
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // Invisible graphics still catch the pointer while this is set.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    virtual bool IsRaycastLocationValid(Vector2 /*screen*/) const { return true; }

    void SetVerticesDirty() { verticesDirty_ = true; }
    bool VerticesDirty() const { return verticesDirty_; }
    // Tells layout groups and fitters around it that its preferred size may have changed.
    void SetLayoutDirty();

    // The mesh in local space, rebuilt first if needed; RebuildCount tells tests how often.
    const VertexStream& Mesh();
    int RebuildCount() const { return rebuildCount_; }
    // What the vertices of a page (UIVertex::page) are drawn with.
    virtual MeshPage Page(int index) const;
    Canvas* GetCanvas() const;

protected:
    // Fills the stream in local space; the default is the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexStream& stream);
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

    Graphic() = default;
    Graphic(const Graphic&) = default;

    // Sets a field the mesh is built from and marks the mesh dirty; true when the value changed.
    template <typename T>
    bool Change(T& field, T value) {
        if (field == value)
            return false;
        field = std::move(value);
        SetVerticesDirty();
        return true;
    }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    Engine::Rect builtRect_;
    VertexStream mesh_;
    int rebuildCount_ = 0;
};

}  // namespace Engine
