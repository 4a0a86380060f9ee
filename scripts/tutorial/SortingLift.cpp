#include "scripts/tutorial/SortingLift.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace Game {

void SortingLift::Lift(Engine::GameObject& target) {
    auto* lift = target.GetOrAddComponent<SortingLift>();
    Saved saved;
    auto* canvas = target.GetComponent<Engine::Canvas>();
    if (canvas) {
        saved = {true, canvas->OverrideSorting(), canvas->SortingLayerName(), canvas->SortingOrder()};
    } else {
        canvas = target.AddComponent<Engine::Canvas>();
    }
    lift->saved_.push_back(saved);
    // The engine hit-tests every canvas in draw order, so the lifted object takes taps as it is.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(LiftedLayer);
    canvas->SetSortingOrder(LiftedOrder);
}

void SortingLift::Lower(Engine::GameObject& target) {
    auto* lift = target.GetComponent<SortingLift>();
    if (!lift || lift->saved_.empty())
        return;
    const Saved saved = lift->saved_.back();
    lift->saved_.pop_back();
    if (lift->saved_.empty())
        Engine::Scene::Destroy(lift);
    auto* canvas = target.GetComponent<Engine::Canvas>();
    if (!canvas)
        return;
    if (!saved.hadCanvas) {
        Engine::Scene::Destroy(canvas);
        return;
    }
    canvas->SetOverrideSorting(saved.overrideSorting);
    canvas->SetSortingLayerName(saved.layer);
    canvas->SetSortingOrder(saved.order);
}

}  // namespace Game
