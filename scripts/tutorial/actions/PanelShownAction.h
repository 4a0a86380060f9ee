#pragma once
// A step that waits until a panel's object exists.

#include "scripts/tutorial/TutorialAction.h"

namespace Tav {
class Panel;
}

namespace Game {

class PanelShownAction : public TutorialAction {
public:
    explicit PanelShownAction(Tav::Panel& panel);
};

}  // namespace Game
