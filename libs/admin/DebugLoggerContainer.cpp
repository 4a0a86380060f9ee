/*
 * Builds the canvas and the self-sizing column that hold the popups. The canvas settles what is
 * drawn on top, while the layout group and the size fitter on `root` work together: the group
 * stacks the items and reports their total height, and the fitter gives the column that height.
 * Callers add items under `root`, not under the canvas object.
 */
#include "libs/admin/DebugLoggerContainer.h"

#include <limits>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace VardixGames::Admin {

namespace {

constexpr float kGap = 4;

}  // namespace

DebugLoggerContainer* DebugLoggerContainer::Create(Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("DebugLoggerContainer", parent);
    auto* container = object->AddComponent<DebugLoggerContainer>();
    // Errors must stay readable over anything, the stand-ins' system windows included.
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingLayerName(std::string(Engine::SortingLayers::Overlay));
    // The container is created under another object, so it is told to use its own layer and order
    // instead of taking them from a canvas above it.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(std::numeric_limits<int>::max());

    container->root = Engine::GameObject::Create("Root", object);
    Engine::RectTransform& rect = container->root->Transform();
    // Anchored along the whole top edge with the pivot at the top, so the column is as wide as the
    // screen and grows downwards as items come in.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    auto* layout = container->root->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(kGap);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    // Items keep the height their text needs; spare height is not shared out among them.
    layout->SetChildForceExpandHeight(false);
    container->root->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    return container;
}

}  // namespace VardixGames::Admin
