#include "scripts/tutorial/TutorialScript.h"

#include "scripts/tutorial/TutorialAction.h"

namespace Game {

std::shared_ptr<TutorialAction> TutorialScript::Next() {
    while (next_ < steps_.size()) {
        // The step is taken before it runs: a step that ends the script leaves nothing to resume.
        Result result = steps_[next_++]();
        if (result.end) {
            next_ = steps_.size();
            return nullptr;
        }
        if (result.action)
            return result.action;
    }
    return nullptr;
}

}  // namespace Game
