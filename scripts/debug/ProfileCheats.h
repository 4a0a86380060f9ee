#pragma once
// Cheats on the player's identity and level, the economy's life recovery, the reminders, the
// level progress record, the whole profile's wipe and the rate-us panel.

#include <string>
#include <string_view>

namespace Game {

class ProfileCheats {
public:
    ProfileCheats() = delete;

    static constexpr const char* Category = "Profile";

    static void Init();
    static void AddCheats();

    static std::string Country();
    static bool SetCountry(std::string_view text);
    static std::string PlayerId();
    static std::string Level();
    // Refused below 1: no level has a lower number.
    static bool SetLevel(std::string_view text);
    static std::string LifeRecoverySeconds();
    // The loaded configuration only; nothing is saved.
    static bool SetLifeRecoverySeconds(std::string_view text);
    static void TestTimeNotify();
    static void TestTenSecondsNotify();
    static void CleanAllData();
    static void ShowRateUs();
};

}  // namespace Game
