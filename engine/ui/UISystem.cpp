#include "engine/ui/UISystem.h"

#include "engine/app/Backend.h"
#include "engine/app/Host.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/SortingLayers.h"

namespace Engine {

void UISystem::Install() {
    EventSystem::Install();
    Host::AddPhaseHandler(FramePhase::Layout, Action(&UISystem::UpdateLayout));
}

void UISystem::UpdateLayout() {
    if (Backend* backend = Host::CurrentBackend())
        Canvas::FitRootsToScreen(backend->ScreenSize());
    for (LayoutGroup* group : Scene::FindObjectsOfType<LayoutGroup>()) {
        if (group->IsActiveAndEnabled())
            group->CheckChildrenChanged();
    }
    LayoutRebuilder::RebuildDirty();
}

void UISystem::Reset() {
    EventSystem::Reset();
    LayoutRebuilder::Reset();
    SortingLayers::Reset();
}

}  // namespace Engine
