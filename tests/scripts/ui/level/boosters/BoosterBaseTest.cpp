#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "scripts/level/ExtraDeckBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/boosters/HammerBoosterBehaviour.h"
#include "scripts/ui/level/boosters/WildCardBoosterBehaviour.h"
#include "tests/scripts/ui/level/boosters/BoosterScreenTest.h"
#include "tests/support/LevelCard.h"

namespace Game::Testing {
namespace {

const std::string kHammer = "Panels/LevelFieldCanvas/LevelPanel/Boosters/Booster_hammer";

class BoosterBaseTest : public BoosterScreenTest {
protected:
    static std::string Popup(const std::string& path) {
        return "Panels/FrontCanvas/UseBoosterPanel/Window/" + path;
    }
    static std::vector<Scheme::CardData> Row() {
        return {Card(1, 2, 0, u'C'), Card(3, 2, 0, u'A'), Card(5, 2, 0, u'T')};
    }
};

TEST_F(BoosterBaseTest, ShortOfCoinsTheBankOpensAndNothingIsTaken) {
    Profile::items->SetCountByCheat(ProfileItems::Coins, 100);
    Play(22, Row());
    ASSERT_TRUE(TapButton(kHammer + "/Button"));
    ASSERT_NE(driver.Find(Popup("Buy")), nullptr);
    EXPECT_EQ(driver.Find(Popup("Use")), nullptr);
    EXPECT_EQ(driver.TextOf(Popup("Buy/Price")), "150");

    ASSERT_TRUE(TapButton(Popup("Buy")));
    EXPECT_EQ(Shows(UI::BankPanel), 1u);
    EXPECT_TRUE(UI::UseBoosterPanel.isShow);
    EXPECT_EQ(Stock(ProfileItems::Coins), 100);
    EXPECT_EQ(Stock("hammer"), 0);
    EXPECT_TRUE(LevelController::ItemsSpent().empty());
}

TEST_F(BoosterBaseTest, BuyingAppliesAndTheProfileKeepsTheHammerUntilTheSmash) {
    Profile::items->SetCountByCheat(ProfileItems::Coins, 500);
    Play(22, Row());
    ASSERT_TRUE(TapButton(kHammer + "/Button"));
    ASSERT_TRUE(TapButton(Popup("Buy")));
    EXPECT_FALSE(UI::UseBoosterPanel.isShow);
    EXPECT_EQ(Stock(ProfileItems::Coins), 350);
    EXPECT_EQ(Stock("hammer"), 1);
    auto& hammer = *Boosters().hammerBtn;
    EXPECT_EQ(hammer.GetCurrentCount(), 0);
    EXPECT_NE(driver.Find(kHammer + "/Button/Price"), nullptr);
    EXPECT_EQ(driver.Find(kHammer + "/Button/Counter"), nullptr);
    ASSERT_NE(driver.Find(OnScreen("BoosterOverlay/HammerOverlay")), nullptr);

    TapCard(u'A');
    EXPECT_EQ(Stock("hammer"), 1);
    driver.StepSeconds(1.0);
    EXPECT_EQ(Stock("hammer"), 0);
    EXPECT_EQ(LevelController::ItemsSpent().at(ProfileItems::Coins), 150);
    EXPECT_EQ(LevelController::ItemsSpent().at("hammer"), 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].boosterName, "hammer");
    EXPECT_EQ(events[0].level, 22);
}

// A replay below the opening level shows a booster in stock, but keeps it disabled; the lock shows
// only while the player's own level is below the opening level.
TEST_F(BoosterBaseTest, ButtonsShowLockAndRefuseByLevelAndStock) {
    struct Case {
        std::int32_t running;
        std::int32_t current;
        std::int32_t stock;
        bool shown;
        bool disabled;
        bool locked;
    };
    for (const Case& c : std::vector<Case>{{5, 5, 2, true, true, true},
                                           {5, 30, 2, true, true, false},
                                           {5, 5, 0, false, true, false},
                                           {11, 11, 0, true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.running) + "/" + std::to_string(c.current) + "/" +
                     std::to_string(c.stock));
        SetCurrentLevel(c.current);
        SetStock("wild", c.stock);
        Play(c.running, Row());
        auto* wild = driver.FindAny(OnScreen("Boosters/Booster_wild"));
        ASSERT_NE(wild, nullptr);
        EXPECT_EQ(wild->ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Boosters().wildcardBtn->IsDisabled(), c.disabled);
            EXPECT_EQ(driver.Find(OnScreen("Boosters/Booster_wild/Lock")) != nullptr, c.locked);
        }
        EndLevel();
    }
}

TEST_F(BoosterBaseTest, ADisabledBoosterOnlyPlaysTheTapSound) {
    SetStock("wild", 2);
    Play(5, Row());
    const auto taps = Plays("tapBtn");
    Boosters().wildcardBtn->OnTap();
    driver.StepSeconds(0.3);
    EXPECT_EQ(Plays("tapBtn"), taps + 1);
    EXPECT_FALSE(UI::UseBoosterPanel.isShow);
    EXPECT_TRUE(Board().InputCards().empty());
    EXPECT_EQ(Stock("wild"), 2);
}

// The buttons take their state again when the level begins, the board changes or the deck's open
// card changes.
TEST_F(BoosterBaseTest, TheDecksOpenCardRefreshesTheButtons) {
    SetStock("hammer", 1);
    Play(22, Row());
    auto* group = driver.Find(kHammer + "/Button")->GetComponent<Engine::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 1.0f);
    LevelController::SetPaused(true);
    ExtraDeckBehaviour::OnTopCardChange.Fire();
    EXPECT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(group->Interactable());
}

TEST_F(BoosterBaseTest, TheLockTellsTheOpeningLevel) {
    SetCurrentLevel(5);
    SetStock("wild", 1);
    Play(5, Row());
    ASSERT_TRUE(TapButton(OnScreen("Boosters/Booster_wild/Lock")));
    EXPECT_EQ(driver.TextOf(OnScreen("Boosters/LockTooltip")), "Opens at level 11");
}

}  // namespace
}  // namespace Game::Testing
