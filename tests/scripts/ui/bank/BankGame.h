#pragma once
// The bank played by taps in the whole game against the development server.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/ui/ScrollRect.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/ProfileWheel.h"
#include "scripts/ui/UI.h"
#include "sdk/overlay/WindowOverlays.h"
#include "tests/support/TestFolder.h"
#include "tests/tools/devserver/BillingFixture.h"

namespace Game::Testing {

inline const char* const Bank = "Panels/FrontCanvas/BankPanel/";
inline const char* const GoldCard = "Panels/FrontCanvas/BankPanel/Scroll/Content/GoldSection/gold1";

// The whole game against the development billing server (with web payments when told), played
// by taps: a player at a level of the test's choice sits in the main menu with nothing popping up.
class BankGame : public ::testing::Test {
protected:
    explicit BankGame(bool webPayments = false)
        : server(folder.Path(), webPayments), game(folder.Path(), server.Url()) {}

    // A triple offer cycle is running (its button shows) or none is due.
    void BootAtLevel(std::int32_t level, bool tripleRunning = false) {
        game.Boot();
        Profile::levels->data->currentLevel = level;
        Profile::levels->SaveLocal();
        // The piggy bank's first showing and the triple offer come before the starter offer.
        Profile::piggyBank->Show();
        Profile::piggyBank->SaveLocal();
        Scheme::ProfilePaymentsData& payments = *Profile::payments->data;
        payments.TripleOfferStartDate = Profile::events->GetTime();
        payments.TripleOfferNextStartDate = payments.TripleOfferStartDate.AddDays(30);
        payments.TripleOfferCounter = 0;
        payments.TripleOfferReady = tripleRunning;
        Profile::payments->SaveLocal();
        // The daily wheel, which comes after the offers from its level on, has offered itself today.
        Profile::wheel->SetSeen();
        Profile::wheel->SaveLocal();
        game.Boot();
        // A level that starts the weekly marathon announces it alone; the next start goes on.
        Driver().StepFrames(3);
        if (UI::MarathonStartPanel.isShow) {
            Driver().StepFrames(3);
            game.Boot();
        }
        if (!Sdk::WindowOverlays::IsInstalled())
            Sdk::WindowOverlays::Install();
        Driver().StepFrames(3);
    }
    ~BankGame() override { Sdk::WindowOverlays::Uninstall(); }

    TestSupport::FrameDriver& Driver() { return game.Driver(); }
    // The coin packs come last: the list scrolled to its end shows them.
    void ScrollToTheCoinPacks() {
        Engine::GameObject* scroll = Driver().Find(std::string(Bank) + "Scroll");
        ASSERT_NE(scroll, nullptr);
        scroll->GetComponent<Engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
        Driver().StepFrames(2);
    }
    // The sheet of the simulated store came up and its Buy was tapped.
    void BuyOnTheSheet() {
        ASSERT_TRUE(Driver().StepUntil([&] { return Driver().Find("SheetBuy") != nullptr; }, 60));
        ASSERT_TRUE(Driver().Tap("SheetBuy"));
        game.Settle();
    }

    TestSupport::TestFolder folder;
    BillingTests::ServerSide server;
    BillingTests::GameSide game;
};

}  // namespace Game::Testing
