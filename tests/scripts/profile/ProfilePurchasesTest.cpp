#include <gtest/gtest.h>

#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/stats/BalanceChangeEvent.h"
#include "tests/scripts/profile/ProfileTest.h"

namespace Game {
namespace {

class PiggyBankTest : public ProfileTest {
protected:
    PiggyBankTest() {
        LoadProfile();
        Step();
    }
    void SetLevel(std::int32_t level) { Profile::levels->data->currentLevel = level; }
    ProfilePiggyBank& piggy() { return *Profile::piggyBank; }
};

TEST_F(PiggyBankTest, ThePanelOpensOnceAtFirstAndOnceEachTimeTheBankIsFull) {
    SetLevel(4);
    EXPECT_FALSE(piggy().NeedToShow()) << "below the opening level";
    SetLevel(5);
    EXPECT_TRUE(piggy().NeedToShow());
    piggy().Show();
    EXPECT_EQ(piggy().data->startLevel, 5);
    EXPECT_EQ(piggy().data->lastShowAt, -1);
    EXPECT_FALSE(piggy().NeedToShow());

    SetLevel(13);  // 100 + 8 * 50 = 500: full
    EXPECT_TRUE(piggy().IsFull());
    EXPECT_TRUE(piggy().NeedToShow());
    piggy().Show();
    EXPECT_EQ(piggy().data->lastShowAt, 0);
    EXPECT_FALSE(piggy().NeedToShow());
    SetLevel(20);
    EXPECT_EQ(piggy().GetCoins(), 500);
    EXPECT_FALSE(piggy().NeedToShow()) << "shown full once until it is bought";
}

TEST_F(PiggyBankTest, BuyingCreditsTheCoinsAndStartsTheNextBank) {
    std::vector<BalanceChangeEvent> balance;
    VardixGames::Core::Stats::Add<BalanceChangeEvent>(Engine::Delegate<void(const BalanceChangeEvent&)>(
        [&](const BalanceChangeEvent& e) { balance.push_back(e); }));
    std::vector<std::int32_t> bought;
    piggy().OnBought.Add(
        Engine::Delegate<void(std::int32_t)>([&](std::int32_t coins) { bought.push_back(coins); }));
    SetLevel(5);
    piggy().Show();
    SetLevel(13);
    piggy().Buy();

    EXPECT_EQ(Profile::items->GetCount(ProfileItems::Coins), 600);
    ASSERT_EQ(balance.size(), 1u);
    EXPECT_EQ(balance[0].source.type, "iap");
    EXPECT_EQ(balance[0].source.name, "iap");
    EXPECT_EQ(bought, std::vector<std::int32_t>{500});
    EXPECT_EQ(piggy().data->boughtCounter, 1);
    EXPECT_EQ(piggy().data->startLevel, 13);
    EXPECT_EQ(piggy().data->startCoins, 0);
    // The paid coins and the emptied bank are on disk before the next frame, written together.
    EXPECT_FALSE(Engine::KeyValueStore::HasPendingChanges());
    EXPECT_NE(Stored("storage").find("\"coins\":600"), std::string::npos);
    EXPECT_EQ(Stored("piggy_bank"), R"({"boughtCounter":1,"startLevel":13,"startCoins":0,"lastShowAt":-1})");
}

TEST_F(PiggyBankTest, TheShowMarkersFollowTwoFillings) {
    // Config: opens at 5, 100 to start, 50 a level, 500 at most.
    struct Step {
        std::int32_t level;
        bool buyFirst;
        bool needed;
        std::int32_t lastShowAt;  // after the showing, when needed
    };
    const Step steps[] = {
        {5, false, true, -1},   // found
        {9, false, false, -1},  // filling
        {13, false, true, 0},   // full in the first filling
        {20, false, false, 0},  // full, shown already
        {20, true, false, 0},   // broken: empty again
        {29, false, false, 0},  // 450 of 500
        {30, false, true, 1},   // full in the second filling
        {31, false, false, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        SetLevel(s.level);
        if (s.buyFirst)
            piggy().Buy();
        EXPECT_EQ(piggy().NeedToShow(), s.needed);
        if (s.needed)
            piggy().Show();
        EXPECT_EQ(piggy().data->lastShowAt, s.lastShowAt);
    }
}

TEST_F(ProfileTest, PurchasesAreRecordedAndLookedUpByPack) {
    LoadProfile();
    std::vector<std::string> packs;
    Profile::payments->onPackBought.Add(
        Engine::Delegate<void(std::string)>([&](std::string id) { packs.push_back(std::move(id)); }));
    const std::vector<std::string> none;
    const std::vector<std::string> some{"bank_1", "starterBundle"};
    EXPECT_FALSE(Profile::payments->WasBoughtAtLeastOnce(&none));
    EXPECT_FALSE(Profile::payments->WasBoughtAtLeastOnce(&some));
    Profile::payments->AddPurchase("starterBundle", "T-1", "$1.99");
    EXPECT_TRUE(Profile::payments->WasBoughtAtLeastOnce(&some));
    EXPECT_FALSE(Profile::payments->WasBoughtAtLeastOnce(nullptr));
    EXPECT_EQ(packs, std::vector<std::string>{"starterBundle"});
    Step();
    EXPECT_NE(
        Stored("payments")
            .find(
                R"({"packId":"starterBundle","price":"$1.99","transactionId":"T-1","time":"2024-01-01T00:00:00Z"})"),
        std::string::npos);
}

TEST_F(ProfileTest, ATutorialStepIsStoredAndSavedOnce) {
    LoadProfile();
    Step();
    Profile::tutorialProgress->AddCompleted("rateus");
    Step();
    EXPECT_EQ(Stored("Tutorials"), R"({"Completed":["rateus"]})");
    Engine::KeyValueStore::SetString("Tutorials", "sentinel");
    Profile::tutorialProgress->AddCompleted("rateus");
    Step();
    EXPECT_EQ(Stored("Tutorials"), "sentinel");
    EXPECT_TRUE(Profile::tutorialProgress->IsCompleted("rateus"));
}

}  // namespace
}  // namespace Game
