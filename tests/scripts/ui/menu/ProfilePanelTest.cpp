#include "scripts/ui/menu/ProfilePanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "libs/core/Singleton.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/ProfileAvatarPanel.h"
#include "tests/scripts/ui/menu/MenuScene.h"
#include "tests/support/TestAds.h"

namespace Game::Testing {
namespace {

const std::string Card = "Panels/FrontCanvas/ProfilePanel/Card/";
const std::string Editor = "Panels/FrontCanvas/ProfileAvatarPanel/Window/";

class ProfilePanelTest : public MenuSceneTest {
protected:
    ProfilePanelTest() {
        Core::Singletons::ResetAll();
        Engine::Resources::RegisterBuilder(UI::ProfilePanel.resourcePath,
                                           Engine::Resources::Builder(&ProfilePanel::Build));
        Engine::Resources::RegisterBuilder(UI::ProfileAvatarPanel.resourcePath,
                                           Engine::Resources::Builder(&ProfileAvatarPanel::Build));
        Profile::stats->data->uniqueHash = "h4sh";
    }
    ~ProfilePanelTest() override { Core::Singletons::ResetAll(); }

    ProfilePanel* ShowProfile() {
        UI::ProfilePanel.Show();
        driver.StepFrame();
        return static_cast<ProfilePanel*>(UI::ProfilePanel.behaviour.Get());
    }
    ProfileAvatarPanel* OpenEditor() {
        EXPECT_TRUE(driver.Tap(Card + "AvatarButton"));
        driver.StepFrame();
        return static_cast<ProfileAvatarPanel*>(UI::ProfileAvatarPanel.behaviour.Get());
    }
    Engine::InputField* NameField() {
        return driver.Find(Editor + "NameInput")->GetComponent<Engine::InputField>();
    }
    // Empties the field and types into it as the player does.
    void TypeName(const std::string& typed) {
        NameField()->SetText("");
        ASSERT_TRUE(driver.Tap(Editor + "NameInput"));
        driver.TypeText(typed);
    }
    bool Selected(const std::string& id) {
        return driver.Find(Editor + "Content/Avatar_" + id + "/SelectFrame") != nullptr;
    }
    static float BarWidth(const ProfilePanel& panel, std::size_t index) {
        return panel.wordStatBars[index].Get()->rt.Get()->Transform().SizeDelta().x;
    }
};

TEST_F(ProfilePanelTest, ShowsTheCountsAndTheWordsChart) {
    LevelsManager::Instance().EditableChapters() = {Chapter(1, 1, 3), Chapter(2, 4, 6), Chapter(3, 7, 9),
                                                    Chapter(4, 10, 12)};
    Profile::levels->data->currentLevel = 7;
    for (std::int32_t level : {1, 2, 3, 5})
        Profile::levels->AddLevelStars(level, 3);
    Profile::levels->AddLevelStars(4, 2);
    Profile::stats->data->numberOfFoundWordsByLength = Engine::OrderedMap<std::int32_t, std::int32_t>{};
    auto& byLength = *Profile::stats->data->numberOfFoundWordsByLength;
    byLength[2] = 3;
    byLength[3] = 6;
    byLength[5] = 0;
    ProfilePanel* panel = ShowProfile();

    EXPECT_EQ(driver.TextOf(Card + "LevelsAmount/Value"), "6");
    EXPECT_EQ(driver.TextOf(Card + "GoldLevelsAmount/Value"), "4");
    EXPECT_EQ(driver.TextOf(Card + "LocationsAmount/Value"), "3");
    EXPECT_EQ(driver.TextOf(Card + "CompleteLocationsAmount/Value"), "1");
    EXPECT_EQ(driver.TextOf(Card + "WordsAmount/Value"), "9");
    ASSERT_EQ(panel->wordStatBars.size(), 8u);
    EXPECT_EQ(driver.TextOf(Card + "WordStatBars/Length_2/Value"), "3");
    EXPECT_EQ(driver.TextOf(Card + "WordStatBars/Length_4/Value"), "0");
    const float min = panel->wordStatBars[0].Get()->minSize;
    const float max = panel->wordStatBars[0].Get()->maxSize;
    EXPECT_FLOAT_EQ(BarWidth(*panel, 0), min + (max - min) / 2);
    EXPECT_FLOAT_EQ(BarWidth(*panel, 1), max);
    EXPECT_FLOAT_EQ(BarWidth(*panel, 2), min);
    EXPECT_FLOAT_EQ(BarWidth(*panel, 7), min);
}

TEST_F(ProfilePanelTest, TheProfileHidesTheBanners) {
    TestSupport::TestAds::Start();
    TestSupport::TestAds::BannersFrom(1);
    driver.StepFrames(2);
    AppLovinBannerController::ShowCustom(UI::BottomBanner, Scheme::PlacementPosition::TopCenter,
                                         "main_screen");
    ShowProfile();
    EXPECT_EQ(AppLovinBannerController::ShownBanner(), "");
}

TEST_F(ProfilePanelTest, WordCountsOfZeroOrNoneKeepEveryBarAtItsSmallest) {
    Profile::stats->data->numberOfFoundWordsByLength = Engine::OrderedMap<std::int32_t, std::int32_t>{};
    (*Profile::stats->data->numberOfFoundWordsByLength)[4] = 0;
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "no counts" : "counts of zero");
        if (empty)
            Profile::stats->data->numberOfFoundWordsByLength.reset();
        ProfilePanel* panel = ShowProfile();
        for (std::size_t i = 0; i < panel->wordStatBars.size(); ++i)
            EXPECT_FLOAT_EQ(BarWidth(*panel, i), panel->wordStatBars[i].Get()->minSize);
        EXPECT_EQ(driver.TextOf(Card + "WordStatBars/Length_4/Value"), "0");
        UI::ProfilePanel.Close();
        driver.StepFrame();
    }
}

