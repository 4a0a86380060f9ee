// The level screen on the shell, played with taps as a player would: a show with its background
// and the new-chapter popup, the end of a level, the admin console's long tap, and the holder
// layout of the screen's side items.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "libs/admin/Admin.h"
#include "libs/lang/LangText.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/audio/SingleAudioClip.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Application.h"
#include "scripts/level/ExtraGoalBehaviour.h"
#include "scripts/level/LevelGoalComponent.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "scripts/ui/level/HolderGroup.h"
#include "scripts/ui/level/HolderItem.h"
#include "sdk/ads/Ads.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/overlay/AdPlaceholders.h"
#include "tests/libs/tav/TestPictures.h"
#include "tests/scripts/level/LevelScreenFixture.h"
#include "tests/scripts/ui/menu/RecordingPanel.h"
#include "tests/support/TestAds.h"

namespace Game::Testing {
namespace {

using VardixGames::Admin::Admin;

using LevelScreenTest = LevelScreenFixture;

// Follows a whole level in one go: a covered card that ignores its tap, a word that uncovers the
// next one, and the word that empties the field.
TEST_F(LevelScreenTest, AFixtureLevelPlaysWordByWordToItsEnd) {
    LevelController::PlayLevel(FixtureLevel());
    // Waits out the deal; the cards are tapped only after it.
    driver.StepSeconds(1.0);
    ASSERT_NE(LevelPanel::instance, nullptr);
    auto& field = *LevelPanel::instance->field;
    EXPECT_TRUE(field.IsLoadedLevel());
    EXPECT_FALSE(CardOf(u'D').Opened());

    // A tap on the half of D that no card lies on reaches D, which ignores it: it is covered.
    TapCard(u'D');
    EXPECT_TRUE(LevelPanel::instance->inputBoard->InputCards().empty());

    TapCard(u'C');
    TapCard(u'A');
    TapCard(u'T');
    // The letters stand in the order of the taps, not in the order of the cards on the field.
    EXPECT_EQ(InputBoardBehaviour::CurrentLetters(), "CAT");
    EXPECT_TRUE(driver.Tap("Apply"));
    driver.StepSeconds(1.5);
    EXPECT_EQ(field.LeftCardsCount(), 3);
    EXPECT_EQ(LevelController::CurrentLevelScore(), 2 * (3 + 1 + 1));
    // C was the card covering D, so D opens once the word has left.
    EXPECT_TRUE(CardOf(u'D').Opened());

    TapCard(u'D');
    TapCard(u'O');
    TapCard(u'G');
    EXPECT_TRUE(driver.Tap("Apply"));
    driver.StepSeconds(1.5);
    EXPECT_FALSE(field.AnyCardsLeft());
    // DOG adds 2 x (2 + 1 + 2) = 10 to CAT's 10, which makes 20.
    EXPECT_EQ(LevelController::CurrentLevelScore(), 10 + 2 * (2 + 1 + 2));
    EXPECT_FALSE(LevelController::IsLevelPlaying());
    EXPECT_EQ(winPanels, 1);
    // Input is switched off at the end of the level, and the fixture's win hook only counts, so
    // nothing here turns it back on.
    EXPECT_FALSE(Engine::EventSystem::IsEnabled());
}

// Two chapters of four levels, each with its own background picture.
class ChapterScreenTest : public LevelScreenFixture {
protected:
    // Runs after the fixture's constructor, so the recording builder takes the place of the one
    // Screens::Register set up for the new-chapter panel. The asset root and the chapter files
    // have to be in place before Initialize loads them. With four levels to a chapter, level 5 is
    // the first of chapter 2.
    ChapterScreenTest() {
        // The fixture chapters instead of the shipped ones.
        Engine::Resources::SetAssetsRoot(testFolder.Path() / "assets");
        WriteChapters("En", 2, 4);
        for (const char* picture : {"chapter_1_en", "chapter_2_en"})
            WriteAsset(std::string("UI/Adventure/ChaptersSprite/") + picture + ".png", TavTest::kPng);
        LevelsManager::Instance().Initialize();
        Engine::Resources::RegisterBuilder(UI::NewChapterPanel.resourcePath,
                                           Engine::Resources::Builder(&RecordingPanel::Build));
        RecordingPanel::shows.clear();
    }

    // Compares the sprites themselves, not their names, so it relies on Load returning the same
    // sprite for the same path.
    bool ShowsPicture(const char* picture) {
        return Screen().backgroundImage->GetSprite() ==
               Engine::Sprites::Load(std::string("UI/Adventure/ChaptersSprite/") + picture);
    }

