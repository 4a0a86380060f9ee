/*
 * Plays on the real level screen to check how extra deck cards are bought with coins or for an ad,
 * and how a deck card is opened, returned, played and taken back. The fixture prepares the config,
 * the panels and level 7; tests then empty the pile, use one of the two popups and compare the
 * deck, the coins and the reported events. Taps and shows take effect over the following frames,
 * so the driver is stepped before the results are read. Deck, coins and config persist within a
 * test, which is why the loops clear or empty things between rows.
 */
#include <gtest/gtest.h>

#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "libs/core/Stats.h"
#include "scripts/core/Application.h"
#include "scripts/dictionary/DictionaryData.h"
#include "scripts/level/DeckCardBehaviour.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/scheme/AllGoalsData.h"
#include "scripts/scheme/AlphabetData.h"
#include "scripts/scheme/ExtraDeckData.h"
#include "scripts/scheme/LevelGoalsData.h"
#include "scripts/stats/UseBoosterEvent.h"
#include "scripts/ui/PanelsRoot.h"
#include "scripts/ui/Screens.h"
#include "scripts/ui/level/BuyCardsOptionsPanel.h"
#include "scripts/ui/level/BuyCardsPanel.h"
#include "scripts/ui/level/LevelPanel.h"
#include "sdk/ads/Ads.h"
#include "tests/scripts/level/LevelsTest.h"
#include "tests/support/LevelCard.h"
#include "tests/support/TestAds.h"

namespace Game::Testing {
namespace {

// The real level screen with its deck and the two popups on the shell.
class BuyCardsPanelTest : public LevelsTest {
protected:
    BuyCardsPanelTest() {
        // Resources and UI are global, so whatever an earlier test left is cleared before this
        // fixture registers its own panels.
        Engine::Resources::Reset();
        UI::Reset();
        Screens::Register();
        LevelPanel::Register();
        BuyCardsPanel::Register();
        BuyCardsOptionsPanel::Register();
        auto& alphabet = Cfg::alphabet.emplace();
        alphabet.vowels = "A";
        alphabet.letters.emplace();
        // The letters include all three of CAT, the only word in the dictionary. Init() follows
        // once vowels and letters are both filled in.
        for (char16_t letter : std::u16string(u"ACT*"))
            alphabet.letters->push_back({letter, 1});
        alphabet.Init();
        Cfg::dictionary.emplace("CAT\n");
        Cfg::levelGoals.emplace();
        Cfg::allGoals.emplace();
        auto& deck = Cfg::extraDeck.emplace();
        // Equal amounts for coins and for an ad make the MoreButton open the single offer; a test
        // that wants the options panel makes them differ.
        deck.addCardAmount = 2;
        deck.addCardForAdAmount = 2;
        // With one price in the list, a second coin purchase in the same level still costs 1500.
        deck.addCardPrices = std::vector<std::int32_t>{1500};
        deck.returnCardPrices = std::vector<std::int32_t>{50};
        InputBoardBehaviour::Reset();
        Engine::GameObject::Create("Application")->AddComponent<Application>();
        PanelsRoot::Build();
        Scheme::LevelData level;
        level.level = 7;
        level.cards = std::vector<Scheme::CardData>{Card(1, 2, 0, u'C'), Card(3, 2, 0, u'A')};
        LevelController::PlayLevel(level);
        driver.StepSeconds(1.5);
        // Enough for the dearest test here, which buys twice for 1500 coins.
        Profile::items->AccrueItem(ProfileItems::Coins, 5000, {});
    }

    ~BuyCardsPanelTest() override {
        InputBoardBehaviour::Reset();
        UI::Reset();
        Engine::Resources::Reset();
    }

    static ExtraDeckBehaviour& Deck() { return *LevelPanel::instance->extraDeck; }
    template <typename T>
    static T& Shown(Tav::Panel& panel) {
        // The cast gives null for another behaviour type and is dereferenced at once, so the panel
        // must already be shown and T must be its own behaviour.
        return *dynamic_cast<T*>(panel.behaviour.Get());
    }
    void EmptyThePile() {
        // Draws until no covered card is left, then gives the moves half a second to finish before
        // anything is tapped.
        while (Deck().CoveredCardsCount() > 0)
            Deck().DrawNextCard(0);
        driver.StepSeconds(0.5);
    }
};

TEST_F(BuyCardsPanelTest, TheEmptyPileOffersMoreCardsAndCoinsBuyThem) {
    EmptyThePile();
    ASSERT_TRUE(Deck().moreButton->Object().ActiveSelf());
    EXPECT_EQ(Deck().moreCountText->GetText(), "+2");
    ASSERT_TRUE(driver.Tap("MoreButton"));
    driver.StepSeconds(0.5);
    ASSERT_TRUE(UI::BuyCardsPanel.isShow);
    auto& panel = Shown<BuyCardsPanel>(UI::BuyCardsPanel);
    // The single offer shows the price plainly; the options panel groups its thousands.
    EXPECT_EQ(panel.restoreCoinsPricedText->GetText(), "1500");
    EXPECT_EQ(panel.cardsCountRewardText->GetText(), "+2");
    // The balance is read rather than taken to be 5000, so the check holds whatever the profile
    // started with.
    const std::int32_t coins = Profile::items->GetCount(ProfileItems::Coins);
    ASSERT_TRUE(driver.Tap("ForCoinsButton"));
    driver.StepSeconds(0.5);
    EXPECT_FALSE(UI::BuyCardsPanel.isShow);
    EXPECT_EQ(Deck().CoveredCardsCount(), 2);
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins), coins - 1500);

