#include "scripts/ui/menu/MainMenuPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "libs/core/Singleton.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/feature/starsgift/StarsGiftManager.h"
#include "scripts/iap/offers/OffersManager.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/notifications/GameNotifications.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/AdsOfferData.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/MarathonConfigData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/scheme/StarsGiftData.h"
#include "scripts/scheme/StarterPackData.h"
#include "scripts/scheme/TripleOfferData.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/tutorial/TutorialScript.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/overlay/AdPlaceholders.h"
#include "tests/scripts/ui/menu/MenuScene.h"
#include "tests/scripts/ui/menu/RecordingPanel.h"
#include "tests/support/TestAds.h"

namespace Game::Testing {
namespace {

std::string InMenu(const char* path) {
    return std::string("Panels/FrontCanvas/MainMenuPanel/") + path;
}

// The popups the chain may open, in its order.
const std::vector<Tav::Panel*>& ChainPopups() {
    static const std::vector<Tav::Panel*> popups{
        &UI::RewardGiftPanel,  &UI::MarathonStartPanel, &UI::MarathonEndPanel, &UI::PiggyBankPanel,
        &UI::TripleOfferPanel, &UI::OfferPanel,         &UI::AdsOfferPanel,    &UI::GoldWheelPanel,
        &UI::WheelPanel,       &UI::RatePanel};
    return popups;
}

// What the neighbour features answer when the menu asks whether their popup is due.
struct Answers {
    bool starsGiftFull = false;
    bool tutorial = false;
    bool marathonStart = false;
    bool marathonEnd = false;
    bool piggyBank = false;
    bool tripleOffer = false;
    bool offer = false;
    bool adsPopup = false;
    bool adsOffer = false;
    bool goldWheel = false;
    bool wheel = false;
};

// A tutorial of the menu that is due or not.
class MenuTutorial : public Tutorial {
public:
    explicit MenuTutorial(bool due) : due_(due) {}
    std::string Name() const override { return "MenuTutorial"; }
    bool StartCondition() override { return due_; }
    int Priority() override { return 0; }
    void OnComplete() override {}
    std::unique_ptr<TutorialScript> RunActions() override {
        return std::make_unique<TutorialScript>(std::vector<TutorialScript::Step>{});
    }

private:
    bool due_;
};

void UseMenuTutorial(bool due) {
    TutorialManager::kinds = [due] {
        std::vector<std::unique_ptr<Tutorial>> kinds;
        kinds.push_back(std::make_unique<MenuTutorial>(due));
        return kinds;
    };
    TutorialManager::Init();
}

// A marathon that has ended with its result unclaimed, or none at all.
void AwaitMarathonClaim(bool claimDue) {
    Cfg::marathon.emplace().minLevel = 1;
    if (!Cfg::profile)
        Cfg::profile.emplace();
    Cfg::profile->ratingScoreStep = 10;
    Profile::marathon->data->start =
        claimDue ? Engine::DateTime(2024, 1, 1, Engine::DateTimeKind::Utc) : Engine::DateTime::MinValue;
    Profile::marathon->data->isPrizeReceived = false;
}

// A bank holding every pack the offers show.
std::vector<Scheme::BankPackData> OfferPacks() {
    std::vector<Scheme::BankPackData> packs;
    for (const char* id :
         {"starterBundle", "proBundle", "removeAds", "removeAdsBonus", "triple_offer_1", "triple_offer_2",
          "triple_offer_3", "triple_offer_all", "expensive_triple_offer_1", "expensive_triple_offer_2",
          "expensive_triple_offer_3", "expensive_triple_offer_all"}) {
        Scheme::BankPackData& pack = packs.emplace_back();
        pack.id = id;
        pack.items->set("coins", 100);
    }
    return packs;
}

// The offers' rules set so that each offer is due at the current level or not.
void AwaitOffers(const Answers& a) {
    const std::int32_t level = Profile::levels->CurrentLevel();
    Cfg::bank.emplace().packs = OfferPacks();
    Profile::payments->data.emplace();
    OffersManager::Instance().popupShown = false;
    Cfg::tripleOffer.emplace().firstShowLevel = a.tripleOffer ? 1 : 1000;
    StarterPackData& starter = Cfg::starterPack.emplace();
    starter.levelsForStarterPack = a.offer ? std::vector<std::int32_t>{level} : std::vector<std::int32_t>{};
    starter.starterPackUpgradeLevel = 1000;
    // No band of the normal remove-ads offer; the bonus periods run from level 1 when asked for.
    Scheme::AdsOfferData& ads = Cfg::adsOffer.emplace();
    ads.AdsOfferUpgradeLevel = a.adsPopup || a.adsOffer ? 1 : 1000;
    ads.AdsOfferPopupLevel = a.adsPopup ? level : -1;
    ads.AdsOfferTimeHours = 24;
    if (!a.adsOffer) {
        // A bonus period running for long: no new one is due.
        Profile::payments->data->AdsOfferStartDate = Profile::events->GetTime();
        Profile::payments->data->AdsOfferNextStartDate = Profile::events->GetTime().AddDays(1000);
    }
}

void SetAnswers(const Answers& a) {
    Profile::starsGiftProgress->SetStars(a.starsGiftFull ? 10 : 0);
    UseMenuTutorial(a.tutorial);
    Marathon::NeedShowEventStart = a.marathonStart;
    AwaitMarathonClaim(a.marathonEnd);
    // A piggy bank never shown asks to be shown once its level is reached; one shown full at
    // the current count of purchases does not.
    Profile::piggyBank->data->lastShowAt = a.piggyBank ? -2 : Profile::piggyBank->data->boughtCounter;
    AwaitOffers(a);
    // The wheels answer through the menu's hook, gold first.
    MainMenuPanel::showDueWheel = [a]() -> Tav::Panel* {
        Tav::Panel* due = a.goldWheel ? &UI::GoldWheelPanel : (a.wheel ? &UI::WheelPanel : nullptr);
        if (due)
            due->Show();
        return due;
    };
}

class MainMenuPanelTest : public MenuSceneTest {
protected:
    MainMenuPanelTest() {
        Core::Singletons::ResetAll();
        GameNotifications::Reset();
        Cfg::starsGift.emplace();
        RecordingPanel::shows.clear();
        SetAnswers({});
        Engine::Resources::RegisterBuilder(UI::MainMenuPanel.resourcePath,
                                           Engine::Resources::Builder(&MainMenuPanel::Build));
        Engine::Resources::RegisterBuilder(UI::PrelevelPanel.resourcePath,
                                           Engine::Resources::Builder(&RecordingPanel::Build));
        for (Tav::Panel* panel : ChainPopups())
            Engine::Resources::RegisterBuilder(panel->resourcePath,
                                               Engine::Resources::Builder(&RecordingPanel::Build));
    }
    ~MainMenuPanelTest() override {
        Core::Singletons::ResetAll();
        GameNotifications::Reset();
    }

