#pragma once
// Writes a counter model into its view on every update.

#include <memory>

#include "scripts/ui/mvp/ElementCounterModel.h"
#include "scripts/ui/mvp/ElementCounterView.h"
#include "scripts/ui/mvp/ElementPresenter.h"

namespace Game::UI::MVP {

class ElementCounterPresenter : public ElementPresenter<ElementCounterModel, ElementCounterView> {
public:
    ElementCounterPresenter() = default;

    void UpdatePresenter(const std::shared_ptr<ElementCounterModel>& model) override;

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    ElementCounterPresenter(const ElementCounterPresenter& other) = default;
};

}  // namespace Game::UI::MVP
