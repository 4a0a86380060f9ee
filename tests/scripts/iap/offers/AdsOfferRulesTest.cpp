/*
 * Checks when the remove-ads offer is in its normal, bonus or disabled state and when its panel
 * opens, driven by the player's level and a clock set by hand. EnterMenu plays the menu's part: it
 * asks the manager what is due, shows it, reports the panel and closes it again. The state comes
 * from the configured level bands and from the dates kept in the profile's payments, so a test
 * sets the level and the time before it asks. The one-time popup is remembered in the manager
 * itself and lasts until the singletons are reset.
 */
#include <gtest/gtest.h>

#include <string>

#include "libs/core/Singleton.h"
#include "libs/iap/IAP.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/offers/OffersManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/AdsOfferData.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/iap/offers/OffersScene.h"

namespace Game::Testing {
namespace {

// Names make a failed comparison readable. The switch has no default, so compilers that check
// enums can warn when a state is added and not named here.
const char* StateName(AdsOfferState state) {
    switch (state) {
        case AdsOfferState::Disabled:
            return "Disabled";
        case AdsOfferState::Normal:
            return "Normal";
        case AdsOfferState::Bonus:
            return "Bonus";
    }
    return "?";
}

// Normal from level 5 to 9, the popup at 7, bonus periods of a day from level 30 with two days'
// pause after each.
class AdsOfferRulesTest : public OffersSceneTest {
protected:
    AdsOfferRulesTest() {
        InitialiseStore();
        // The offer data is created here and filled through the reference, so the tests do not
        // depend on the numbers in the shipped configuration.
        Scheme::AdsOfferData& ads = Cfg::adsOffer.emplace();
        ads.AdsOfferStartLevel = 5;
        ads.AdsOfferEndLevel = 10;
        ads.AdsOfferUpgradeLevel = 30;
        ads.AdsOfferPopupLevel = 7;
        ads.AdsOfferTimeHours = 24;
        ads.AdsOfferDelayDays = 2;
        OffersManager::Instance().AdsOfferChanged.Add([this] { ++changes; });
    }

    static OffersManager& Offers() { return OffersManager::Instance(); }
    static std::string State() { return StateName(Offers().GetAdsOfferState()); }
    // The menu's two remove-ads steps: which panel opened.
    Tav::Panel* EnterMenu() {
        // The popup has priority, and the bonus offer is tried only when no popup is due, so one
        // menu entry opens at most one of them. Two frames let the panel open, and it is noted
        // before CloseOffers puts it away.
        if (Offers().NeedShowAdsPopup()) {
            Offers().ShowAdsPopup();
        } else if (Offers().NeedShowAdsOffer()) {
            Offers().TryShowAdsOffer();
        }
        driver.StepFrames(2);
        Tav::Panel* open = OpenPanel();
        CloseOffers();
        return open;
    }