    static void SetLevel(std::int32_t level) { Profile::levels->data->currentLevel = level; }
    static void SetChapters(std::vector<Scheme::ChapterData> chapters) {
        LevelsManager::Instance().EditableChapters() = std::move(chapters);
    }
    MainMenuPanel* ShowMenu(MainMenuShowParam param = {}) {
        UI::MainMenuPanel.Show({param});
        return static_cast<MainMenuPanel*>(UI::MainMenuPanel.behaviour.Get());
    }
};

TEST_F(MainMenuPanelTest, ShowsTheLevelTheNextChapterAndTheLogoOfTheLanguage) {
    SetChapters({Chapter(1, 1, 50), Chapter(2, 51, 100)});
    SetLevel(7);
    ShowMenu();
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf(InMenu("LevelButton/Label")), "Level 7");
    EXPECT_EQ(driver.TextOf(InMenu("NextChapterLabel/Label")), "New chapter at level 51");
    EXPECT_NE(driver.Find(InMenu("LogoEn")), nullptr);
    EXPECT_EQ(driver.Find(InMenu("LogoRu")), nullptr);
    EXPECT_NE(driver.Find(InMenu("Hud")), nullptr);
}

TEST_F(MainMenuPanelTest, BeyondTheLastChapterTheNextChapterLabelHides) {
    SetChapters({Chapter(1, 1, 50)});
    SetLevel(51);
    ShowMenu();
    driver.StepFrame();
    ASSERT_NE(driver.FindAny(InMenu("NextChapterLabel")), nullptr);
    EXPECT_EQ(driver.Find(InMenu("NextChapterLabel")), nullptr);
}

TEST_F(MainMenuPanelTest, TheNewChaptersPictureWaitsForItsFirstTry) {
    SetChapters({Chapter(1, 1, 50), Chapter(2, 51, 100)});
    SetLevel(51);
    MainMenuPanel* menu = ShowMenu();
    EXPECT_EQ(menu->backgroundPath, Chapter(1, 1, 50).GetBackgroundSpritePath());
    EXPECT_EQ(driver.TextOf(InMenu("NextChapterLabel/Label")), "New chapter at level 51");

    Profile::levels->IncreaseTries();
    menu->Refresh();
    EXPECT_EQ(menu->backgroundPath, Chapter(2, 51, 100).GetBackgroundSpritePath());
    EXPECT_EQ(driver.TextOf(InMenu("NextChapterLabel/Label")), "New chapter at level 101");
    ASSERT_NE(menu->backgroundImage.Get()->GetSprite(), nullptr);
    EXPECT_EQ(menu->backgroundImage.Get()->GetSprite(), ChapterBackgrounds::Get(menu->backgroundPath));
}

TEST_F(MainMenuPanelTest, PlayOpensThePrelevelPopupWithTheLevelOrSaysThereIsNone) {
    SetChapters({Chapter(1, 1, 50)});
    SetLevel(7);
    ShowMenu();
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap(InMenu("LevelButton")));
    ASSERT_EQ(RecordingPanel::shows.size(), 1u);
    const auto* level = Tav::ShowArg<Scheme::LevelData>(RecordingPanel::shows[0], 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level, 7);
    EXPECT_EQ(Plays("tapBtn"), 1u);

