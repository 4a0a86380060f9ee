#pragma once
// Rebuilds a slots group from its model: one counter slot per counter model.

#include <memory>

#include "scripts/ui/mvp/ElementPresenter.h"
#include "scripts/ui/mvp/ElementSlotsGroupModel.h"
#include "scripts/ui/mvp/ElementSlotsGroupView.h"

namespace Game::UI::MVP {

class ElementSlotsGroupPresenter : public ElementPresenter<ElementSlotsGroupModel, ElementSlotsGroupView> {
public:
    void UpdatePresenter(const std::shared_ptr<ElementSlotsGroupModel>& model) override;
};

}  // namespace Game::UI::MVP