    float FieldAlpha() { return Screen().field->Object().GetComponent<Engine::CanvasGroup>()->Alpha(); }
};

TEST_F(ChapterScreenTest, TheNewChapterPopupComesBeforeTheFirstTryOfAChaptersFirstLevel) {
    struct Case {
        std::int32_t current;
        std::int32_t played;
        std::int32_t triesBefore;
        bool popup;
        const char* picture;
    };
    // The popup needs three things at once: the level played is the current one, it opens a
    // chapter after the first, and it has not been tried yet. Level 5 with 0 tries meets them and
    // still shows chapter 1's picture behind the popup. One earlier try, level 1, a replay of
    // level 3 or level 6 each break one condition, and the picture is then that of the played
    // level's chapter.
    for (const Case& c : {Case{5, 5, 0, true, "chapter_1_en"}, Case{5, 5, 1, false, "chapter_2_en"},
                          Case{1, 1, 0, false, "chapter_1_en"}, Case{5, 3, 0, false, "chapter_1_en"},
                          Case{6, 6, 0, false, "chapter_2_en"}}) {
        SCOPED_TRACE("current " + std::to_string(c.current) + ", played " + std::to_string(c.played) +
                     ", tries " + std::to_string(c.triesBefore));
        SetCurrentLevel(c.current);
        Profile::levels->data->triesCount = c.triesBefore;
        // The list is static and outlives a case, so it is emptied for the count below.
        RecordingPanel::shows.clear();
        LevelController::PlayLevel(*LevelsManager::Instance().GetLevel(c.played));
        driver.StepSeconds(1.0);
        EXPECT_EQ(RecordingPanel::shows.size(), c.popup ? 1u : 0u);
        EXPECT_TRUE(ShowsPicture(c.picture));
        // While the popup is up the field is not loaded and input is off; without a popup both are
        // ready after the same second.
        EXPECT_EQ(Screen().field->IsLoadedLevel(), !c.popup);
        EXPECT_EQ(Engine::EventSystem::IsEnabled(), !c.popup);
        if (c.popup) {
            // Nothing of the level starts until the popup is done.
            EXPECT_FLOAT_EQ(FieldAlpha(), 0.0f);
            EXPECT_FALSE(Screen().extraGoal->Object().ActiveSelf());
            EXPECT_EQ(Screen().extraGoal->Data(), nullptr);
            // The panel receives the chapter and an action that continues the level. The recording
            // panel only stores them, so the test has to run the action and close the panel
            // itself.
            const auto& show = RecordingPanel::shows[0];
            ASSERT_EQ(show.size(), 2u);
            EXPECT_EQ(std::any_cast<Scheme::ChapterData>(show[0]).chapterId, 2);
            std::any_cast<Engine::Action>(show[1])();
            UI::NewChapterPanel.Close();
            driver.StepSeconds(1.0);
            EXPECT_TRUE(Screen().field->IsLoadedLevel());
            EXPECT_TRUE(Engine::EventSystem::IsEnabled());
        }
        // Both ways must end in the same state: the field visible and the extra goal filled in.
        EXPECT_FLOAT_EQ(FieldAlpha(), 1.0f);
        EXPECT_NE(Screen().extraGoal->Data(), nullptr);
        // Ends the level so that the next case does not start on top of a running one.
        LevelController::FinishLevel();
    }
}

TEST_F(ChapterScreenTest, AChapterWithoutAShippedPictureShowsTheOneDrawnForIt) {
    SetCurrentLevel(6);
    LevelController::PlayLevel(*LevelsManager::Instance().GetLevel(6));
    driver.StepFrame();
    // Pictures were written for chapters 1 and 2 alone, so chapter 7 has to be drawn.
    const std::string unshipped = std::string(ChapterBackgrounds::PathPrefix) + "7";
    Screen().SetBackgroundImage(unshipped);
    const auto drawn = Screen().backgroundImage->GetSprite();
    ASSERT_NE(drawn, nullptr);
    // Asking again for the same path gives the very sprite on screen, so the drawn picture is kept
    // and not made anew.
    EXPECT_EQ(drawn, ChapterBackgrounds::Get(unshipped));
    // A path that names no chapter leaves the picture as it is.
    Screen().SetBackgroundImage("UI/Other/missing");
    EXPECT_EQ(Screen().backgroundImage->GetSprite(), drawn);
    LevelController::FinishLevel();
}

TEST_F(LevelScreenTest, TheTutorialLevelsCompleteShortlyAfterTheLastLanding) {
    struct Case {
        std::int32_t level;
        bool tutorial;
        bool delayed;
    };
    // The delay needs both a tutorial and level 1 or 2: level 3 in a tutorial and level 2 outside
    // one end with the last landing.
    for (const Case& c :
         {Case{2, true, true}, Case{1, true, true}, Case{3, true, false}, Case{2, false, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.tutorial ? ", tutorial" : ""));
        Play(FixtureLevel(c.level));
        // Set in each case, false included, so that no case depends on the flag of the one before.
        LevelController::SetTutorialLevel(c.tutorial);
        SpellAndApply(u"CAT");
        driver.StepSeconds(1.5);
        SpellAndApply(u"DOG");
        // Asserted, because the times below count from the last landing and mean nothing if it did
        // not come.
        ASSERT_TRUE(driver.StepUntil([&] { return Screen().goalComponent->FlyingCards().empty(); }));
        EXPECT_EQ(LevelController::IsLevelPlaying(), c.delayed);
        // The delayed end falls between 1.1 s and 1.3 s after the last landing: still playing at
        // the first check, finished at the second.
        driver.StepSeconds(1.1);
        EXPECT_EQ(LevelController::IsLevelPlaying(), c.delayed);
        driver.StepSeconds(0.2);
        EXPECT_FALSE(LevelController::IsLevelPlaying());
    }
}

TEST_F(LevelScreenTest, TheLevelMusicStartsAndTheDealSoundWaitsForTheFirstLevelsTutorial) {
    // The null backend replaces the real one before the sound controller is created, and the
    // recorder keeps the plays by clip name.
    Engine::AudioDevice::UseBackend(std::make_unique<Engine::NullAudioBackend>());
    auto* sound = Engine::GameObject::Create("Sound")->AddComponent<VardixGames::UI::SoundController>();
    const auto clip = [](const char* name) {
        VardixGames::UI::SingleAudioClip audio;
        audio.clip = std::make_shared<Engine::AudioClip>(name, Engine::AudioDevice::Recorder(),
                                                         std::make_shared<bool>(true));
        return audio;
    };
    Application::instance->sounds.levelMusic = clip("music");
    Application::instance->sounds.dealDeck = clip("deal");
    struct Case {
        std::int32_t level;
        bool tutorialDone;
        bool deal;
    };
    // The completed tutorial stays in the profile for the later cases, so the case without it has
    // to come first.
    for (const Case& c : {Case{1, false, false}, Case{1, true, true}, Case{7, false, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.tutorialDone ? ", tutorial done" : ""));
        if (c.tutorialDone)
            Profile::tutorialProgress->AddCompleted("TutorialFirstLevel");
        // Drops the plays of the case before, so the count covers this deal alone.
        Engine::AudioDevice::Recorder()->ClearPlays();
        Play(FixtureLevel(c.level));
        EXPECT_EQ(sound->currentMusic, &Application::snd().levelMusic);
        const auto& plays = Engine::AudioDevice::Recorder()->Plays();
        EXPECT_EQ(
            std::count_if(plays.begin(), plays.end(), [](const auto& play) { return play.clip == "deal"; }),
            c.deal ? 1 : 0);
        LevelController::FinishLevel();
    }
}

TEST_F(LevelScreenTest, HoldingTheLevelNumberOpensTheAdminConsoleOnlyInDebug) {
    Play(FixtureLevel());
    EXPECT_EQ(Screen().levelText->Key()->id, "#level_number");
    EXPECT_EQ(Screen().levelText->Key()->values->at("level").ToText(), "7");
    int opened = 0;
    // Presses the middle of the level number and keeps the pointer down 0.2 s longer than the
    // screen's own hold time, so the test follows if that time changes. A call of the factory
    // counts as the console opening.
    const auto hold = [&] {
        Admin::cheatsFactory = [&opened] { ++opened; };
        const auto centre = TestSupport::FrameDriver::ScreenCentreOf(Screen().levelText->Object());
        driver.PointerMove(centre);
        driver.PointerDown(centre);
        driver.StepSeconds(Screen().adminHoldTime.TotalSeconds() + 0.2);
        driver.PointerUp(centre);
        driver.StepFrame();
    };
    hold();
    EXPECT_EQ(opened, 0);
    // The same hold is repeated with nothing but the debug setting changed, which pins the
    // difference on it.
    Profile::settings->ToggleDebug();
    hold();
    EXPECT_EQ(opened, 1);
}

TEST_F(LevelScreenTest, TheLevelAsksForTheBottomBannerUnlessAdsAreOffOrNotReady) {
    struct Case {
        bool inited;
        bool disabled;
        bool shown;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(std::string(c.inited ? "ready" : "not ready") + (c.disabled ? ", ads off" : ""));
        // AppLovin and the ad network keep their state between cases, so both are reset before the
        // next setup.
        AppLovin::Reset();
        Sdk::SimulatedAdNetwork::Shared().Reset();
        // Without Start the ads do not become ready, which is the second case. The two frames let
        // the start finish before the level asks for a banner.
        if (c.inited) {
            TestSupport::TestAds::Start();
            driver.StepFrames(2);
        }
        // Set before Play, so it is already in force when the level asks.
        AppLovin::SetDisabled(c.disabled);
        SetCurrentLevel(3);  // the banners' first level
        Play(FixtureLevel());
        EXPECT_EQ(AppLovinBannerController::ShownBanner(), c.shown ? "bottomBanner" : "");
        if (c.shown) {
            EXPECT_EQ(AppLovinBannerController::CurrentPlacement(), "level_screen");
            EXPECT_EQ(AppLovinBannerController::CurrentPosition(), Scheme::PlacementPosition::BottomCenter);
            // Ads bought away take the banner down at once.
            AppLovin::SetDisabled(true);
            EXPECT_EQ(AppLovinBannerController::ShownBanner(), "");
        }
        LevelController::FinishLevel();
    }
}

// The strip of the simulated bottom banner, as a window draws it, covers none of the screen's
// buttons (the deck's small ones below its cards included) at the two window sizes players use.
TEST_F(LevelScreenTest, TheBottomBannerCoversNoButtonOfTheScreen) {
    auto& network = Sdk::SimulatedAdNetwork::Shared();
    Sdk::AdPlaceholders placeholders(network);
    network.SetOverlay(&placeholders);
    TestSupport::TestAds::Start();
    // Lets banners start at level 1, so no current level has to be set as in the test above.
    TestSupport::TestAds::BannersFrom(1);
    driver.StepFrames(2);
    Play(FixtureLevel());
    for (const Engine::Vector2 size : {Engine::Vector2{540, 960}, Engine::Vector2{720, 1280}}) {
        SCOPED_TRACE(size.x);
        driver.Backend().SetScreenSize(size);
        // Gives the layout and the strip time to follow the new size before they are compared.
        driver.StepFrames(2);
        const auto strips = TestSupport::TestAds::BannerStrips();
        // Asserted because the next line reads the first strip.
        ASSERT_EQ(strips.size(), 1u);
        EXPECT_THAT(TestSupport::TestAds::ButtonsUnder(*strips[0], Screen().Object()), testing::IsEmpty());
    }
    // The network is shared and outlives the local placeholders, so it must let go of them before
    // they are destroyed.
    network.SetOverlay(nullptr);
}

TEST_F(LevelScreenTest, AHolderGroupOverflowsItsFirstMovableItemsToTheLeft) {
    Play(FixtureLevel());
    auto* root = Engine::GameObject::Create("Holders", &Screen().Object());
    // The tree is built while inactive and switched on after the group has its two holders and its
    // items.
    root->SetActive(false);
    auto* right = Engine::GameObject::Create("Right", root);
    auto* left = Engine::GameObject::Create("Left", root);
    std::vector<HolderItem*> items(6);
    // Created out of order on purpose: the "12345" below can then come only from sorting by order,
    // not from the order of creation.
    for (int order : {3, 5, 0, 1, 4, 2}) {
        auto* item =
            Engine::GameObject::Create("Item" + std::to_string(order), right)->AddComponent<HolderItem>();
        item->order = order;
        item->canChangeParent = order != 1;
        items[static_cast<std::size_t>(order)] = item;
    }
    auto* group = root->AddComponent<HolderGroup>();
    group->rightHolder = right;
    group->leftHolder = left;
    root->SetActive(true);
    EXPECT_EQ(group->HolderItems().size(), 6u);
    driver.StepFrame();

    // Takes the digits after "Item" in child order, so the result shows the arrangement too;
    // inactive children are included.
    const auto names = [](const Engine::GameObject* holder) {
        std::string shown;
        for (const auto* child : holder->Children())
            shown += child->Name().substr(4);
        return shown;
    };
    // The same digits sorted, for checks where just the holder of an item matters.
    const auto members = [&](const Engine::GameObject* holder) {
        std::string shown = names(holder);
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    // Six active items, four fit: the first two would go left, but the second may not move.
    EXPECT_EQ(names(left), "0");
    EXPECT_EQ(names(right), "12345");

    items[5]->Object().SetActive(false);
    items[4]->Object().SetActive(false);
    driver.StepFrame();
    // Items 0 to 3 are the active ones left, and four fit, so item 0 returns. Items 4 and 5 still
    // appear on the right because an inactive item keeps its parent.
    EXPECT_EQ(names(left), "");
    EXPECT_EQ(members(right), "012345");

    // An item the group leaves alone stays where it is.
    items[4]->isEnable = false;
    items[4]->Object().SetParent(left, false);
    items[5]->Object().SetActive(true);
    driver.StepFrame();
    // Items 0, 1, 2, 3 and 5 count now, one more than fits, so item 0 goes left again. Item 4 is
    // there because the test put it there.
    EXPECT_EQ(members(left), "04");
    EXPECT_EQ(members(right), "1235");
}

}  // namespace
}  // namespace Game::Testing