    BuyCardsOptionsPanel::Show(1500);
    driver.StepSeconds(0.3);
    EXPECT_EQ(Shown<BuyCardsOptionsPanel>(UI::BuyCardsOptionsPanel).coinsPriceText->GetText(), "1 500");
}

TEST_F(BuyCardsPanelTest, TooFewCoinsOpenTheBankAndTheOfferStays) {
    // Sets the balance outright, replacing the fixture's 5000 coins, since accruing could only add
    // to them. Ten coins cannot pay the 1500 asked below.
    Profile::items->SetCountByCheat(ProfileItems::Coins, 10);
    EmptyThePile();
    UI::BuyCardsPanel.Show({1500, 2});
    driver.StepSeconds(0.3);
    Shown<BuyCardsPanel>(UI::BuyCardsPanel).ForCoins();
    driver.StepSeconds(0.3);
    // The bank opens over the offer instead of replacing it, so the player can return to the
    // purchase; no coin is taken and no card added.
    EXPECT_TRUE(UI::BankPanel.isShow);
    EXPECT_TRUE(UI::BuyCardsPanel.isShow);
    EXPECT_EQ(Deck().CoveredCardsCount(), 0);
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins), 10);
}

TEST_F(BuyCardsPanelTest, TheAdLimitHidesTheAdButtonOfTheSingleOffer) {
    struct Case {
        std::int32_t maxUsePerLevel;
        int adPurchases;
        bool adShown;
    };
    // The ad button goes once the ad purchases reach the limit: one of 2 keeps it, two of 2 hide
    // it. A limit of 0 hides it from the start, and a negative one means no limit, so five
    // purchases at -1 still leave it shown.
    for (const Case& c : {Case{2, 1, true}, Case{2, 2, false}, Case{0, 0, false}, Case{-1, 5, true}}) {
        SCOPED_TRACE(c.maxUsePerLevel);
        Cfg::extraDeck->maxUsePerLevel = c.maxUsePerLevel;
        // Each row starts from a cleared deck, so that adPurchases is the number being tested. The
        // purchases are then made straight on the deck, marked as ad ones, without playing any ad.
        Deck().Clear();
        for (int i = 0; i < c.adPurchases; ++i)
            Deck().AddCardsToDeck(true, 1);
        UI::BuyCardsPanel.Show({100, 2});
        driver.StepSeconds(0.3);
        auto& panel = Shown<BuyCardsPanel>(UI::BuyCardsPanel);
        EXPECT_EQ(panel.forAdButton->Object().ActiveSelf(), c.adShown);
        // The spacer takes the ad button's place, so exactly one of the two is active.
        EXPECT_EQ(panel.spacer->ActiveSelf(), !c.adShown);
        UI::BuyCardsPanel.Close();
        driver.StepSeconds(0.3);
    }
}

TEST_F(BuyCardsPanelTest, AnAdGivesCardsOnlyWhenItIsWatched) {
    auto& network = Sdk::SimulatedAdNetwork::Shared();
    TestSupport::TestAds::Start();
    driver.StepSeconds(0.2);
    EmptyThePile();
    // The unwatched ad has to come first: it leaves the pile empty, so the watched one can be
    // checked for exactly 2 cards. In the other order those 2 cards would still be there when 0 is
    // expected.
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        Sdk::AdUnitScript script;
        // An untouched script grants the reward. The unit is scripted anew in each round, so
        // NoReward does not linger into the watched one.
        if (!watched)
            script.rewardOrder = Sdk::RewardOrder::NoReward;
        network.ScriptUnit(TestSupport::TestAds::RewardedUnit, script);
        UI::BuyCardsPanel.Show({100, 2});
        driver.StepSeconds(0.3);
        Shown<BuyCardsPanel>(UI::BuyCardsPanel).ForAdButton();
        driver.StepSeconds(1.0);
        // The popup closes whether or not the reward came.
        EXPECT_FALSE(UI::BuyCardsPanel.isShow);
        EXPECT_EQ(Deck().CoveredCardsCount(), watched ? 2 : 0);
        EXPECT_EQ(Deck().CardAdsAdditionCounter(), watched ? 1u : 0u);
    }
}

