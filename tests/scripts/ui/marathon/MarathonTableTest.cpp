// The marathon table, its pinned player row and the popup after a win.

#include <gtest/gtest.h>

#include <algorithm>

#include "libs/net/InternetChecker.h"
#include "libs/ui/flying/FlyingItem.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/marathon/MarathonPanel.h"
#include "scripts/ui/marathon/MarathonPlayerFixedItem.h"
#include "scripts/ui/marathon/MarathonPopupPanel.h"
#include "tests/scripts/ui/marathon/MarathonScreenTest.h"

namespace Game::Testing {
namespace {

using VardixGames::Net::InternetChecker;

// Positions run downwards from the top of the list, so y is negative. Place 3 has its top at -(3 -
// 1) * 200 = -400. The row is held between -scrollOffset and -(scrollOffset + 1000 - 180): place
// 20 would be at -3800 but stops at -820, or at -1820 once the list is scrolled by 1000.
TEST(MarathonPinnedRow, StaysInsideTheVisiblePartOfTheList) {
    struct Case {
        const char* what;
        std::int32_t place;
        float scrollOffset;
        float y;
    };
    // A view of 1000 showing rows of 180 on a 200 step.
    const std::vector<Case> cases{
        {"in view", 3, 0, -400},           {"above the view", 2, 800, -800},
        {"below the view", 20, 0, -820},   {"below after scrolling", 20, 1000, -1820},
        {"first row at the top", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(MarathonPlayerFixedItem::Pinned(MarathonPlayerFixedItem::PlaceTop(c.place),
                                                        c.scrollOffset, 1000, 180),
                        c.y);
    }
}

// Halfway from place 40 to 12 is 26, and from score 100 to 205 is 152.5. The swell is 1 at both
// ends and 1.2 in the middle, and a ratio past 1 gives the same values as 1.
TEST(MarathonPinnedRow, AMoveCountsThePlaceDownAndTheScoreUpRoundingHalvesToEven) {
    PlayerResultData from;
    from.place = 40;
    from.score = 100;
    PlayerResultData to;
    to.place = 12;
    to.score = 205;
    struct Case {
        float r;
        std::int32_t place;
        std::int32_t score;
        float scale;
    };
    for (const Case& c :
         std::vector<Case>{{0, 40, 100, 1}, {0.5f, 26, 152, 1.2f}, {1, 12, 205, 1}, {1.5f, 12, 205, 1}}) {
        SCOPED_TRACE(c.r);
        const PlayerResultData shown = MarathonPlayerFixedItem::Between(from, to, c.r);
        EXPECT_EQ(shown.place, c.place);
        EXPECT_EQ(shown.score, c.score);  // 152.5 rounds to the even 152
        EXPECT_FLOAT_EQ(MarathonPlayerFixedItem::Swell(c.r), c.scale);
    }
    // The place follows the same rounding as the score: 26.5 goes to the even 26, where rounding
    // halves up would give 27.
    to.place = 13;  // 26.5 on the way
    EXPECT_EQ(MarathonPlayerFixedItem::Between(from, to, 0.5f).place, 26);
}

class MarathonTableTest : public MarathonScreenTest {
protected:
    // The behaviour is read after a frame has run. The cast is unchecked, so it relies on the
    // panel being registered with MarathonPanel as its behaviour.
    MarathonPanel* OpenTable() {
        MarathonPanel::Show();
        driver.StepFrame();
        return static_cast<MarathonPanel*>(UI::MarathonPanel.behaviour.Get());
    }
    // Setting the flag does not refresh the known status, so the update follows at once. The flag
    // is static and outlives the fixture, so a test that goes offline has to clear it again.
    static void SetOnline(bool online) {
        InternetChecker::debugDisconnect = !online;
        InternetChecker::UpdateInternetStatus();
    }
};

TEST_F(MarathonTableTest, TheTableShowsEveryRowWithThePlayerPinnedAtItsPlace) {
    Check();
    // With the rules seen and a nickname set, neither the rules nor the avatar panel opens over
    // the table, as the end of the test checks.
    Profile::marathon->data->rules = true;
    Profile::settings->data->nickname = "Ann";
    // The clock moves only after Check() has joined on Monday, so the opponents have had six days
    // to score.
    driver.Clock().SetUtcNow(Engine::DateTime(2024, 1, 7, 1, 0, 0, Engine::DateTimeKind::Utc));
    Profile::marathon->data->playerScore = 550;  // opponents at 900, 750, 600, 450 and 300
    MarathonPanel* panel = OpenTable();
    ASSERT_NE(panel, nullptr);
    driver.StepFrames(3);
    EXPECT_EQ(panel->list->data.size(), 6u);
    // 550 lies between the opponents at 600 and 450, with three of them ahead, hence place 4.
    EXPECT_EQ(panel->fixedItem->data.place, 4);
    EXPECT_EQ(panel->fixedItem->parts.nicknameLabel->GetText(), "Ann");
    // Only the object of the player's row is switched off. Its entry stays in the list data, which
    // is why the size above is still six.
    for (const auto& row : panel->list->items) {
        if (row->data.isPlayer()) {
            EXPECT_FALSE(row->Object().ActiveSelf()) << "the pinned row stands in for it";
        }
    }
    EXPECT_FALSE(UI::MarathonHtpPanel.isShow);
    EXPECT_FALSE(UI::ProfileAvatarPanel.isShow);
    EXPECT_FALSE(TextBelow("MarathonPanel", "Window/Timer").empty());
}

TEST_F(MarathonTableTest, TheFirstVisitShowsTheRulesThenAsksForANickname) {
    Check();
    OpenTable();
    EXPECT_TRUE(UI::MarathonHtpPanel.isShow);
    // The rules count as seen as soon as they open, before OK is tapped.
    EXPECT_TRUE(Profile::marathon->data->rules);
    EXPECT_FALSE(UI::ProfileAvatarPanel.isShow);
    ASSERT_TRUE(driver.Tap("OkButton"));
    driver.StepFrames(3);
    EXPECT_TRUE(UI::ProfileAvatarPanel.isShow);
    // Closing the panel without entering a name leaves the nickname empty, so the second visit
    // asks again, this time without the rules in front.
    UI::ProfileAvatarPanel.Close();
    UI::MarathonPanel.Close();
    driver.StepFrames(3);

    OpenTable();
    EXPECT_FALSE(UI::MarathonHtpPanel.isShow) << "the rules show once";
    EXPECT_TRUE(UI::ProfileAvatarPanel.isShow) << "the nickname is still empty";
}

TEST_F(MarathonTableTest, OfflineShowsOnlyTheRetryAndTheRetryRefreshes) {
    Check();
    Profile::marathon->data->rules = true;
    Profile::settings->data->nickname = "Ann";
    SetOnline(false);
    OpenTable();
    EXPECT_TRUE(Below("MarathonPanel", "Window/Offline"));
    EXPECT_TRUE(Below("MarathonPanel", "Window/TimerOffline"));
    // Below() also gives null for an inactive object, so these checks hold for a part that exists
    // but is hidden.
    EXPECT_FALSE(Below("MarathonPanel", "Window/Main"));
    EXPECT_FALSE(Below("MarathonPanel", "Window/Timer"));
    // SetOnline(true) would also refresh the status. Clearing just the flag leaves that to the tap
    // on Retry.
    InternetChecker::debugDisconnect = false;  // back, not yet polled
    ASSERT_TRUE(driver.Tap("RetryButton"));
    driver.StepFrames(2);
    EXPECT_FALSE(Below("MarathonPanel", "Window/Offline"));
    EXPECT_TRUE(Below("MarathonPanel", "Window/Main"));
}

// The rules have not been marked as seen here, so the last check also shows that handing over to
// the results takes precedence over the first-visit rules.
TEST_F(MarathonTableTest, AnEndedMarathonHandsOverToTheResults) {
    FinishWeek(700);
    OpenTable();
    driver.StepFrames(2);
    EXPECT_FALSE(UI::MarathonPanel.isShow);
    EXPECT_TRUE(UI::MarathonEndPanel.isShow);
    EXPECT_FALSE(UI::MarathonHtpPanel.isShow);
}

// The base constructors have run by now, so driver and screen are ready, and each test starts with
// the table open on Sunday and the player in place 4 with 550 points.
class MarathonFlyTargetTest : public MarathonTableTest {
protected:
    MarathonFlyTargetTest() {
        Check();
        Profile::marathon->data->rules = true;
        Profile::settings->data->nickname = "Ann";
        driver.Clock().SetUtcNow(Engine::DateTime(2024, 1, 7, 1, 0, 0, Engine::DateTimeKind::Utc));
        Profile::marathon->data->playerScore = 550;
        panel = OpenTable();
        driver.StepFrames(3);
        flying = NewIcon();
    }

    VardixGames::UI::FlyingItem* NewIcon() const {
        Engine::GameObject* icon = Engine::GameObject::Create("FlyingIcon", screen);
        icon->Transform().SetSizeDelta({60, 60});
        auto* item = icon->AddComponent<VardixGames::UI::FlyingItem>();
        // A start scale of 3 differs from the scales the icon should land with, 0.8 on the crown
        // and 1 on the rating icon, so the tests can tell that the flight resizes it.
        item->startScale = 3;
        return item;
    }

    // Gives the first visible row of an opponent, or null when there is none. Inactive rows are
    // skipped, as a flight needs a target on screen.
    MarathonListItem* BotRow() const {
        for (const auto& row : panel->list->items)
            if (row->Object().ActiveSelf() && !row->data.isPlayer())
                return row.Get();
        return nullptr;
    }
    Engine::RectTransform& Icon() const { return flying->Transform(); }
    static void ExpectAt(const Engine::RectTransform& moved, const Engine::RectTransform& target) {
        EXPECT_NEAR(moved.Position().x, target.Position().x, 1e-2f);
        EXPECT_NEAR(moved.Position().y, target.Position().y, 1e-2f);
    }

    MarathonPanel* panel = nullptr;
    VardixGames::UI::FlyingItem* flying = nullptr;
};

TEST_F(MarathonFlyTargetTest, ACrownFlownToARowHidesItsCrownThenTurnsItIn) {
    MarathonListItem* row = BotRow();
    ASSERT_NE(row, nullptr);
    Engine::Image& crown = *row->parts.crown;
    // A tilt and a scale that differ from the defaults show that the flight takes its end size
    // from the crown and that the turn ends at the crown's own angle rather than at zero.
    crown.Transform().SetLocalRotationZ(20);
    crown.Transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    flying->Fly(Icon(), row->Transform(), "crown", 1);
    // No frame has run since Fly(), so the crown is hidden by the call itself.
    EXPECT_EQ(crown.GetColor().a, 0.0f);
    // Stops 0.05 s after the landing, when the crown is visible again but still on its way to 20
    // degrees.
    driver.StepSeconds(flying->duration + 0.05);
    ExpectAt(Icon(), crown.Transform());
    EXPECT_FLOAT_EQ(Icon().LocalScale().x, 0.8f) << "as large as the crown";
    EXPECT_EQ(crown.GetColor().a, 1.0f);
    EXPECT_LT(crown.Transform().LocalRotationZ(), 20.0f) << "turning in from upright";
    float widest = 0;
    // The angle passes 20 and comes back, so one reading could miss the peak. Ten steps of 0.05 s
    // cover half a second and keep the largest value.
    for (int i = 0; i < 10; ++i) {
        driver.StepSeconds(0.05);
        widest = std::max(widest, crown.Transform().LocalRotationZ());
    }
    EXPECT_GT(widest, 20.0f) << "eased out past its place and back";
    EXPECT_NEAR(crown.Transform().LocalRotationZ(), 20.0f, 1e-3f);
}

TEST_F(MarathonFlyTargetTest, RatingFlownToThePinnedRowPunchesItsIconAndALaterLandingRestartsThePunch) {
    MarathonPlayerFixedItem& pinned = *panel->fixedItem;
    Engine::RectTransform& icon = pinned.ratingIcon->Transform();
    VardixGames::UI::FlyingItem* second = NewIcon();
    flying->Fly(Icon(), pinned.Transform(), "rating", 10);
    EXPECT_EQ(icon.LocalScale().x, 1.0f) << "nothing happens at the start";
    driver.StepSeconds(0.1);
    // The second flight starts 0.1 s after the first and so lands 0.1 s after it, as both icons
    // come from NewIcon().
    second->Fly(second->Transform(), pinned.Transform(), "rating", 10);
    // Together with the 0.1 s above this is 0.05 s past the first landing and 0.05 s before the
    // second, so the punch seen here belongs to the first.
    driver.StepSeconds(flying->duration - 0.05);
    ExpectAt(Icon(), icon);
    EXPECT_FLOAT_EQ(Icon().LocalScale().x, 1.0f);
    EXPECT_GT(icon.LocalScale().x, 1.0f);
    EXPECT_LE(icon.LocalScale().x, 1.2f + 1e-4f);

    driver.StepSeconds(0.1);  // the second lands while the first punch is still on
    EXPECT_GT(icon.LocalScale().x, 1.0f);
    // Counted from the second landing, PunchSeconds have now passed with 0.1 s to spare. A scale
    // of exactly 1 shows that the restarted punch did not take the enlarged icon as its resting
    // size.
    driver.StepSeconds(MarathonPlayerFixedItem::PunchSeconds + 0.05);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(icon.LocalScale().y, 1.0f);
}

class MarathonPopupTest : public MarathonTableTest {
protected:
    // Joined on Monday; on Sunday a win lifts the player from place 6 to place 3.
    void WinOnSunday() {
        // Joining has to come before the clock moves, or the player would enter on Sunday. With
        // 700 points only the opponents at 900 and 750 stay ahead, hence place 3.
        Check();
        driver.Clock().SetUtcNow(Engine::DateTime(2024, 1, 7, 1, 0, 0, Engine::DateTimeKind::Utc));
        Profile::marathon->data->playerScore = 700;
    }
    void Open() {
        // Continuing and closing are counted apart, since the tests below show that one can happen
        // without the other.
        MarathonPopupPanel::Show(Engine::Action([this] { ++callbacks; }));
        driver.StepFrame();
        popup = static_cast<MarathonPopupPanel*>(UI::MarathonPopupPanel.behaviour.Get());
        ASSERT_NE(popup, nullptr);
        UI::MarathonPopupPanel.onClosed.Add(Engine::Action([this] { ++closes; }));
    }

    MarathonPopupPanel* popup = nullptr;
    int callbacks = 0;
    int closes = 0;
};

TEST_F(MarathonPopupTest, IsDueOnlyWhenTheLastWinMovedThePlayer) {
    EXPECT_FALSE(MarathonPopupPanel::NeedShow()) << "no marathon";
    Check();
    // Just after joining, the opponents are still at 0, so the player is first with 0 points and
    // with 10: a higher score alone does not make the popup due.
    Profile::marathon->data->playerScore = 10;
    EXPECT_FALSE(MarathonPopupPanel::NeedShow()) << "ahead of bots still at 0 before and after";
    WinOnSunday();
    EXPECT_TRUE(MarathonPopupPanel::NeedShow());
}

TEST_F(MarathonPopupTest, ShowsTheOldPlaceThenMovesTheRowAndClosesOnContinue) {
    WinOnSunday();
    Open();
    // The score is stored on opening, not at the end of the move, so a popup cut short does not
    // become due again.
    EXPECT_EQ(Profile::marathon->data->lastViewedScore, 700) << "seen at once";
    EXPECT_EQ(popup->fixedItem->data.place, 6);
    driver.StepSeconds(1.5);
    // 1.5 s after opening the place is still counting down from 6 to 3, so it must read 4 or 5.
    EXPECT_GT(popup->fixedItem->data.place, 3);
    EXPECT_LT(popup->fixedItem->data.place, 6);
    driver.StepSeconds(0.7);
    EXPECT_TRUE(popup->popupAnimationCompleted);
    EXPECT_EQ(popup->fixedItem->data.place, 3);
    // The end of the move does not close the popup; it waits for Continue.
    EXPECT_TRUE(UI::MarathonPopupPanel.isShow);

    ASSERT_TRUE(driver.Tap("ContinueButton"));
    driver.StepFrames(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(UI::MarathonPopupPanel.isShow);
    EXPECT_FALSE(MarathonPopupPanel::NeedShow());
}

TEST_F(MarathonPopupTest, ContinueBeforeTheMoveLetsTheGameGoOnAndTheHiddenPopupClosesAfterIt) {
    WinOnSunday();
    Open();
    ASSERT_TRUE(driver.Tap("ContinueButton"));
    driver.StepFrames(2);
    EXPECT_EQ(callbacks, 1) << "at once";
    // The object is no longer active, yet the panel still counts as shown and onClosed has not
    // fired: Continue hides the popup and leaves the closing to the end of the move.
    EXPECT_FALSE(driver.Find("MarathonPopupPanel"));
    EXPECT_TRUE(UI::MarathonPopupPanel.isShow);
    EXPECT_EQ(closes, 0);
    // Long enough for the whole move, which is over within 2.2 s in the test above.
    driver.StepSeconds(2.5);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(UI::MarathonPopupPanel.isShow);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(MarathonPopupTest, ClosedEarlyTheMoveNeverRuns) {
    WinOnSunday();
    Open();
    // Closed directly rather than through the button, so onClosed fires but the callback given to
    // Show() does not. The wait afterwards gives a leftover move time to show itself.
    UI::MarathonPopupPanel.Close();
    driver.StepSeconds(2.5);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
}  // namespace Game::Testing
