/*
 * Polls the panel's behaviour, testing that it exists before reading isOpened, since the panel may
 * have none yet.
 */
#include "scripts/tutorial/actions/PanelOpenedAction.h"

#include "libs/tav/Panel.h"
#include "libs/tav/PanelBehaviour.h"

namespace Game {

PanelOpenedAction::PanelOpenedAction(Tav::Panel& panel) {
    WaitPredicate([&panel] { return panel.behaviour && panel.behaviour->isOpened; });
}

}  // namespace Game
