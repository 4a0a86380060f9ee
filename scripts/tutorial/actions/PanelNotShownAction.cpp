/*
 * Polls the panel's isShow flag; the panel is captured by reference and must outlive the wait.
 */
#include "scripts/tutorial/actions/PanelNotShownAction.h"

#include "libs/tav/Panel.h"

namespace Game {

PanelNotShownAction::PanelNotShownAction(Tav::Panel& panel) {
    WaitPredicate([&panel] { return !panel.isShow; });
}

}  // namespace Game