    UI::PrelevelPanel.behaviour.Get()->Close();
    SetChapters({});
    driver.StepFrame();
    ASSERT_TRUE(driver.Tap(InMenu("LevelButton")));
    EXPECT_TRUE(UI::MessagePanel.isShow);
    EXPECT_EQ(driver.TextOf("Panels/FrontCanvas/MessagePanel/Window/Header"), "New levels are on their way!");
}

TEST_F(MainMenuPanelTest, TheMenuShowsTheTopBannerUnlessAdsAreOff) {
    TestSupport::TestAds::Start();
    TestSupport::TestAds::BannersFrom(1);
    driver.StepFrames(2);
    AppLovin::SetDisabled(true);
    ShowMenu();
    EXPECT_EQ(AppLovinBannerController::ShownBanner(), "");
    UI::MainMenuPanel.Close();
    driver.StepFrame();

    AppLovin::SetDisabled(false);
    ShowMenu();
    EXPECT_EQ(AppLovinBannerController::ShownBanner(), "bottomBanner");
    EXPECT_EQ(AppLovinBannerController::CurrentPosition(), Scheme::PlacementPosition::TopCenter);
    EXPECT_EQ(AppLovinBannerController::CurrentPlacement(), "main_screen");
}

// The strip of the simulated top banner, as a window draws it, leaves the HUD's counters and
// buttons free at the two window sizes players use.
TEST_F(MainMenuPanelTest, TheTopBannerCoversNoButtonOfTheMenu) {
    auto& network = Sdk::SimulatedAdNetwork::Shared();
    Sdk::AdPlaceholders placeholders(network);
    network.SetOverlay(&placeholders);
    TestSupport::TestAds::Start();
    TestSupport::TestAds::BannersFrom(1);
    driver.StepFrames(2);
    MainMenuPanel* menu = ShowMenu();
    for (const Engine::Vector2 size : {Engine::Vector2{540, 960}, Engine::Vector2{720, 1280}}) {
        SCOPED_TRACE(size.x);
        driver.Backend().SetScreenSize(size);
        driver.StepFrames(2);
        const auto strips = TestSupport::TestAds::BannerStrips();
        ASSERT_EQ(strips.size(), 1u);
        EXPECT_THAT(TestSupport::TestAds::ButtonsUnder(*strips[0], menu->Object()), testing::IsEmpty());
    }
    network.SetOverlay(nullptr);
}