TEST_F(ProfilePanelTest, TheCrownOfTheLastMarathonWithinTheCrownsThereAre) {
    Profile::marathon->data.emplace();
    const std::vector<std::shared_ptr<Engine::Sprite>> crowns = MarathonUIStyle::Default().crowns;
    ASSERT_EQ(crowns.size(), 3u);
    for (std::int32_t last : {-1, 0, 1, 2, 7}) {
        SCOPED_TRACE(last);
        Profile::marathon->data->lastCrown = last;
        ProfilePanel* panel = ShowProfile();
        if (last < 0) {
            EXPECT_EQ(driver.Find(Card + "Crown"), nullptr);
        } else {
            ASSERT_NE(driver.Find(Card + "Crown"), nullptr);
            EXPECT_EQ(panel->crownImage.Get()->GetSprite(), panel->marathonStyle.crowns[std::min(last, 2)]);
        }
        UI::ProfilePanel.Close();
        driver.StepFrame();
    }
}

TEST_F(ProfilePanelTest, ALanguageSwitchRewritesEveryTextAndTheMonthOfTheStartDate) {
    Profile::stats->data->installTime = Engine::DateTime(2026, 3, 5, 10, 0, 0, Engine::DateTimeKind::Utc);
    ShowProfile();
    EXPECT_EQ(driver.TextOf(Card + "StartDate"), "Playing since Mar 5, 2026");
    Profile::settings->ChangeLanguage("ru");
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf(Card + "StartDate"), "В игре с Мар 5, 2026");
    EXPECT_EQ(driver.TextOf(Card + "LevelsAmount/Caption"), "Пройдено уровней");
    EXPECT_EQ(driver.TextOf(Card + "ChartTitle"), "Найдено слов по длине");
}

