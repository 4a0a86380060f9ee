#include "scripts/ui/menu/PrivacyPanel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/os/Files.h"
#include "engine/os/UrlOpener.h"
#include "engine/res/Resources.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/ui/menu/MenuScene.h"
#include "tests/support/LogCapture.h"

namespace Game::Testing {
namespace {

const std::string Window = "Panels/FrontCanvas/PrivacyPanel/Window/";

class PrivacyPanelTest : public MenuSceneTest {
protected:
    PrivacyPanelTest() {
        Engine::Resources::RegisterBuilder(UI::PrivacyPanel.resourcePath,
                                           Engine::Resources::Builder(&PrivacyPanel::Build));
        unsetenv(PrivacyPanel::PrivacyUrlVariable);
        UI::PrivacyPanel.Show();
        driver.StepFrame();
    }
    ~PrivacyPanelTest() override {
        unsetenv(PrivacyPanel::PrivacyUrlVariable);
        Engine::UrlOpener::Reset();
    }
};

TEST_F(PrivacyPanelTest, WithoutAPageSetThePolicyButtonOnlySaysSo) {
    TestSupport::LogCapture log;
    ASSERT_TRUE(driver.Tap(Window + "PrivacyButton"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "No privacy policy page is set (WC_PRIVACY_URL)"));
    EXPECT_TRUE(UI::PrivacyPanel.isShow);
    EXPECT_EQ(Plays("tapBtn"), 1u);
}

TEST_F(PrivacyPanelTest, ThePolicyButtonOpensTheDeploymentsPageAndTheNoticeStays) {
    const std::filesystem::path opener = folder.Path() / "opener";
    const std::filesystem::path seen = folder.Path() / "seen";
    {
        std::ofstream script(opener);
        script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << seen.string() << ".tmp' && mv '" << seen.string()
               << ".tmp' '" << seen.string() << "'\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Engine::UrlOpener::SetOpenerProgram(opener.string());
    setenv(PrivacyPanel::PrivacyUrlVariable, "https://example.com/privacy", 1);

    ASSERT_TRUE(driver.Tap(Window + "PrivacyButton"));
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(seen) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(Engine::Files::Read(seen), "https://example.com/privacy");
    EXPECT_TRUE(UI::PrivacyPanel.isShow);
}

TEST_F(PrivacyPanelTest, ConfirmClosesTheNotice) {
    EXPECT_EQ(driver.TextOf(Window + "ConfirmButton/Label"), "Got it");
    ASSERT_TRUE(driver.Tap(Window + "ConfirmButton"));
    EXPECT_FALSE(UI::PrivacyPanel.isShow);
    EXPECT_EQ(Plays("tapBtn"), 1u);
}

}  // namespace
}  // namespace Game::Testing