TEST_F(MainMenuPanelTest, ALanguageSwitchRendersTheMenuAgain) {
    SetLevel(7);
    ShowMenu();
    driver.StepFrame();
    Profile::settings->ChangeLanguage("ru");
    driver.StepFrame();
    EXPECT_EQ(driver.TextOf(InMenu("LevelButton/Label")), "Уровень 7");
    EXPECT_NE(driver.Find(InMenu("LogoRu")), nullptr);
    EXPECT_EQ(driver.Find(InMenu("LogoEn")), nullptr);
}

struct ChainCase {
    const char* name;
    Answers answers;
    std::int32_t level;
    bool afterLevelWin;
    Tav::Panel* opens;  // null: none
    // With nothing due any more, the chain runs again when that popup closes and ends with the
    // notifications (the level is at least 6).
    bool reenters;
};

TEST_F(MainMenuPanelTest, TheEntryChainOpensTheFirstDuePopupAndGoesOnWhenItCloses) {
    Cfg::starsGift->GiftStages.emplace() = {{1, 10, 50}};
    Cfg::piggyBank.emplace().minLevel = 6;
    Cfg::piggyBank->maxCoins = 3000;
    InitialiseStore();
    Answers all{true, false, true, true, true, true, true, true, true, true, true};
    auto without = [](Answers a, bool Answers::*due) {
        a.*due = false;
        return a;
    };
    Answers fromOffers{};
    fromOffers.offer = fromOffers.adsPopup = fromOffers.adsOffer = fromOffers.goldWheel = fromOffers.wheel =
        true;
    Answers fromAdsOffer{};
    fromAdsOffer.adsOffer = fromAdsOffer.goldWheel = fromAdsOffer.wheel = true;
    Answers tutorial = all;
    tutorial.tutorial = true;
    const ChainCase cases[] = {
        {"after a win the stars gift comes first", all, 17, true, &UI::RewardGiftPanel, true},
        {"without a win a full stars gift waits", all, 17, false, &UI::MarathonStartPanel, false},
        {"a current tutorial stops everything", tutorial, 17, false, nullptr, false},
        {"a marathon announcement shows alone", all, 6, false, &UI::MarathonStartPanel, false},
        {"the marathon results", without(all, &Answers::marathonStart), 6, false, &UI::MarathonEndPanel,
         true},
        {"the piggy bank once the store is ready", Answers{.piggyBank = true, .tripleOffer = true}, 6, false,
         &UI::PiggyBankPanel, true},
        {"the triple offer", Answers{.tripleOffer = true, .offer = true}, 6, false, &UI::TripleOfferPanel,
         true},
        {"the starter offer", fromOffers, 6, false, &UI::OfferPanel, true},
        {"the remove-ads popup", without(fromOffers, &Answers::offer), 6, false, &UI::AdsOfferPanel, true},
        {"the remove-ads offer", fromAdsOffer, 6, false, &UI::AdsOfferPanel, true},
        {"the gold wheel", Answers{.goldWheel = true, .wheel = true}, 6, false, &UI::GoldWheelPanel, true},
        {"the daily wheel", Answers{.wheel = true}, 6, false, &UI::WheelPanel, true},
        {"level 17 asks for a rating", Answers{}, 17, false, &UI::RatePanel, true},
        {"level 6 ends with the notifications", Answers{}, 6, false, nullptr, false},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameNotifications::Reset();
        Profile::tutorialProgress->Reset();
        SetLevel(c.level);
        SetAnswers(c.answers);
        ShowMenu({0, c.afterLevelWin});
        // The offers wait a moment, then for the store, before they open.
        Pass(0.3);
        for (Tav::Panel* popup : ChainPopups())
            EXPECT_EQ(popup->isShow, popup == c.opens) << popup->resourcePath;
        EXPECT_EQ(GameNotifications::isInitialized, !c.opens && c.level >= 6 && !c.answers.tutorial);
        if (c.opens) {
            SetAnswers({});
            Profile::tutorialProgress->AddCompleted("rateus");
            c.opens->behaviour.Get()->Close();
            driver.StepFrames(4);
            EXPECT_EQ(GameNotifications::isInitialized, c.reenters);
        }
        UI::MainMenuPanel.behaviour.Get()->Close();
        for (Tav::Panel* popup : ChainPopups()) {
            if (popup->isShow)
                popup->behaviour.Get()->Close();
        }
        driver.StepFrames(2);
    }
}

