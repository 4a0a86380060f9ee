/*
 * Tests the bottom menu's tabs and the avatar picture. Some tests build a menu on the bare test
 * screen and read its highlighter or call its click handlers, while others open the real main menu
 * and tap the tabs inside it. What a tab does depends on the panels shown at that moment, so the
 * tests open and close panels in a set order and step frames between. Singletons are reset before
 * and after each test to keep panel state from leaking.
 */
#include "scripts/ui/menu/BottomMenuComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprites.h"
#include "libs/core/Singleton.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/avatars/AvatarsCfg.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/Avatar.h"
#include "scripts/ui/menu/MainMenuPanel.h"
#include "tests/scripts/ui/menu/MenuScene.h"
#include "tests/scripts/ui/menu/RecordingPanel.h"
#include "tests/support/LogCapture.h"

namespace Game::Testing {
namespace {

// The full path picks the tabs inside the main menu panel, so a test that taps through it has to
// show that panel first.
const std::string MenuTabs = "Panels/FrontCanvas/MainMenuPanel/BottomMenu/";

class BottomMenuTest : public MenuSceneTest {
protected:
    BottomMenuTest() {
        Core::Singletons::ResetAll();
        Cfg::starsGift.emplace();
        // The list of recorded shows is static, so entries from an earlier test would still be in
        // it.
        RecordingPanel::shows.clear();
        Engine::Resources::RegisterBuilder(UI::MainMenuPanel.resourcePath,
                                           Engine::Resources::Builder(&MainMenuPanel::Build));
        // The rate panel is replaced by a recording one; these tests need it just as a popup on
        // top.
        Engine::Resources::RegisterBuilder(UI::RatePanel.resourcePath,
                                           Engine::Resources::Builder(&RecordingPanel::Build));
    }

    ~BottomMenuTest() override { Core::Singletons::ResetAll(); }

    // The name of the tab whose active state holds the highlighter.
    static std::string MarkedTab(const BottomMenuComponent& menu) {
        // The highlighter is moved between tabs by changing its parent, so the tab is found two
        // levels up: highlighter, ActiveState, tab. Another parent gives "none".
        Engine::GameObject* state = menu.activeHighlighter.Get()->Parent();
        return state->Name() == "ActiveState" ? state->Parent()->Name() : "none";
    }
};

// Only the topmost panel decides. The rate popup over the bank marks the main tab, although the
// bank is still open below it, and a chapter's levels count as part of the adventure tab.
TEST_F(BottomMenuTest, TheTabOfTheScreenOnTopIsMarked) {
    struct Case {
        const char* name;
        std::vector<Tav::Panel*> shown;  // bottom to top
        const char* tab;
    };
    const Case cases[] = {
        {"nothing", {}, "MainMenuTab"},
        {"the adventure map", {&UI::AdventurePanel}, "AdventureTab"},
        {"a chapter's levels", {&UI::AdventurePanel, &UI::ChapterLevelPanel}, "AdventureTab"},
        {"the bank", {&UI::BankPanel}, "BankTab"},
        {"the profile", {&UI::ProfilePanel}, "ProfileTab"},
        {"a popup over the bank", {&UI::BankPanel, &UI::RatePanel}, "MainMenuTab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Tav::Panel* panel : c.shown)
            panel->Show();
        // A new menu is built once the case's panels are open, so it has to find the right tab
        // from what is already shown.
        BottomMenuComponent* menu = BottomMenuComponent::Build(screen);
        driver.StepFrame();
        EXPECT_EQ(MarkedTab(*menu), c.tab);
        // Closed from the top down, the reverse of the order in which they were shown.
        for (auto it = c.shown.rbegin(); it != c.shown.rend(); ++it)
            (*it)->Close();
        // The extra frame lets the destroyed menu go before the next case builds its own.
        Engine::Scene::Destroy(&menu->Object());
        driver.StepFrame();
    }
}

TEST_F(BottomMenuTest, TheMarkedTabsIconRisesAndTheOthersStay) {
    UI::BankPanel.Show();
    BottomMenuComponent* menu = BottomMenuComponent::Build(screen);
    driver.StepFrame();
    // Waits a little longer than the rise, so the icon has reached its final height of 10.
    Pass(BottomMenuElement::RiseSeconds + 0.1);
    EXPECT_EQ(menu->bankElement.Get()->ActiveIcon.Get()->Transform().AnchoredPosition(),
              Engine::Vector2(0, 10));
    EXPECT_NE(menu->mainMenuElement.Get()->ActiveIcon.Get()->Transform().AnchoredPosition(),
              Engine::Vector2(0, 10));
}

TEST_F(BottomMenuTest, EachTabClosesTheTopScreenAndOpensItsOwn) {
    UI::MainMenuPanel.Show({MainMenuShowParam{}});
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap(MenuTabs + "ProfileTab"));
    EXPECT_FALSE(UI::MainMenuPanel.isShow);
    EXPECT_TRUE(UI::ProfilePanel.isShow);
    EXPECT_EQ(Plays("tapBtn"), 1u);

    // The tap closed the main menu and its tabs with it, so the opened screen is closed and the
    // menu shown again before the next tab.
    UI::ProfilePanel.Close();
    UI::MainMenuPanel.Show({MainMenuShowParam{}});
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap(MenuTabs + "BankTab"));
    EXPECT_TRUE(UI::BankPanel.isShow);
    EXPECT_FALSE(UI::MainMenuPanel.isShow);