TEST_F(BuyCardsPanelTest, EachPurchaseReportsTheExtraCardsWithItsPanelsMoneyAndAdMark) {
    TestSupport::TestAds::Start();
    driver.StepSeconds(0.2);
    std::vector<UseBoosterEvent> events;
    VardixGames::Core::Stats::Add<UseBoosterEvent>(
        [&events](const UseBoosterEvent& e) { events.push_back(e); });
    struct Case {
        const char* name;
        std::int32_t adAmount;  // 2 (the coin amount) gives the single offer, 5 the options
        const char* button;
        bool byAds;
        std::int32_t money;
        std::int32_t cards;
    };
    // The single offer gives 2 cards either way, while the options panel gives 2 for coins and 5
    // for the ad, following the two configured amounts.
    const Case cases[] = {
        {"single offer, coins", 2, "ForCoinsButton", false, 1500, 2},
        {"single offer, ad", 2, "ForAdButton", true, 0, 2},
        {"options, coins", 5, "ForCoinsButton", false, 1500, 2},
        // The options panel reports the coin price with its ad too.
        {"options, ad", 5, "ForAdButton", true, 1500, 5},
    };
    // The rows run on one deck: the 2 or 5 cards bought in a row are drawn by EmptyThePile() in
    // the next, which brings the MoreButton back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cfg::extraDeck->addCardForAdAmount = c.adAmount;
        EmptyThePile();
        // Cleared after the pile is emptied, so the single event expected below can only come from
        // this row's purchase.
        events.clear();
        ASSERT_TRUE(driver.Tap("MoreButton"));
        driver.StepSeconds(0.5);
        EXPECT_EQ(UI::BuyCardsPanel.isShow, c.adAmount == 2);
        EXPECT_EQ(UI::BuyCardsOptionsPanel.isShow, c.adAmount != 2);
        ASSERT_TRUE(driver.Tap(c.button));
        driver.StepSeconds(1.0);
        EXPECT_FALSE(UI::BuyCardsPanel.isShow || UI::BuyCardsOptionsPanel.isShow);
        EXPECT_EQ(Deck().CoveredCardsCount(), c.cards);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].boosterName, "extra_card");
        EXPECT_EQ(events[0].level, 7);
        EXPECT_EQ(events[0].byAds, c.byAds);
        EXPECT_EQ(events[0].money, c.money);
    }
}

TEST_F(BuyCardsPanelTest, OnTheLevelScreenThePileOpensTheTopCardPlaysAndCoinsPutItBack) {
    ASSERT_EQ(Deck().UncoveredCards().size(), 1u);
    const std::int32_t pile = Deck().CoveredCardsCount();
    EXPECT_FALSE(Deck().returnButton->Object().ActiveSelf());

    // The last covered card is the top of the pile, the one a player can reach.
    driver.TapAt(TestSupport::FrameDriver::ScreenCentreOf(Deck().CoveredCards().back()->Object()));
    driver.StepSeconds(0.5);
    ASSERT_EQ(Deck().UncoveredCards().size(), 2u);
    EXPECT_EQ(Deck().CoveredCardsCount(), pile - 1);
    EXPECT_EQ(driver.TextOf("ReturnButton"), "50");

    const std::int32_t coins = Profile::items->GetCount(ProfileItems::Coins);
    // Kept from before the return, to show that the very same card object goes back on top of the
    // pile and not a new one.
    DeckCardBehaviour* top = Deck().CurrentCard();
    ASSERT_TRUE(driver.Tap("ReturnButton"));
    driver.StepSeconds(0.5);
    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins), coins - 50);
    EXPECT_EQ(Deck().CoveredCardsCount(), pile);
    EXPECT_EQ(Deck().CoveredCards().back(), top);
    // With a single open card left the button hides again, as it was at the start.
    EXPECT_FALSE(Deck().returnButton->Object().ActiveSelf());

    DeckCardBehaviour* open = Deck().CurrentCard();
    driver.TapAt(TestSupport::FrameDriver::ScreenCentreOf(open->Object()));
    driver.StepSeconds(0.5);
    EXPECT_TRUE(open->IsOnInputBoard());
    // The only open card is now on the input board, so the deck has no current card until it comes
    // back.
    EXPECT_EQ(Deck().CurrentCard(), nullptr);
    // The centre is worked out again because the card has moved to the board; tapping it there
    // sends it back to the deck.
    driver.TapAt(TestSupport::FrameDriver::ScreenCentreOf(open->Object()));
    driver.StepSeconds(0.5);
    EXPECT_FALSE(open->IsOnInputBoard());
    EXPECT_EQ(Deck().CurrentCard(), open);
}

}  // namespace
}  // namespace Game::Testing
