#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "libs/admin/Admin.h"
#include "libs/admin/Logs.h"
#include "scripts/core/DevTools.h"
#include "scripts/debug/DebugTools.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game {
namespace {

using VardixGames::Admin::Admin;

using VardixGames::Admin::Logs;

// Every test starts from the development build's fresh game: tools installed.
class DebugToolsTest : public ::testing::Test {
protected:
    TestSupport::FrameDriver driver;
    int factoryRuns = 0;
    int hides = 0;

    void OpenAndHide() {
        DevTools::OpenConsole(Engine::Action([this] { ++hides; }));
        Admin::onHide.Fire();
    }
};

TEST_F(DebugToolsTest, WithoutToolsEveryWayInDoesNothing) {
    DevTools::entry = {};
    Admin::cheatsFactory = [this] { ++factoryRuns; };
    DevTools::AddToScene();
    DevTools::StartLogs(true);
    DevTools::PrepareConsole();
    OpenAndHide();
    EXPECT_FALSE(DevTools::IsLogActive());
    EXPECT_FALSE(Logs::isActive);
    EXPECT_EQ(Logs::instance, nullptr);
    EXPECT_EQ(factoryRuns, 0);
    EXPECT_EQ(hides, 0);
}

TEST_F(DebugToolsTest, StartLogsKeepsTheLastHundredLinesOnlyWithDebugOn) {
    for (bool debug : {false, true}) {
        DevTools::StartLogs(debug);
        EXPECT_EQ(DevTools::IsLogActive(), debug);
        EXPECT_EQ(Logs::maxCount, 100);
    }
    Engine::Log::SetEcho(false);
    Engine::Log::Message("kept");
    Engine::Log::SetEcho(true);
    EXPECT_EQ(Logs::GetLog(), "kept\n");
}

TEST_F(DebugToolsTest, TheConsoleRunsItsFactoryOnceAndTellsEachOpenerOfItsHide) {
    DevTools::AddToScene();
    driver.StepFrame();
    EXPECT_NE(Logs::instance, nullptr);
    Admin::cheatsFactory = [this] { ++factoryRuns; };
    OpenAndHide();
    OpenAndHide();
    EXPECT_EQ(factoryRuns, 1);
    EXPECT_EQ(hides, 2);
}

}  // namespace
}  // namespace Game
