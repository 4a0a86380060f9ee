#pragma once
// The wheels on the menu shell: both panels and the items-received panel built for real, a HUD
// with the coins counter, a known wheel configuration, and the balance changes noted.

#include <cstdint>
#include <string>
#include <vector>

#include "scripts/feature/wheel/WheelState.h"
#include "scripts/scheme/WheelSlotData.h"
#include "tests/scripts/ui/menu/MenuScene.h"

namespace Game::Testing {

class WheelSceneTest : public MenuSceneTest {
protected:
    WheelSceneTest();

    // A sector that gives `give`, with amounts and weights by level.
    static Scheme::WheelSlotData Sector(const char* give, std::vector<std::int32_t> count,
                                        std::vector<std::int32_t> weight, std::uint32_t color = 0x4A7BD0);
    static void SetSlots(std::vector<Scheme::WheelSlotData> slots);
    static void SetExtra(std::vector<Scheme::WheelSlotData> extra);
    static void SetLevel(std::int32_t level);
    static std::int32_t Count(const char* item);

    // The path of an object of a shown panel's window.
    static std::string InWheel(const std::string& path) {
        return "Panels/FrontCanvas/WheelPanel/Window/" + path;
    }
    static std::string InGoldWheel(const std::string& path) {
        return "Panels/FrontCanvas/GoldWheelPanel/Window/" + path;
    }
    // On the dimmed backdrop, left of the window.
    void TapOutside() { driver.TapAt({8, 480}); }
    std::string CoinsCounter() { return driver.TextOf("TestScreen/Hud/Counter_coins/Amount"); }
    // The state of the shown panel's spin.
    static WheelState DailyState();
    static WheelState GoldState();

    // "coins +100 free/spin_wheel": every balance change since the fixture started.
    std::vector<std::string> changes;
};

}  // namespace Game::Testing
