#pragma once
// The shell as the main scene has it, for screen tests: the application driving the delayed
// calls, the panel canvases with their manager, a fresh registry and every screen's builder.

#include <gtest/gtest.h>

#include "tests/support/frame/FrameDriver.h"

namespace Game::Testing {

class ShellTest : public ::testing::Test {
protected:
    ShellTest();

    bool uiHooked_;
    TestSupport::FrameDriver driver;
};

}  // namespace Game::Testing