TEST_F(MainMenuPanelTest, TheStarterOfferIsTriedOncePerShowing) {
    InitialiseStore();
    SetLevel(6);
    SetAnswers({.offer = true});
    ShowMenu();
    Pass(0.3);
    ASSERT_TRUE(UI::OfferPanel.isShow);
    UI::OfferPanel.behaviour.Get()->Close();
    driver.StepFrames(3);
    EXPECT_FALSE(UI::OfferPanel.isShow);
    EXPECT_TRUE(GameNotifications::isInitialized);
}

TEST_F(MainMenuPanelTest, APiggyBankWaitingForAStoreThatNeverStartsEndsTheChainWithoutAHandler) {
    Cfg::piggyBank.emplace().minLevel = 6;
    SetAnswers({.piggyBank = true});
    SetLevel(17);
    ShowMenu();
    Pass(6);
    EXPECT_FALSE(UI::PiggyBankPanel.isShow);
    EXPECT_FALSE(UI::RatePanel.isShow);
    EXPECT_FALSE(UI::PiggyBankPanel.onClosed.HasListeners());
}

TEST_F(MainMenuPanelTest, AMenuGoneWhileWaitingForTheStoreShowsNoPiggyBank) {
    Cfg::piggyBank.emplace().minLevel = 6;
    SetAnswers({.piggyBank = true});
    SetLevel(6);
    ShowMenu();
    driver.StepFrames(2);
    UI::MainMenuPanel.behaviour.Get()->Close();
    driver.StepFrames(2);
    InitialiseStore();
    Pass(1);
    EXPECT_FALSE(UI::PiggyBankPanel.isShow);
}

TEST_F(MainMenuPanelTest, ClosingTheRatingRunsTheChainAgainOnce) {
    SetLevel(17);
    ShowMenu();
    driver.StepFrames(2);
    ASSERT_TRUE(UI::RatePanel.isShow);
    Profile::tutorialProgress->AddCompleted("rateus");
    UI::RatePanel.behaviour.Get()->Close();
    driver.StepFrames(2);
    EXPECT_TRUE(GameNotifications::isInitialized);
    EXPECT_FALSE(UI::RatePanel.onClosed.HasListeners());
}

TEST_F(MainMenuPanelTest, AfterAWinAFullStarsGiftPaysFirstAndTheChainGoesOn) {
    Scheme::StarsGiftData& gift = *Cfg::starsGift;
    gift.LevelStart = 1;
    gift.GiftStages.emplace() = {{1, 10, 50}, {2, 20, 100}};
    SetLevel(17);
    Profile::starsGiftProgress->SetStars(8);
    // One star beyond the stage goes into the next.
    Feature::StarsGift::StarsGiftManager::Instance().IncreaseStars(3);
    const std::int32_t coins = Profile::items->GetCount(ProfileItems::Coins);
    ShowMenu({1.0f, true});
    Pass(1.1);
    ASSERT_TRUE(UI::RewardGiftPanel.isShow);
    EXPECT_FALSE(UI::RatePanel.isShow);
    ASSERT_EQ(RecordingPanel::shows.size(), 1u);
    EXPECT_EQ(*Tav::ShowArg<std::int32_t>(RecordingPanel::shows[0], 0), 50);
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins), coins + 50);
    EXPECT_EQ(Profile::starsGiftProgress->data->Index, 1);
    EXPECT_EQ(driver.TextOf(InMenu("StarsGift/Bar/Progress")), "10/10");

    UI::RewardGiftPanel.behaviour.Get()->Close();
    driver.StepFrames(3);
    EXPECT_EQ(driver.TextOf(InMenu("StarsGift/Bar/Progress")), "1/20");
    EXPECT_TRUE(UI::RatePanel.isShow);
}

