#include "engine/ui/LayoutElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout_ == value)
        return;
    ignoreLayout_ = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
    if (priority_ == value)
        return;
    priority_ = value;
    SetDirty();
}

void LayoutElement::Change(float& field, float value) {
    if (field == value)
        return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    if (Object().ActiveInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

}  // namespace Engine
