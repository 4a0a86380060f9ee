#pragma once
// The game booted for a new player, who is dealt into level 1 at once, with the exit reasons the
// level popups report and the sounds they play counted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestFolder.h"
#include "tests/support/game/GameFixture.h"

namespace Game::Testing {

class LevelPopupsScene : public ::testing::Test {
protected:
    LevelPopupsScene();

    // Boots again on the same store, keeping the recorder.
    void Reboot();
    // The object under a panel's window ("RestartPanel", "QuitButton" ...), active or not.
    Engine::GameObject* InPanel(const std::string& panel, const std::string& path);
    bool TapIn(const std::string& panel, const std::string& path);
    // Frames until the level's deal is over and play has begun.
    bool WaitForPlay();
    static void SetLives(int lives);
    static void SetCoins(int coins);

    TestSupport::TestFolder folder;
    TestSupport::GameFixture game;
    TestSupport::FrameDriver& driver() { return game.Driver(); }
    std::vector<std::string> exitReasons;

private:
    void Record();
};

}  // namespace Game::Testing
