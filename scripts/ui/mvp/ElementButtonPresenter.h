#pragma once
// Writes a button model into its view: the background once, the text on every update.

#include <memory>

#include "scripts/ui/mvp/ElementButtonModel.h"
#include "scripts/ui/mvp/ElementButtonView.h"
#include "scripts/ui/mvp/ElementPresenter.h"

namespace Game::UI::MVP {

class ElementButtonPresenter : public ElementPresenter<ElementButtonModel, ElementButtonView> {
public:
    ElementButtonPresenter() = default;

    void UpdatePresenter(const std::shared_ptr<ElementButtonModel>& model) override;

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    ElementButtonPresenter(const ElementButtonPresenter& other) = default;
    void OnInit() override;
};

}  // namespace Game::UI::MVP
