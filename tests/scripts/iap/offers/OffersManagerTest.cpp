/*
 * Checks the starter and pro offers, which share one schedule, and the triple offer, which has its
 * own behaviour object and a delay. A show goes from the rule check through a wait for the store
 * to an open panel, and leaves behind a completion mark for the pack and level and, from level 60
 * on, a date for the next show. The marks, the date and the purchases live in the profile and
 * carry over between the steps of a test, so the order of the steps matters. Dispose has to cancel
 * shows that are still waiting without blocking later ones.
 */
#include "scripts/iap/offers/OffersManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "libs/iap/IAP.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/offers/TripleOfferBehaviour.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/StarterPackData.h"
#include "scripts/ui/UI.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/scripts/iap/offers/OffersScene.h"
#include "tests/scripts/ui/menu/RecordingPanel.h"
#include "tests/support/LogCapture.h"

namespace Game::Testing {
namespace {

using OffersManagerTest = OffersSceneTest;

OffersManager& Offers() {
    return OffersManager::Instance();
}

// Returned by reference so that the tests can both set the date and read it. The profile is looked
// up on each call, which keeps it right after LoadLocal.
Engine::DateTime& NextStarterDate() {
    return Profile::payments->data->nextStarterOfferAppearDate;
}

TEST_F(OffersManagerTest, TheStarterThenTheProOfferShowOnceAtTheirLevelsAndThenEveryFewDays) {
    InitialiseStore();
    const Engine::DateTime now = Utc(2025, 3, 10, 12);
    // A default date stands for no date set.
    const Engine::DateTime never;
    struct Step {
        const char* name;
        std::int32_t level;
        std::optional<Engine::DateTime> nextDate;  // set before the menu entry
        const char* bought;                        // bought before the menu entry
        Tav::Panel* opens;
        const char* pack;
        std::optional<Engine::DateTime> nextDateAfter;
    };
    // The steps build on each other. The second visit at 28 opens nothing because the first left a
    // mark, and buying starterBundle moves the player on to proBundle, which keeps marks of its
    // own and so shows at 28 again. At 80 a past or missing date lets the offer show and moves the
    // date to 13 March, three days after now; a date one minute ahead holds it back. At 70 even a
    // past date is not enough.
    const Step steps[] = {
        {"level 28", 28, std::nullopt, nullptr, &UI::OfferPanel, "starterBundle", never},
        {"level 28 again", 28, std::nullopt, nullptr, nullptr, "", never},
        {"level 45", 45, std::nullopt, nullptr, &UI::OfferPanel, "starterBundle", never},
        {"level 60, the last listed, schedules the next", 60, std::nullopt, nullptr, &UI::OfferPanel,
         "starterBundle", now.AddDays(3)},
        {"level 70 with the date past", 70, now.AddDays(-1), nullptr, nullptr, "", now.AddDays(-1)},
        {"level 70 with no date", 70, never, nullptr, nullptr, "", never},
        {"level 80 with the date past", 80, now.AddDays(-1), nullptr, &UI::OfferPanel, "starterBundle",
         now.AddDays(3)},
        {"level 80 with the date ahead", 80, now.AddMinutes(1), nullptr, nullptr, "", now.AddMinutes(1)},
        {"level 80 with no date", 80, never, nullptr, &UI::OfferPanel, "starterBundle", now.AddDays(3)},
        {"the starter bought: the pro offer at 28", 28, never, "starterBundle", &UI::OfferProPanel,
         "proBundle", never},
        {"the pro offer's own mark", 28, never, nullptr, nullptr, "", never},
        {"the pro offer at 60", 60, never, nullptr, &UI::OfferProPanel, "proBundle", now.AddDays(3)},
        {"the pro bought: no offer", 45, never, "proBundle", nullptr, "", never},
        {"nor later", 80, never, nullptr, nullptr, "", never},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        SetNow(now);
        SetLevel(step.level);
        // With no value the date stays as the previous step left it, which is different from
        // never, the value that clears it.
        if (step.nextDate)
            NextStarterDate() = *step.nextDate;
        if (step.bought)
            Profile::payments->AddPurchase(step.bought);
        // Earlier shows are forgotten, so ShownPackId can report only a pack shown in this step.
        RecordingPanel::shows.clear();
        const bool due = Offers().NeedShowOffer();
        EXPECT_EQ(due, step.opens != nullptr);
        // The menu asks first; the show checks the rule again itself.
        Offers().TryShowOffer();
        driver.StepFrames(2);
        EXPECT_EQ(OpenPanel(), step.opens);
        EXPECT_EQ(ShownPackId(), step.pack);
        if (step.opens) {
            // The mark joins pack and level, as in "starterBundle28", so one pack can show once at
            // each listed level.
            EXPECT_TRUE(Profile::tutorialProgress->IsCompleted(step.pack + std::to_string(step.level)));
        }
        EXPECT_EQ(NextStarterDate(), step.nextDateAfter);
        CloseOffers();
    }
}

TEST_F(OffersManagerTest, TheNextDateIsSavedAtOnce) {
    InitialiseStore();
    SetNow(Utc(2025, 3, 10, 12));
    SetLevel(60);
    Offers().TryShowOffer();
    driver.StepFrame();
    ASSERT_EQ(OpenPanel(), &UI::OfferPanel);
    // The reload replaces the values in memory with the stored ones, so the date of 13 March,
    // three days on, must have been saved by the show itself.
    Profile::payments->LoadLocal();
    EXPECT_EQ(NextStarterDate(), Utc(2025, 3, 13, 12));
}

TEST_F(OffersManagerTest, AnOfferWithoutItsPackNeverShowsAndSaysWhy) {
    InitialiseStore();
    // Level 28 would normally bring this offer, so the missing pack is what holds it back.
    std::erase_if(*Cfg::bank->packs,
                  [](const Scheme::BankPackData& pack) { return pack.id == "starterBundle"; });
    SetLevel(28);
    TestSupport::LogCapture log;
    EXPECT_FALSE(Offers().NeedShowOffer());
    Offers().TryShowOffer();
    driver.StepFrames(2);
    EXPECT_EQ(OpenPanel(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "starterBundle"));
    // No mark is left, so the offer is not used up at this level by a show that did not happen.
    EXPECT_FALSE(Profile::tutorialProgress->IsCompleted("starterBundle28"));
}

TEST_F(OffersManagerTest, OnlyTheTripleOfferHasABehaviour) {
    TestSupport::LogCapture log;
    EXPECT_EQ(Offers().GetOfferBehaviour(OfferType::Starter), nullptr);
    // Asking for a type without a behaviour gives null and an error that names the type.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "OffersManager: Не найден оффер Starter"));
    OfferBehaviour* triple = Offers().GetOfferBehaviour(OfferType::Triple);
    ASSERT_NE(triple, nullptr);
    EXPECT_EQ(triple->Type(), OfferType::Triple);
    // The addresses are compared: it must be the very panel the UI holds, not one like it.
    EXPECT_EQ(&triple->GetPanel(), &UI::TripleOfferPanel);
}

// The menu went away while an offer was waiting: nothing opens, and the next menu's offers
// show as usual.
TEST_F(OffersManagerTest, DisposeStopsEveryWaitingShowAndTheNextShowStillWorks) {
    SetNow(Utc(2025, 3, 12, 12));
    SetLevel(28);
    // The first show level of 22 is below the player's 28, so the triple offer is due throughout
    // the test.
    Cfg::tripleOffer.emplace().firstShowLevel = 22;
    // The reference is kept across the Dispose calls below, so Dispose must stop the behaviour's
    // waiting and leave the object itself usable.
    OfferBehaviour& triple = *Offers().GetOfferBehaviour(OfferType::Triple);
    struct Case {
        const char* name;
        bool storeReady;
        double waitBeforeDispose;  // seconds
        int shows;
    };
    // The waits pick the stage that is interrupted: 0.05 seconds falls within the triple offer's
    // delay, while after 0.3 seconds the delay is over and the show is waiting for the store. The
    // last part of the test shows that 0.2 seconds is enough to open the panel. Two shows in a row
    // check that the first wait is not left running.
    const Case cases[] = {
        {"during the delay", true, 0.05, 1},
        {"during the store wait", false, 0.3, 1},
        {"a second show replacing the first", true, 0.05, 2},
        {"a second show during the store wait", false, 0.3, 2},
    };
    bool storeStarted = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.storeReady && !storeStarted) {
            InitialiseStore();
            storeStarted = true;
        }
        // Guards the case itself: with the store in the wrong state, the show would be stopped at
        // another stage than the name says.
        ASSERT_EQ(VardixGames::IAP::IAP::IsStoreInited(), c.storeReady);
        for (int show = 0; show < c.shows; ++show)
            triple.TryShow();
        // The starter offer has no delay: with the store ready it would open at once.
        if (!c.storeReady)
            Offers().TryShowOffer();
        Pass(c.waitBeforeDispose);
        Offers().Dispose();
        // The store comes up only after Dispose, so a store wait that had survived would now go on
        // and open its panel.
        if (!c.storeReady) {
            InitialiseStore();
            storeStarted = true;
        }
        // A full second is well beyond the delay, so a show that was not cancelled has time to
        // appear.
        Pass(1);
        EXPECT_EQ(OpenPanel(), nullptr);
        // The starter offer must not count as shown either, or it would be missing at the next
        // menu.
        EXPECT_FALSE(Profile::tutorialProgress->IsCompleted("starterBundle28"));
        CloseOffers();
        // Both the purchasing side and the simulated store are put back, so the next case can
        // begin without a ready store if it needs to.
        VardixGames::IAP::IAP::Reset();
        Sdk::SimulatedStore::Shared().Restart();
        storeStarted = false;
    }
    // After four rounds of Dispose, both kinds of offer must still open: the triple offer after
    // its delay, then the starter offer within two frames, since it has no delay.
    InitialiseStore();
    triple.TryShow();
    Pass(0.2);
    EXPECT_EQ(OpenPanel(), &UI::TripleOfferPanel);
    CloseOffers();
    Offers().TryShowOffer();
    driver.StepFrames(2);
    EXPECT_EQ(OpenPanel(), &UI::OfferPanel);
}

}  // namespace
}  // namespace Game::Testing
