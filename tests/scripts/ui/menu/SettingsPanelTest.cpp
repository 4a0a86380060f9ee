#include "scripts/ui/menu/SettingsPanel.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/app/SystemInfo.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "libs/admin/Admin.h"
#include "libs/lang/Lang.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/LanguagePanel.h"
#include "scripts/ui/menu/MainMenuPanel.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/scripts/ui/menu/MenuScene.h"
#include "tests/support/TestAds.h"

namespace Game::Testing {
namespace {

using VardixGames::Admin::Admin;

std::string InSettings(const std::string& path) {
    return "Panels/FrontCanvas/SettingsPanel/Window/" + path;
}

class SettingsPanelTest : public MenuSceneTest {
protected:
    SettingsPanelTest() {
        Sdk::SimulatedStore::Shared().Reset();
        Engine::Resources::RegisterBuilder(UI::SettingsPanel.resourcePath,
                                           Engine::Resources::Builder(&SettingsPanel::Build));
        Engine::Resources::RegisterBuilder(UI::LanguagePanel.resourcePath,
                                           Engine::Resources::Builder(&LanguagePanel::Build));
    }
    ~SettingsPanelTest() override { Sdk::SimulatedStore::Shared().Reset(); }

    void ShowSettings(Tav::ShowData data = {true}) {
        UI::SettingsPanel.Show(std::move(data));
        driver.StepFrame();
    }
};

TEST_F(SettingsPanelTest, TheLanguageButtonNeedsTheBooleanTrue) {
    struct Case {
        const char* name;
        Tav::ShowData data;
        bool offered;
    };
    const Case cases[] = {
        {"true", {true}, true},
        {"false", {false}, false},
        {"no argument", {}, false},
        {"a number", {1}, false},
        {"a text", {std::string("true")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowSettings(c.data);
        EXPECT_EQ(driver.Find(InSettings("LanguageButton")) != nullptr, c.offered);
        UI::SettingsPanel.behaviour.Get()->Close();
        driver.StepFrame();
    }
}

TEST_F(SettingsPanelTest, SwitchingSoundOffIsSilentAndOnIsHeard) {
    ShowSettings();
    ASSERT_TRUE(driver.Tap(InSettings("SoundButton")));
    EXPECT_FALSE(Profile::settings->data->sound);
    EXPECT_EQ(Plays("tapBtn"), 0u);
    ASSERT_TRUE(driver.Tap(InSettings("SoundButton")));
    EXPECT_TRUE(Profile::settings->data->sound);
    EXPECT_EQ(Plays("tapBtn"), 1u);
}

TEST_F(SettingsPanelTest, EachSwitchShowsItsSetting) {
    ShowSettings();
    auto icon = [this](const char* button) {
        return driver.Find(InSettings(std::string(button) + "/Icon"))
            ->GetComponent<Engine::Image>()
            ->GetSprite();
    };
    auto* panel = static_cast<SettingsPanel*>(UI::SettingsPanel.behaviour.Get());
    EXPECT_EQ(icon("MusicButton"), panel->onMusicSprite);
    ASSERT_TRUE(driver.Tap(InSettings("MusicButton")));
    ASSERT_TRUE(driver.Tap(InSettings("VibroButton")));
    EXPECT_FALSE(Profile::settings->data->music);
    EXPECT_FALSE(Profile::settings->data->taptic);
    EXPECT_EQ(icon("MusicButton"), panel->offMusicSprite);
    EXPECT_EQ(icon("VibroButton"), panel->offVibroSprite);
    EXPECT_EQ(icon("SoundButton"), panel->onSoundSprite);
}

TEST_F(SettingsPanelTest, NoRestoreIsOfferedWhileTheStoreIsDown) {
    ShowSettings();
    EXPECT_EQ(driver.Find(InSettings("RestoreButton")), nullptr);
}

TEST_F(SettingsPanelTest, RestoreReachesTheStoreAndHidesTheButtonForThisShowing) {
    InitialiseStore();
    ShowSettings();
    ASSERT_TRUE(driver.Tap(InSettings("RestoreButton")));
    EXPECT_EQ(Sdk::SimulatedStore::Shared().Calls().Count("RestoreTransactions"), 1);
    EXPECT_EQ(Plays("tapBtn"), 1u);
    EXPECT_EQ(driver.Find(InSettings("RestoreButton")), nullptr);
    UI::SettingsPanel.behaviour.Get()->Close();
    driver.StepFrame();
    ShowSettings();
    EXPECT_NE(driver.Find(InSettings("RestoreButton")), nullptr) << "a new showing offers it again";
}

TEST_F(SettingsPanelTest, ALanguageTheListLacksShowsItsOwnCode) {
    ShowSettings();
    auto* panel = static_cast<SettingsPanel*>(UI::SettingsPanel.behaviour.Get());
    panel->languages = {{"en", "English"}};
    Profile::settings->ChangeLanguage("ru");
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf(InSettings("LanguageButton/LanguageCode")), "RU");
}

TEST_F(SettingsPanelTest, TheHeaderOpensTheConsoleOnlyWhileDebugging) {
    int opened = 0;
    Admin::cheatsFactory = Engine::Action([&opened] { ++opened; });
    TestSupport::TestAds::Start();
    TestSupport::TestAds::BannersFrom(1);
    driver.StepFrames(2);
    AppLovinBannerController::ShowCustom(UI::BottomBanner, Scheme::PlacementPosition::TopCenter,
                                         "main_screen");
    ShowSettings();
    ASSERT_TRUE(driver.Tap(InSettings("Header")));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(AppLovinBannerController::ShownBanner(), "bottomBanner");

    Profile::settings->data->debug = true;
    ASSERT_TRUE(driver.Tap(InSettings("Header")));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(AppLovinBannerController::ShownBanner(), "") << "hidden while the console is up";
    Admin::onHide.Fire();
    EXPECT_EQ(AppLovinBannerController::ShownBanner(), "bottomBanner");
    EXPECT_EQ(AppLovinBannerController::CurrentPlacement(), "main_screen");
    Admin::cheatsFactory = {};
}

TEST_F(SettingsPanelTest, TheLanguageListSwitchesTheGameAndEveryOpenScreenFollows) {
    Engine::Resources::RegisterBuilder(UI::MainMenuPanel.resourcePath,
                                       Engine::Resources::Builder(&MainMenuPanel::Build));
    UI::MainMenuPanel.Show({MainMenuShowParam{}});
    ShowSettings();
    EXPECT_EQ(driver.TextOf(InSettings("LanguageButton/LanguageCode")), "EN");
    EXPECT_EQ(driver.TextOf(InSettings("Version")), "Version " + Engine::SystemInfo::Current().version);
    ASSERT_TRUE(driver.Tap(InSettings("LanguageButton")));
    driver.StepFrame();
    const std::string list = "Panels/FrontCanvas/LanguagePanel/Window/List";
    ASSERT_NE(driver.Find(list), nullptr);
    ASSERT_EQ(driver.Find(list)->ChildCount(), 2);
    EXPECT_EQ(driver.Find(list)->Child(0)->Name(), "Language_en");
    EXPECT_EQ(driver.TextOf(list + "/Language_en/Button/Name"), "English");
    EXPECT_EQ(driver.TextOf(list + "/Language_ru/Button/Name"), "Русский");
    EXPECT_NE(driver.Find(list + "/Language_en/Button/ActiveToggle"), nullptr);
    EXPECT_EQ(driver.Find(list + "/Language_ru/Button/ActiveToggle"), nullptr);

    ASSERT_TRUE(driver.Tap(list + "/Language_ru/Button"));
    driver.StepFrame();
    EXPECT_EQ(VardixGames::Lang::Lang::GetCode(), "ru");
    EXPECT_EQ(driver.Find(list + "/Language_en/Button/ActiveToggle"), nullptr);
    EXPECT_NE(driver.Find(list + "/Language_ru/Button/ActiveToggle"), nullptr);
    EXPECT_EQ(driver.TextOf(InSettings("LanguageButton/LanguageCode")), "RU");
    EXPECT_EQ(driver.TextOf(InSettings("Version")), "Версия " + Engine::SystemInfo::Current().version);
    EXPECT_EQ(driver.TextOf("Panels/FrontCanvas/MainMenuPanel/LevelButton/Label"), "Уровень 1");

    ASSERT_TRUE(driver.Tap("Panels/FrontCanvas/LanguagePanel/Window/AcceptButton"));
    driver.StepFrame();
    EXPECT_FALSE(UI::LanguagePanel.isShow);
    LanguagePanel::Show({{"en", "English"}, {"ru", "Русский"}});
    driver.StepFrame();
    EXPECT_EQ(driver.Find(list)->ChildCount(), 2) << "rows of the earlier showing are gone";
}

}  // namespace
}  // namespace Game::Testing
