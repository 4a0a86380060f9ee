#pragma once
// Cheats on the running level: win it with one, two or three stars, meet its extra goal, lose it,
// or reset the tries of the current level. Without a running level they do nothing.

#include <cstdint>

namespace Game {

class LevelCheats {
public:
    LevelCheats() = delete;

    static constexpr const char* Category = "Level";

    static void Init();
    static void AddCheats();

    // Adds the star's threshold to the score and completes the level.
    static void Win(std::int32_t stars);
    static void CompleteGoal();
    static void Lose();
    static void ResetTries();
};

}  // namespace Game