TEST_F(ProfilePanelTest, ANewPlayerIsNamedByTheHashAndAnUnknownAvatarShowsTheFirst) {
    Profile::settings->data->avatar = "avatar_unicorn";
    ProfilePanel* panel = ShowProfile();
    EXPECT_EQ(driver.TextOf(Card + "PlayerName"), "Player_h4sh");
    EXPECT_EQ(panel->avatarImage.Get()->GetSprite(), panel->avatarsCfg.commonAvatars.front().sprite);

    ProfileAvatarPanel* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(NameField()->GetText(), "Player_h4sh");
    EXPECT_EQ(driver.Find(Editor + "Content")->ChildCount(), 9) << "eight cells and the hidden template";
    for (const auto& avatar : editor->avatarsCfg.commonAvatars)
        EXPECT_FALSE(Selected(avatar.id)) << avatar.id;
    EXPECT_EQ(driver.Find(Editor + "SaveButton"), nullptr);

    ASSERT_TRUE(driver.Tap(Editor + "Content/Avatar_avatar_dog"));
    EXPECT_TRUE(Selected("avatar_dog"));
    ASSERT_TRUE(driver.Tap(Editor + "Content/Avatar_avatar_fox"));
    EXPECT_FALSE(Selected("avatar_dog"));
    EXPECT_TRUE(Selected("avatar_fox"));
    ASSERT_TRUE(driver.Tap(Editor + "SaveButton"));
    driver.StepFrame();
    EXPECT_FALSE(UI::ProfileAvatarPanel.isShow);
    EXPECT_EQ(Profile::settings->data->avatar, "avatar_fox");
    EXPECT_EQ(Profile::settings->data->nickname, "Player_h4sh") << "the shown name passes the check";
    EXPECT_EQ(panel->avatarImage.Get()->GetSprite(), panel->avatarsCfg.GetAvatarSprite("avatar_fox"));
}

TEST_F(ProfilePanelTest, ATypedNameIsCleanedAndASaveRedrawsTheProfile) {
    ShowProfile();
    OpenEditor();
    EXPECT_TRUE(Selected("avatar_cat")) << "no avatar yet: the first one";
    TypeName("Вася__Пупкин!");
    EXPECT_EQ(NameField()->GetText(), "Вася_Пупкин");
    ASSERT_NE(driver.Find(Editor + "SaveButton"), nullptr);
    ASSERT_TRUE(driver.Tap(Editor + "SaveButton"));
    driver.StepFrame();
    EXPECT_EQ(Profile::settings->data->nickname, "Вася_Пупкин");
    EXPECT_EQ(Profile::settings->data->avatar, "avatar_cat");
    EXPECT_EQ(driver.TextOf(Card + "PlayerName"), "Вася_Пупкин");
}

TEST_F(ProfilePanelTest, ANameTooShortHidesSaveAndCloseForgetsTheChoices) {
    ShowProfile();
    OpenEditor();
    TypeName("A");
    EXPECT_EQ(driver.Find(Editor + "SaveButton"), nullptr);
    TypeName("Al");
    EXPECT_NE(driver.Find(Editor + "SaveButton"), nullptr);
    ASSERT_TRUE(driver.Tap(Editor + "Content/Avatar_avatar_panda"));
    ASSERT_TRUE(driver.Tap(Editor + "CloseButton"));
    driver.StepFrame();
    EXPECT_FALSE(UI::ProfileAvatarPanel.isShow);
    EXPECT_FALSE(Profile::settings->data->nickname.has_value());
    EXPECT_FALSE(Profile::settings->data->avatar.has_value());
    EXPECT_EQ(driver.TextOf(Card + "PlayerName"), "Player_h4sh");
}

TEST_F(ProfilePanelTest, WithoutAvatarsThePictureStaysEmptyAndNoCellIsOffered) {
    Engine::Resources::RegisterBuilder(
        UI::ProfileAvatarPanel.resourcePath, Engine::Resources::Builder([](Engine::GameObject* parent) {
            Engine::GameObject* root = ProfileAvatarPanel::Build(parent);
            root->GetComponent<ProfileAvatarPanel>()->avatarsCfg.commonAvatars.clear();
            return root;
        }));
    ProfilePanel* panel = ShowProfile();
    panel->avatarsCfg.commonAvatars.clear();
    panel->Refresh();
    EXPECT_EQ(panel->avatarImage.Get()->GetSprite(), nullptr);
    OpenEditor();
    EXPECT_EQ(driver.Find(Editor + "Content")->ChildCount(), 1) << "only the hidden template";
    EXPECT_EQ(driver.Find(Editor + "SaveButton"), nullptr);
}

}  // namespace
}  // namespace Game::Testing
