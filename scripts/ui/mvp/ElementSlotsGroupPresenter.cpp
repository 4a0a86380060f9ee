#include "scripts/ui/mvp/ElementSlotsGroupPresenter.h"

#include "engine/scene/Scene.h"

namespace Game::UI::MVP {

void ElementSlotsGroupPresenter::UpdatePresenter(const std::shared_ptr<ElementSlotsGroupModel>& model) {
    Init(model);
    auto* target = view.Get();
    if (!target)
        return;
    if (auto* slots = target->parent.Get()) {
        for (int i = slots->ChildCount() - 1; i >= 0; --i)
            Engine::Scene::Destroy(slots->Child(i));
        if (auto* slot = target->slotTemplate.Get())
            for (const auto& counter : model->elementCounters)
                Engine::Scene::Instantiate(*slot, slots)->UpdatePresenter(counter);
    }
    if (auto* background = target->backgroundImage.Get(); background && model->backgroundSprite)
        background->SetSprite(model->backgroundSprite);
}

}  // namespace Game::UI::MVP
