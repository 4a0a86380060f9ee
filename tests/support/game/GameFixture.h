#pragma once
// The game as a player starts it, for tests: a fresh run of the program on a given store file,
// the main scene loaded on the frame driver. Booting again on the same file is a restart; loading
// the scene again keeps everything a process keeps (the level editor's play test).

#include <filesystem>
#include <optional>

#include "tests/support/frame/FrameDriver.h"

namespace TestSupport {

class GameFixture {
public:
    explicit GameFixture(std::filesystem::path storeFile);
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    // Every static of the game forgotten, the store reopened, the main scene loaded; the
    // start-up runs from the first frame.
    void Boot();
    // The main scene once more in this process.
    void LoadSceneAgain();

    FrameDriver& Driver() { return *driver_; }
    // Frames until the first StartGame of this process has run; true if it did within maxFrames.
    bool StepUntilStarted(int maxFrames = 2000);
    // Closes what the main menu's entry chain opened over it, one panel at a time; true when the
    // menu is on top then.
    bool CloseMenuPopups();

private:
    static void ForgetEverything();

    std::filesystem::path storeFile_;
    std::optional<FrameDriver> driver_;
};

}  // namespace TestSupport
