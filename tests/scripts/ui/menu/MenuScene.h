#pragma once
// A loaded player on the shell of the main scene, for the menu widgets: a fresh store file, the
// application with recording sounds, the panel canvases, the message box built for real (the
// other panels are placeholders) and an empty test screen to put widgets on.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/scene/GameObject.h"
#include "scripts/core/Application.h"
#include "scripts/scheme/ChapterData.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game::Testing {

class MenuSceneTest : public ::testing::Test {
protected:
    MenuSceneTest();
    ~MenuSceneTest() override;

    // A chapter of the levels first to last, without cards.
    static Scheme::ChapterData Chapter(std::int32_t id, std::int32_t first, std::int32_t last);
    // How many times the named sound has played.
    static std::size_t Plays(const std::string& clip);
    // Moves the game clock (UTC and the frames) on by whole frames.
    void Pass(double seconds) { driver.StepSeconds(seconds); }
    // The platform store stand-in started for development, with one product for sale.
    void InitialiseStore();

    bool uiHooked_;
    TestSupport::TestFolder folder;
    std::filesystem::path storeFile;
    TestSupport::FrameDriver driver;
    Application* app = nullptr;
    Engine::GameObject* screen = nullptr;
};

}  // namespace Game::Testing
