#pragma once
// Every tutorial kind of the game, one new instance each, in kind order: the order of their class
// names, which decides between equal priorities.

#include <memory>
#include <vector>

#include "scripts/tutorial/Tutorial.h"

namespace Game {

class TutorialKinds {
public:
    TutorialKinds() = delete;

    static std::vector<std::unique_ptr<Tutorial>> Make();
};

}  // namespace Game
