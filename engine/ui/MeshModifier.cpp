#include "engine/ui/MeshModifier.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Graphic* MeshModifier::TargetGraphic() const {
    return Object().GetComponent<Graphic>();
}

void MeshModifier::SetGraphicDirty() const {
    if (Graphic* graphic = TargetGraphic())
        graphic->SetVerticesDirty();
}

}  // namespace Engine
