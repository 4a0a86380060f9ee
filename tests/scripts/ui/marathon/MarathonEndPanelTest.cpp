// The results: which rows show, the chest, the claim 2 s after opening, the crowns and the close.

#include "scripts/ui/marathon/MarathonEndPanel.h"

#include <gtest/gtest.h>

#include "scripts/feature/marathon/Marathon.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/ui/UI.h"
#include "tests/scripts/ui/marathon/MarathonScreenTest.h"

namespace Game::Testing {
namespace {

// Builds places 1 to rows in order. The player's row is the one with an empty nickname; a place
// beyond the table would give no such row.
std::vector<PlayerResultData> Table(int rows, std::int32_t playerPlace) {
    std::vector<PlayerResultData> table;
    for (int place = 1; place <= rows; ++place) {
        PlayerResultData row;
        row.place = place;
        row.nickname = place == playerPlace ? "" : "bot" + std::to_string(place);
        row.crown = 1;  // crowns of earlier marathons are not shown here
        table.push_back(row);
    }
    return table;
}

// Reduces rows to pairs of place and crown, which can be compared and printed as a whole.
std::vector<std::pair<std::int32_t, std::int32_t>> PlacesAndCrowns(
    const std::vector<PlayerResultData>& rows) {
    std::vector<std::pair<std::int32_t, std::int32_t>> shown;
    for (const PlayerResultData& row : rows)
        shown.emplace_back(row.place, row.crown);
    return shown;
}

TEST(MarathonEndRows, TheTopRowsAndThePlayersOwnLast) {
    using Rows = std::vector<std::pair<std::int32_t, std::int32_t>>;
    struct Case {
        const char* what;
        int tableRows;
        std::int32_t playerPlace;
        std::size_t crowns;
        Rows shown;
    };
    // The top rows get crown numbers from 0, and one row without a crown (-1) follows: the
    // player's own if it lies lower, otherwise the next place. So with three crowns a player in
    // seventh place adds row 7, while one in second place adds row 4. A table of two rows just
    // ends early.
    const std::vector<Case> cases{
        {"player seventh", 10, 7, 3, {{1, 0}, {2, 1}, {3, 2}, {7, -1}}},
        {"player fourth", 10, 4, 3, {{1, 0}, {2, 1}, {3, 2}, {4, -1}}},
        {"player second", 10, 2, 3, {{1, 0}, {2, 1}, {3, 2}, {4, -1}}},
        {"one crown", 10, 5, 1, {{1, 0}, {5, -1}}},
        {"no crowns", 10, 3, 0, {{3, -1}}},
        {"a table shorter than the crowns", 2, 2, 3, {{1, 0}, {2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PlayerResultData> rows =
            MarathonEndPanel::ShownRows(Table(c.tableRows, c.playerPlace), c.playerPlace, c.crowns);
        EXPECT_EQ(PlacesAndCrowns(rows), c.shown);
    }
}

class MarathonEndPanelTest : public MarathonScreenTest {
protected:
    // The frame after Show lets the panel fill itself before a test reads it.
    MarathonEndPanel* Open() {
        MarathonEndPanel::Show();
        driver.StepFrame();
        return static_cast<MarathonEndPanel*>(UI::MarathonEndPanel.behaviour.Get());
    }
};

TEST_F(MarathonEndPanelTest, ClaimsAfterTwoSecondsThenPopsTheCrownsAndTheContinueButton) {
    FinishWeek(700);  // third place
    MarathonEndPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextBelow("MarathonEndPanel", "Window/Place"), "#3");
    EXPECT_TRUE(driver.Find("ResultsChest"));
    EXPECT_FALSE(driver.Find("ResultsNoChest"));
    // The continue button starts at scale 0 and grows after the crowns, so the results cannot be
    // left by it before the claim.
    EXPECT_EQ(panel->continueBtn->Transform().LocalScale().x, 0.0f);
    // Read before the claim, so the difference below is the prize alone.
    const std::int32_t coins = Coins();

    // 1.9 s is just short of the claim; 0.2 s more makes 2.1 s, just past it.
    driver.StepSeconds(1.9);
    EXPECT_FALSE(Profile::marathon->data->isPrizeReceived);
    driver.StepSeconds(0.2);
    EXPECT_TRUE(Profile::marathon->data->isPrizeReceived);
    EXPECT_EQ(Coins() - coins, 300);
    // Crowns count from zero, so third place is stored as 2.
    EXPECT_EQ(Profile::marathon->data->lastCrown, 2);
    EXPECT_TRUE(UI::GoodsReceivingPanel.isShow);

    // The crowns wait for the goods to be presented.
    EXPECT_EQ(panel->list->items[0]->parts.crown->GetColor().a, 0.0f);
    ASSERT_TRUE(driver.StepUntil([] { return !UI::GoodsReceivingPanel.isShow; }, 900));
    driver.StepFrames(2);
    for (const auto& row : panel->list->items)
        EXPECT_EQ(row->parts.crown->GetColor().a, 1.0f);
    // 3 * 0.5 + 0.6 = 2.1 s: half a second for each of three crowns, then time for the button to
    // reach full size.
    driver.StepSeconds(3 * 0.5 + 0.6);
    EXPECT_FLOAT_EQ(panel->continueBtn->Transform().LocalScale().x, 1.0f);

    ASSERT_TRUE(driver.Tap("ContinueButton"));
    driver.StepFrames(2);
    EXPECT_FALSE(UI::MarathonEndPanel.isShow);
    // Closing checks the calendar again: the running week is joined at once.
    EXPECT_TRUE(Marathon::IsActiveState());
}

TEST_F(MarathonEndPanelTest, APlaceWithoutPrizeShowsNoChestAndPopsTheCrownsAtOnce) {
    FinishWeek(100);  // sixth place, four prizes
    MarathonEndPanel* panel = Open();
    EXPECT_EQ(TextBelow("MarathonEndPanel", "Window/Place"), "#6");
    EXPECT_FALSE(driver.Find("ResultsChest"));
    EXPECT_TRUE(driver.Find("ResultsNoChest"));
    driver.StepSeconds(2.1);
    // The claim is marked as done even when there is nothing to give, so these results do not come
    // up again.
    EXPECT_TRUE(Profile::marathon->data->isPrizeReceived);
    EXPECT_FALSE(UI::GoodsReceivingPanel.isShow);
    // With no goods panel to wait for, the crowns appear within two frames of the claim.
    driver.StepFrames(2);
    EXPECT_EQ(panel->list->items[0]->parts.crown->GetColor().a, 1.0f);
    // Three crowned rows and the player's own: places 1, 2 and 3, then 6 at index 3.
    ASSERT_EQ(panel->list->items.size(), 4u);
    EXPECT_EQ(panel->list->items[3]->data.place, 6);
    EXPECT_TRUE(panel->list->items[3]->data.isPlayer());
}

TEST_F(MarathonEndPanelTest, ClosedBeforeTheClaimNothingIsClaimedAndTheResultsWaitForTheNextShow) {
    FinishWeek(2000);
    Open();
    // Closed after one frame; the three seconds then run past the moment of the claim, which must
    // not happen on a closed panel.
    UI::MarathonEndPanel.Close();
    driver.StepSeconds(3);
    EXPECT_FALSE(Profile::marathon->data->isPrizeReceived);
    EXPECT_TRUE(MarathonEndPanel::NeedShow());

    Open();
    // The two seconds start afresh with the new opening. First place is stored as crown 0.
    driver.StepSeconds(2.1);
    EXPECT_TRUE(Profile::marathon->data->isPrizeReceived);
    EXPECT_EQ(Profile::marathon->data->lastCrown, 0);
    EXPECT_FALSE(MarathonEndPanel::NeedShow());
}

}  // namespace
}  // namespace Game::Testing