    UI::BankPanel.Close();
    UI::MainMenuPanel.Show({MainMenuShowParam{}});
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap(MenuTabs + "AdventureTab"));
    EXPECT_TRUE(UI::AdventurePanel.isShow);
    EXPECT_FALSE(UI::MainMenuPanel.isShow);
}

TEST_F(BottomMenuTest, TheMainTabUnderAPopupClosesOnlyThePopup) {
    UI::MainMenuPanel.Show({MainMenuShowParam{}});
    driver.StepFrame();
    // Kept for comparison: a menu that was closed and rebuilt would also report isShow, but with
    // another behaviour.
    Tav::PanelBehaviour* menu = UI::MainMenuPanel.behaviour.Get();
    UI::RatePanel.Show();
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap(MenuTabs + "MainMenuTab"));
    EXPECT_FALSE(UI::RatePanel.isShow);
    EXPECT_TRUE(UI::MainMenuPanel.isShow);
    EXPECT_EQ(UI::MainMenuPanel.behaviour.Get(), menu) << "the shown menu ignores the second show";
}

TEST_F(BottomMenuTest, ATabOfTheScreenAlreadyOpenDoesNothing) {
    struct Case {
        const char* name;
        Tav::Panel* open;
        void (BottomMenuComponent::*tap)();
    };
    const Case cases[] = {
        {"main menu on top", &UI::MainMenuPanel, &BottomMenuComponent::OnMainMenuClicked},
        {"bank open", &UI::BankPanel, &BottomMenuComponent::OnBankClicked},
        {"profile open", &UI::ProfilePanel, &BottomMenuComponent::OnProfileClicked},
        {"chapter levels on top", &UI::ChapterLevelPanel, &BottomMenuComponent::OnAdventureClicked},
    };
    // Built before the case's panel opens, so the handlers must look at the panels when tapped and
    // not when the menu is created.
    BottomMenuComponent* menu = BottomMenuComponent::Build(screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open->Show({MainMenuShowParam{}});
        driver.StepFrame();
        Tav::PanelBehaviour* before = c.open->behaviour.Get();
        (menu->*c.tap)();
        driver.StepFrame();
        EXPECT_TRUE(c.open->isShow);
        // The same behaviour shows that the screen was not closed and opened anew, which isShow
        // alone would not reveal.
        EXPECT_EQ(c.open->behaviour.Get(), before);
        c.open->Close();
        driver.StepFrame();
    }
}

// An empty name is a normal case and gives the cat without a warning. An unknown name, or one with
// a path in it, gives the cat and logs the name as it was passed in, even when the path mentions
// an existing picture such as avatar_fox.
TEST_F(BottomMenuTest, AnAvatarShowsItsPictureAndFallsBackToTheCat) {
    Engine::GameObject* object = Engine::GameObject::Create("Avatar", screen);
    auto* avatar = object->AddComponent<Avatar>();
    avatar->image = object->AddComponent<Engine::RawImage>();
    struct Case {
        const char* given;
        const char* shown;
        bool logged;
    };
    const Case cases[] = {
        {"avatar_fox", "avatar_fox", false},    {"", "avatar_cat", false},
        {"avatar_unicorn", "avatar_cat", true}, {"../avatar_fox", "avatar_cat", true},
        {"avatar_fox/x", "avatar_cat", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // A capture per case keeps a warning from an earlier name out of this check.
        TestSupport::LogCapture log;
        avatar->SetAvatar(c.given);
        EXPECT_EQ(avatar->avatarName, c.shown);
        // Without this, two null textures would compare equal below.
        ASSERT_NE(avatar->image.Get()->GetTexture(), nullptr);
        EXPECT_EQ(avatar->image.Get()->GetTexture(),
                  AvatarsCfg::LoadPicture(std::string(AvatarsCfg::PicturesFolder) + c.shown)->GetTexture());
        // Comparing with the expected flag also fails when a warning appears for a name that
        // should give none.
        EXPECT_EQ(
            log.Contains(Engine::LogLevel::Warning,
                         "Resource " + std::string(AvatarsCfg::PicturesFolder) + c.given + " not found!"),
            c.logged);
    }
}

}  // namespace
}  // namespace Game::Testing
