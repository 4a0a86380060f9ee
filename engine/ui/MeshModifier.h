#pragma once
// A component that rewrites the mesh of the graphic on its object (shadows, gradients). The
// graphic calls every enabled modifier of its object, in component order, when it rebuilds.

#include "engine/scene/Component.h"
#include "engine/ui/VertexStream.h"

namespace Engine {

class Graphic;

class MeshModifier : public Component {
public:
    virtual void ModifyMesh(VertexStream& stream) = 0;

    // The graphic on the same object, if any.
    Graphic* TargetGraphic() const;
    // Marks the graphic's mesh for a rebuild; setters of modifiers call it.
    void SetGraphicDirty() const;

protected:
    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
};

}  // namespace Engine
