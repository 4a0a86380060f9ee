#pragma once
// A step that waits until a panel is no longer shown.

#include "scripts/tutorial/TutorialAction.h"

namespace Tav {
class Panel;
}

namespace Game {

class PanelNotShownAction : public TutorialAction {
public:
    explicit PanelNotShownAction(Tav::Panel& panel);
};

}  // namespace Game
