#pragma once
// The piggy bank's button in the main menu, which counts up the coins the last level added. Not
// built yet: no button exists, so `instance` stays empty and the menu plays no coins animation.

#include <memory>

#include "engine/scene/Component.h"
#include "libs/core/TimedOperation.h"

namespace Game {

class PiggyMenuButton : public Engine::Component {
public:
    // The one live button, or none.
    static inline PiggyMenuButton* instance = nullptr;

    bool NeedAddAnimation() const { return false; }
    // `previous`: the coins before the last level.
    void UpdateView(bool /*previous*/) {}
    void PlayAddAnimation(const std::shared_ptr<VardixGames::Core::TimedOperation>& operation) {
        operation->Complete();
    }
};

}  // namespace Game
