/*
 * Polls whether the panel's behaviour is alive, without waiting for its opening to finish.
 */
#include "scripts/tutorial/actions/PanelShownAction.h"

#include "libs/tav/Panel.h"

namespace Game {

PanelShownAction::PanelShownAction(Tav::Panel& panel) {
    WaitPredicate([&panel] { return panel.behaviour.IsAlive(); });
}

}  // namespace Game
