#include "scripts/ui/menu/MessagePanel.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "libs/lang/Lang.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Application.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/UI.h"
#include "tests/engine/ui/support/UiFrameSetup.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game::Testing {
namespace {

using VardixGames::Lang::Lang;

// The main scene's shell in English, with the message box built for real and a recording
// audio backend behind the tap sound.
class MessagePanelTest : public ::testing::Test {
protected:
    MessagePanelTest() : hooked_((TestSupport::UseUiInFrameDriver(), true)) {
        Engine::AudioDevice::UseBackend(std::make_unique<Engine::NullAudioBackend>());
        Screens::Register();
        Engine::Resources::RegisterBuilder(UI::MessagePanel.resourcePath,
                                           Engine::Resources::Builder(&MessagePanel::Build));
        Lang::LoadLanguage("en");
        Engine::GameObject* main = Engine::GameObject::Create("Application");
        app = main->AddComponent<Application>();
        main->AddComponent<VardixGames::UI::SoundController>();
        app->sounds.tapBtn.clip = std::make_shared<Engine::AudioClip>(
            "tapBtn", Engine::AudioDevice::Recorder(), std::make_shared<bool>(true));
        PanelsRoot::Build();
        driver.StepFrame();
    }

    static bool Shown() { return UI::MessagePanel.isShow; }
    static std::size_t TapSounds() { return Engine::AudioDevice::Recorder()->Plays().size(); }

    bool hooked_;
    TestSupport::FrameDriver driver;
    Application* app = nullptr;
};

TEST_F(MessagePanelTest, HeadAndMessageOnlyGiveAnOkButtonThatCloses) {
    MessagePanel::Show("#no_levels_msg", "#default_ok_btn");
    driver.StepFrame();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(driver.TextOf("Header"), "New levels are on their way!");
    EXPECT_EQ(driver.TextOf("Message"), "OK");
    EXPECT_EQ(driver.TextOf("ButtonText"), "OK");

    ASSERT_TRUE(driver.Tap("Button"));
    driver.StepFrames(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(driver.Find("MessagePanel"), nullptr);
    EXPECT_EQ(TapSounds(), 1u);
}

TEST_F(MessagePanelTest, ActionRunsBeforeTheCloseAndItsPopupStaysAbove) {
    bool shownDuringAction = false;
    MessagePanel::Show("head", "body", "#no_levels_msg", Engine::Action([&] {
                           shownDuringAction = Shown();
                           UI::SettingsPanel.Show();
                       }));
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf("ButtonText"), "New levels are on their way!");

    ASSERT_TRUE(driver.Tap("Button"));
    driver.StepFrames(2);
    EXPECT_TRUE(shownDuringAction);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(UI::SettingsPanel.isShow);
}

struct ArgumentsCase {
    const char* name;
    Tav::ShowData data;
    bool shown;
    const char* header;
    const char* message;
    const char* button;
};

class MessagePanelArguments : public MessagePanelTest, public testing::WithParamInterface<ArgumentsCase> {};

TEST_P(MessagePanelArguments, ReadByPosition) {
    const ArgumentsCase& c = GetParam();
    UI::MessagePanel.Show(c.data);
    driver.StepFrame();
    ASSERT_EQ(Shown(), c.shown);
    if (!c.shown) {
        EXPECT_EQ(driver.Find("MessagePanel"), nullptr);
        return;
    }
    EXPECT_EQ(driver.TextOf("Header"), c.header);
    EXPECT_EQ(driver.TextOf("Message"), c.message);
    EXPECT_EQ(driver.TextOf("ButtonText"), c.button);
    ASSERT_TRUE(driver.Tap("Button"));  // whatever the fourth argument was, the button only closes
    driver.StepFrames(2);
    EXPECT_FALSE(Shown());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessagePanelArguments,
    testing::Values(
        ArgumentsCase{"None", {}, false, "", "", ""},
        ArgumentsCase{
            "HeadOnly", {std::string("#no_levels_msg")}, true, "New levels are on their way!", "", "OK"},
        ArgumentsCase{"EmptyMessageKey",
                      {std::string("#no_levels_msg"), std::string()},
                      true,
                      "New levels are on their way!",
                      "",
                      "OK"},
        ArgumentsCase{"LiteralKeys", {"head", "body", "press"}, true, "head", "body", "press"},
        ArgumentsCase{"FourthIsNoAction",
                      {std::string("head"), std::string("body"), std::string(), 42},
                      true,
                      "head",
                      "body",
                      "OK"}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.name); });

TEST_F(MessagePanelTest, ShowingAgainWhileOpenKeepsTheFirstMessage) {
    MessagePanel::Show("first", "one");
    driver.StepFrame();
    MessagePanel::Show("second", "two");
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf("Header"), "first");
    EXPECT_EQ(driver.TextOf("Message"), "one");
}

TEST_F(MessagePanelTest, TextsFollowALanguageChange) {
    MessagePanel::Show("#no_levels_msg");
    driver.StepFrame();
    Lang::LoadLanguage("ru");
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf("ButtonText"), "\xD0\x9E\xD0\x9A");  // "ОК"
}

}  // namespace
}  // namespace Game::Testing
