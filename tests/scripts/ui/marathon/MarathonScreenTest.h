#pragma once
// The marathon's screens on the shell of the main scene: a fresh store, recording sounds, the
// panel canvases with the marathon's panels, the message box and the items-received panel built
// for real, a test screen for widgets, and a weekly marathon from Monday 2024-01-01 whose
// opponents' final scores are 1030, 860, 690, 510 and 340 for a player who joins on Monday.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "scripts/core/Application.h"
#include "scripts/feature/marathon/bots/PlayerResultData.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game::Testing {

class MarathonScreenTest : public ::testing::Test {
protected:
    MarathonScreenTest();
    ~MarathonScreenTest() override;

    static std::size_t Plays(const std::string& clip);
    // The profile's events check, as the main menu runs it.
    static void Check();
    // Joins the week on Monday and lets it end with the player's score.
    void FinishWeek(std::int32_t playerScore);
    static std::int32_t Coins();
    // The active object at `path` below the first active object called `root`, or null.
    Engine::GameObject* Below(std::string_view root, std::string_view path) const;
    // Its text; a test failure when it is not shown.
    std::string TextBelow(std::string_view root, std::string_view path) const;

    bool uiHooked_;
    TestSupport::TestFolder folder;
    TestSupport::FrameDriver driver;
    Application* app = nullptr;
    Engine::GameObject* screen = nullptr;
};

}  // namespace Game::Testing
