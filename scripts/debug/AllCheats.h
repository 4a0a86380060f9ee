#pragma once
// The cheat groups of the admin console. None is defined yet.

namespace Game {

class AllCheats {
public:
    AllCheats() = delete;

    static void AddCheats() {}
};

}  // namespace Game