    int changes = 0;
};

TEST_F(AdsOfferRulesTest, TheLevelBandsGiveTheStateAndThePopupShowsOncePerRun) {
    struct Case {
        int level;
        const char* state;
        bool popup;
        bool bonusDue;
    };
    SetNow(Utc(2025, 1, 1, 12));
    // The start level belongs to the normal band and the end level does not: 5 is Normal, 10 is
    // already Disabled. At 30 the state is still Disabled although a bonus is due, because the
    // period begins with the show and not with the question.
    for (const Case c :
         {Case{4, "Disabled", false, false}, Case{5, "Normal", false, false}, Case{7, "Normal", true, false},
          Case{10, "Disabled", false, false}, Case{12, "Disabled", false, false},
          Case{29, "Disabled", false, false}, Case{30, "Disabled", false, true}}) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(Offers().NeedShowAdsPopup(), c.popup);
        EXPECT_EQ(Offers().NeedShowAdsOffer(), c.bonusDue);
    }
    // The loop above only asked whether the popup was due, so it has not been used up, and the
    // first menu entry here still opens it.
    SetLevel(7);
    EXPECT_EQ(EnterMenu(), &UI::AdsOfferPanel);
    EXPECT_EQ(EnterMenu(), nullptr);
    // A new run: the popup is not remembered.
    Core::Singletons::ResetAll();
    EXPECT_EQ(EnterMenu(), &UI::AdsOfferPanel);
}

TEST_F(AdsOfferRulesTest, ABonusPeriodRunsItsHoursStaysUntilItsPauseEndsAndComesBackAfterIt) {
    SetLevel(30);
    const Engine::DateTime noon = Utc(2025, 1, 1, 12);
    SetNow(noon);
    EXPECT_EQ(EnterMenu(), &UI::AdsOfferPanel);
    EXPECT_EQ(changes, 1);
    const Scheme::ProfilePaymentsData& payments = *Profile::payments->data;
    EXPECT_EQ(payments.AdsOfferStartDate, noon);
    // The period lasts 24 hours, to noon on 2 January, and the pause of 2 days follows it, so the
    // next start is noon on 4 January.
    EXPECT_EQ(payments.AdsOfferNextStartDate, Utc(2025, 1, 4, 12));
    EXPECT_EQ(Offers().GetAdsOfferTime(), Utc(2025, 1, 2, 12));
    // Reading the payments back from storage drops whatever was only in memory, so the date can
    // survive only if the show saved it.
    Profile::payments->LoadLocal();  // saved at once
    EXPECT_EQ(Profile::payments->data->AdsOfferStartDate, noon);

    struct Step {
        const char* name;
        Engine::DateTime now;
        const char* state;
        Tav::Panel* opens;
    };
    // The state stays Bonus after the 24 hours are over and until the pause ends, but no panel
    // opens by itself in that time. One minute past the pause, the menu entry starts a new period.
    const Step steps[] = {
        {"an hour in", Utc(2025, 1, 1, 13), "Bonus", nullptr},
        {"past its hours", Utc(2025, 1, 2, 13), "Bonus", nullptr},
        {"just before the pause ends", Utc(2025, 1, 4, 11, 59), "Bonus", nullptr},
        {"after the pause: a new period", Utc(2025, 1, 4, 12, 1), "Bonus", &UI::AdsOfferPanel},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        SetNow(step.now);
        EXPECT_EQ(EnterMenu(), step.opens);
        EXPECT_EQ(State(), step.state);
    }
    // One change for each period started, none for the entries in between. The new dates count
    // from the actual show at 12:01, not from the planned noon: 4 January plus 1 and 2 days is 7
    // January, 12:01.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Profile::payments->data->AdsOfferNextStartDate, Utc(2025, 1, 7, 12, 1));
}

TEST_F(AdsOfferRulesTest, OnceAdsAreRemovedNothingIsOffered) {
    Profile::settings->data->adsDisabled = true;
    SetNow(Utc(2025, 1, 1, 12));
    // One level from each part of the scheme: below the start, the popup level, the bonus level
    // and far above it. Removed ads must win over them all.
    for (int level : {4, 7, 30, 100}) {
        SCOPED_TRACE(level);
        SetLevel(level);
        EXPECT_EQ(State(), "Disabled");
        EXPECT_FALSE(Offers().IsAdsOffersAvailable());
        EXPECT_EQ(EnterMenu(), nullptr);
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(AdsOfferRulesTest, NoBonusStartsWhenTheStoreNeverComes) {
    // Undoes the store start made in the constructor, so the show has a store to wait for that
    // does not come.
    VardixGames::IAP::IAP::Reset();
    SetLevel(30);
    SetNow(Utc(2025, 1, 1, 12));
    Offers().TryShowAdsOffer();
    Pass(6);
    EXPECT_EQ(OpenPanel(), nullptr);
    EXPECT_EQ(changes, 0);
    // A default date means that no period was started: the waiting show must not write its dates
    // before the panel can open.
    EXPECT_EQ(Profile::payments->data->AdsOfferStartDate, Engine::DateTime());
}

}  // namespace
}  // namespace Game::Testing
