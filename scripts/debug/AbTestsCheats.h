#pragma once
// Cheats on the A/B tests: the player's room, the group of each running test, stopping a test
// (the game quits a second later, so the next start runs without it) and the tests record.

#include <string>
#include <string_view>

namespace Game {

class AbTestsCheats {
public:
    AbTestsCheats() = delete;

    static constexpr const char* Category = "AB tests";

    static void Init();
    static void AddCheats();

    static std::string FirebaseRoom();
    static std::string Room();
    static bool SetRoom(std::string_view text);
    // Stored for the test, which then runs in that group.
    static bool SetGroup(const std::string& testId, std::string_view text);
    // The saved test states are written before the game quits.
    static void Stop(const std::string& testId);
};

}  // namespace Game
