#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/os/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/Text.h"
#include "libs/admin/DebugLoggerItem.h"
#include "libs/admin/Logs.h"
#include "tests/engine/ui/support/UiFrameSetup.h"
#include "tests/support/frame/FrameDriver.h"

namespace VardixGames::Admin {
namespace {

// A scene with the log keeper on it and the engine's echo silenced; popups are found by name.
class LogsTest : public ::testing::Test {
protected:
    LogsTest() {
        Engine::Log::SetEcho(false);
        Logs::Create();
        driver.StepFrame();
    }
    ~LogsTest() override { Engine::Log::SetEcho(true); }

    std::vector<DebugLoggerItem*> Popups() const {
        std::vector<DebugLoggerItem*> items;
        if (Engine::GameObject* root = driver.FindAny("Logs/DebugLoggerContainer/Root")) {
            for (int i = 0; i < root->ChildCount(); ++i) {
                Engine::GameObject* child = root->Child(i);
                if (!child->IsDestroyed())
                    items.push_back(child->GetComponent<DebugLoggerItem>());
            }
        }
        return items;
    }

    bool uiHooked_ = (TestSupport::UseUiInFrameDriver(), true);
    TestSupport::FrameDriver driver;
};

bool SameColor(Engine::Color a, Engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(LogsTest, KeepsOnlyTheNewestMessagesOnceFull) {
    Logs::Init(true, 100);
    for (int i = 0; i < 101; ++i)
        Engine::Log::Message("line " + std::to_string(i));
    ASSERT_EQ(Logs::Messages().size(), 100u);
    EXPECT_EQ(Logs::Messages().front(), "line 1");
    EXPECT_EQ(Logs::Messages().back(), "line 100");

    Logs::Init(true, 2);
    Engine::Log::Warning("newest");
    EXPECT_EQ(Logs::GetLog(), "line 100\nnewest\n");
    EXPECT_EQ(Logs::GetLog(true), "newest\nline 100\n");
}

TEST_F(LogsTest, ListensOnceHoweverOftenInitIsCalled) {
    Logs::Init(true, 100);
    Logs::Init(true, 100);
    Engine::Log::Message("once");
    EXPECT_EQ(Logs::GetLog(), "once\n");
}

TEST_F(LogsTest, InactiveRecordsNothingAndRaisesNoPopupButAShownPopupStillAppears) {
    Logs::Init(false, 100);
    Engine::Log::Error("not kept");
    Engine::Log::Exception("not kept either");
    driver.StepFrame();
    EXPECT_TRUE(Logs::Messages().empty());
    EXPECT_TRUE(Popups().empty());

    Logs::ShowPopup("[Stats] warning", "", LogType::Warning);
    driver.StepFrame();
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0]->label->GetText(), "[Stats] warning");
}

TEST_F(LogsTest, OnlyErrorsAndExceptionsPopUpInTheirKindsColour) {
    const Engine::Color red{0.69f, 0.004f, 0.003f, 1};
    struct Case {
        void (*write)(std::string_view);
        bool popup;
    };
    const Case cases[] = {
        {&Engine::Log::Message, false},
        {&Engine::Log::Warning, false},
        {static_cast<void (*)(std::string_view)>(&Engine::Log::Error), true},
        {&Engine::Log::Exception, true},
    };
    Logs::Init(true, 100);
    std::size_t popups = 0;
    for (const Case& c : cases) {
        c.write("message");
        driver.StepFrame();
        popups += c.popup ? 1 : 0;
        ASSERT_EQ(Popups().size(), popups);
        if (c.popup) {
            EXPECT_TRUE(SameColor(Popups().back()->bg->GetColor(), red));
        }
    }
    EXPECT_EQ(Logs::Messages().size(), 4u);
}

TEST_F(LogsTest, ShownPopupsTakeTheirKindsColour) {
    struct Case {
        LogType type;
        Engine::Color color;
    };
    const Case cases[] = {
        {LogType::Assert, {0.47f, 0.46f, 0.16f, 1}},
        {LogType::Warning, {0.47f, 0.46f, 0.16f, 1}},
        {LogType::Log, {0.07f, 0.42f, 0.16f, 1}},
        {LogType::Error, {0.69f, 0.004f, 0.003f, 1}},
        {LogType::Exception, {0.69f, 0.004f, 0.003f, 1}},
        {static_cast<LogType>(9), {0.69f, 0.004f, 0.003f, 1}},
    };
    for (const Case& c : cases) {
        Logs::ShowPopup("shown", "", c.type);
        driver.StepFrame();
        ASSERT_FALSE(Popups().empty());
        EXPECT_TRUE(SameColor(Popups().back()->bg->GetColor(), c.color)) << static_cast<int>(c.type);
    }
    EXPECT_EQ(Popups().size(), std::size(cases));
}

TEST_F(LogsTest, ATapCopiesThePopupWithTheLogOfItsMomentAndClosesIt) {
    Logs::Init(true, 100);
    Engine::Log::Message("before");
    Logs::ShowPopup("boom", "at Frame()", LogType::Exception);
    Engine::Log::Message("after");
    driver.StepFrame();
    ASSERT_EQ(Popups().size(), 1u);

    // A full-screen button of the game on the highest game layer lies under the popup.
    Engine::GameObject* canvas = Engine::GameObject::Create("GameCanvas");
    auto* gameCanvas = canvas->AddComponent<Engine::Canvas>();
    gameCanvas->SetSortingLayerName(
        Engine::SortingLayers::Names().at(Engine::SortingLayers::Names().size() - 2));
    gameCanvas->SetSortingOrder(1000);
    Engine::GameObject* cover = Engine::GameObject::Create("Cover", canvas);
    cover->Transform().SetAnchors({0, 0}, {1, 1});
    cover->Transform().SetSizeDelta({0, 0});
    cover->AddComponent<Engine::Image>();
    int gameTaps = 0;
    cover->AddComponent<Engine::Button>()->OnClick().AddListener(Engine::Action([&gameTaps] { ++gameTaps; }));
    driver.StepFrame();

    driver.TapAt(TestSupport::FrameDriver::ScreenCentreOf(Popups()[0]->Object()));
    driver.StepFrame();
    EXPECT_EQ(Engine::Clipboard::GetText(), "boom\n\nat Frame()\n\nbefore\n");
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(gameTaps, 0);
}

TEST_F(LogsTest, PopupsAccumulateUntilTapped) {
    Logs::Init(true, 100);
    Engine::Log::Error("first");
    Engine::Log::Error("second");
    driver.StepFrame();
    ASSERT_EQ(Popups().size(), 2u);
    driver.TapAt(TestSupport::FrameDriver::ScreenCentreOf(Popups()[1]->Object()));
    driver.StepFrame();
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0]->label->GetText(), "first");
    EXPECT_EQ(Engine::Clipboard::GetText(), "second\n\n\n\nfirst\nsecond\n");
}

// Without a keeper on the scene errors are still recorded, and nothing fails.
TEST(LogsWithoutKeeperTest, RecordsErrorsWithoutPopups) {
    TestSupport::UseUiInFrameDriver();
    TestSupport::FrameDriver driver;
    Engine::Log::SetEcho(false);
    Logs::Init(true, 100);
    Engine::Log::Error("no keeper yet");
    Logs::ShowPopup("shown", "", LogType::Warning);
    driver.StepFrame();
    Engine::Log::SetEcho(true);
    EXPECT_EQ(Logs::GetLog(), "no keeper yet\n");
    EXPECT_EQ(driver.FindAny("DebugLoggerContainer"), nullptr);
}

}  // namespace
}  // namespace VardixGames::Admin
