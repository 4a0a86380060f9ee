#pragma once
// One offer's rules: whether it wants to be shown, and the panel it shows in. The offers are not
// built yet: each answers no unless a test sets `needShow`, and shows the registry's stand-in.

#include "libs/tav/Panel.h"

namespace Game {

class OfferBehaviour {
public:
    explicit OfferBehaviour(Tav::Panel& panel) : panel_(&panel) {}

    bool needShow = false;

    bool NeedShow() const { return needShow; }
    void TryShow() { panel_->Show(); }
    Tav::Panel& GetPanel() const { return *panel_; }

private:
    Tav::Panel* panel_;
};

}  // namespace Game
