#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MeshModifier.h"

namespace Engine {

void Graphic::SetColor(Color color) {
    if (color_ == color)
        return;
    color_ = color;
    SetVerticesDirty();
}

void Graphic::SetLayoutDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

const VertexStream& Graphic::Mesh() {
    Engine::Rect rect = Transform().Rect();
    if (verticesDirty_ || rect != builtRect_) {
        builtRect_ = rect;
        verticesDirty_ = false;
        ++rebuildCount_;
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        for (MeshModifier* modifier : Object().GetComponents<MeshModifier>()) {
            if (modifier->IsActiveAndEnabled())
                modifier->ModifyMesh(mesh_);
        }
    }
    return mesh_;
}

MeshPage Graphic::Page(int) const {
    return {};
}

Canvas* Graphic::GetCanvas() const {
    for (GameObject* o = &Object(); o; o = o->Parent()) {
        Canvas* canvas = o->GetComponent<Canvas>();
        if (canvas && canvas->Enabled())
            return canvas;
    }
    return nullptr;
}

void Graphic::OnPopulateMesh(VertexStream& stream) {
    Engine::Rect r = Transform().Rect();
    stream.AddRect(r.XMin(), r.YMin(), r.XMax(), r.YMax(), 0, 0, 1, 1, color_.ToColor32());
}

void Graphic::OnEnable() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    SetLayoutDirty();
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    if (!LayoutRebuilder::IsRebuilding())
        SetLayoutDirty();
}

}  // namespace Engine