TEST_F(MainMenuPanelTest, AfterAWinThePiggyBankCountsUpTheLevelsCoinsOnceAndTheChainGoesOn) {
    Scheme::PiggyBankData& piggy = Cfg::piggyBank.emplace();
    piggy.minLevel = 6;
    piggy.coinsPerLevel = 20;
    piggy.maxCoins = 3000;
    piggy.buyFromCoins = 1500;
    Cfg::starsGift->GiftStages.emplace() = {{1, 10, 50}};
    SetLevel(17);
    // 240 coins now, 220 a level ago.
    Profile::piggyBank->data->startLevel = 10;
    Profile::piggyBank->data->startCoins = 100;
    ShowMenu({0, true});
    driver.StepFrames(3);
    const int counting = std::stoi(driver.TextOf(InMenu("FeatureButtons/PiggyButton/Coins/Label")));
    EXPECT_GE(counting, 220);
    EXPECT_LT(counting, 230) << "the count starts from the coins a level ago";
    EXPECT_FALSE(Engine::EventSystem::IsEnabled()) << "touches wait for the count";
    EXPECT_FALSE(UI::RatePanel.isShow);
    Pass(1.6);
    EXPECT_EQ(driver.TextOf(InMenu("FeatureButtons/PiggyButton/Coins/Label")), "240");
    EXPECT_TRUE(Engine::EventSystem::IsEnabled());
    EXPECT_TRUE(UI::RatePanel.isShow) << "the chain started over without counting again";
    EXPECT_EQ(Plays("useTip"), 3u);
}

TEST_F(MainMenuPanelTest, AFullStarsGiftWaitsForAWin) {
    Cfg::starsGift->GiftStages.emplace() = {{1, 10, 50}};
    Profile::starsGiftProgress->SetStars(10);
    SetLevel(17);
    ShowMenu();
    driver.StepFrames(2);
    EXPECT_FALSE(UI::RewardGiftPanel.isShow);
    EXPECT_TRUE(UI::RatePanel.isShow);
}

TEST_F(MainMenuPanelTest, TheChainWaitsForTheShowsDelay) {
    SetLevel(17);
    ShowMenu({1.5f, false});
    Pass(1.4);
    EXPECT_FALSE(UI::RatePanel.isShow);
    Pass(0.2);
    EXPECT_TRUE(UI::RatePanel.isShow);
}

TEST_F(MainMenuPanelTest, AMenuGoneDuringItsDelayRunsNoChain) {
    SetLevel(17);
    ShowMenu({1.5f, false});
    driver.StepFrame();
    UI::MainMenuPanel.behaviour.Get()->Close();
    Pass(2);
    EXPECT_FALSE(UI::RatePanel.isShow);
}

TEST_F(MainMenuPanelTest, AMenuGoneWhileWaitingLeavesNoHandlerOnThePopup) {
    SetLevel(17);
    ShowMenu();
    driver.StepFrames(2);
    ASSERT_TRUE(UI::RatePanel.isShow);
    UI::MainMenuPanel.behaviour.Get()->Close();
    driver.StepFrames(2);
    EXPECT_FALSE(UI::RatePanel.onClosed.HasListeners());
    UI::RatePanel.behaviour.Get()->Close();
    driver.StepFrames(2);
    EXPECT_FALSE(GameNotifications::isInitialized);
}

}  // namespace
}  // namespace Game::Testing
