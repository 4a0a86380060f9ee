#pragma once
// The cheat groups of the admin console: the first opening registers each group's factory, in the
// order the console shows them.

namespace Game {

class AllCheats {
public:
    AllCheats() = delete;

    static void AddCheats();
};

}  // namespace Game
