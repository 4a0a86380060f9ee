#pragma once
// A step that waits until a panel's object exists and its opening has completed.

#include "scripts/tutorial/TutorialAction.h"

namespace Tav {
class Panel;
}

namespace Game {

class PanelOpenedAction : public TutorialAction {
public:
    explicit PanelOpenedAction(Tav::Panel& panel);
};

}  // namespace Game
