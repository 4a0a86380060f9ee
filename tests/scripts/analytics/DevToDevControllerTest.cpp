// Statistics events, applied words and purchases as DevToDev calls: the event table, the level's
// progression, the A/B parameters, the debug setting and handlers that never fail their sender.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "libs/ab/AB.h"
#include "libs/core/Stats.h"
#include "libs/iap/IAP.h"
#include "scripts/analytics/DevToDevController.h"
#include "scripts/level/LevelController.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileTests.h"
#include "scripts/stats/BalanceChangeEvent.h"
#include "scripts/stats/ExitLevelEvent.h"
#include "scripts/stats/FinishLevelEvent.h"
#include "scripts/stats/LevelUpEvent.h"
#include "scripts/stats/ReportEvent.h"
#include "scripts/stats/StartLevelEvent.h"
#include "scripts/stats/TestStartedEvent.h"
#include "scripts/stats/TestStoppedEvent.h"
#include "scripts/stats/TutorialEvent.h"
#include "scripts/stats/UseBoosterEvent.h"
#include "scripts/stats/WeekRatingEvent.h"
#include "sdk/devtodev/DevToDev.h"
#include "tests/scripts/analytics/AnalyticsTestSupport.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFolder.h"
#include "tests/support/frame/FrameDriver.h"

namespace Game {
namespace {

using Testing::Lines;
using VardixGames::Core::Stats;

constexpr const char* AppKey = "0b5e7a8c-1d2f-4a3b-9c4d-5e6f7a8b9c0d";

// An A/B test frozen in the state it is built with: active, in the given group, and with start and
// stop requirements that are never met. Its hooks do nothing, so what an event reports about it
// depends only on the id, the group and the stored start time.
class FixedTest : public VardixGames::AB::ABTest {
public:
    FixedTest(std::string id, std::int32_t group) : id_(std::move(id)) {
        abGroup = group;
        isActive = true;
    }
    std::string GetId() const override { return id_; }
    bool StartRequirements() override { return false; }
    bool StopRequirements() override { return false; }
    void Start() override {}
    void Activate() override {}
    void Stop() override {}
    VardixGames::Core::WeightList<std::int32_t> GetGroups() override { return {}; }

private:
    std::string id_;
};

// Loads a fresh profile and starts the bridge, after which each test sends statistics events,
// applies a word or makes a purchase, and compares the simulator's log as text. The simulator is
// shared and keeps adding to its log, so tests that loop over cases reset it before each one.
class DevToDevControllerTest : public ::testing::Test {
protected:
    DevToDevControllerTest() {
        folder.OpenStore();
        // Settings and profile are loaded before their fields are written, and Init comes last, so
        // the bridge starts with a complete profile.
        Profile::LoadSettings();
        Profile::LoadLocal();
        Profile::settings->data->language = "en";
        // Makes 10 the current level, which the tests of finished levels rely on.
        Profile::levels->data->currentLevel = 10;
        DevToDevController::Init();
    }

    // The calls after the SDK's start.
    static std::vector<std::string> Sent() {
        std::vector<std::string> lines = Lines(Sdk::SimulatedDevToDev::Shared().Calls());
        // Removes the start line only when it comes first: after a Reset the log no longer has
        // one, and the first line is then a real call.
        if (!lines.empty() && lines.front().starts_with("Initialize"))
            lines.erase(lines.begin());
        return lines;
    }

    static void Purchase() {
        // The product is registered under the same store id that the payment names and that the
        // expected payment line shows.
        VardixGames::IAP::IAP::AddProduct("coins_small", "dev.coins.small", Sdk::ProductType::Consumable);
        VardixGames::IAP::IAP::SuccessPayment("dev.coins.small", "GPA.1234", "EUR", 1.99, "1,99 €");
    }

    // Sends one of each event the bridge might react to, mostly with default values. The finished
    // level is the current one and is won, so that the level-up is triggered as well. The applied
    // word does not go through Stats, so it is fired on the level controller.
    static void SendEveryEvent() {
        Stats::Send(StartLevelEvent{});
        FinishLevelEvent finish;
        finish.level = 10;
        finish.complete = true;
        Stats::Send(finish);
        Stats::Send(ExitLevelEvent{});
        Stats::Send(LevelUpEvent{});
        Stats::Send(TutorialEvent{});
        Stats::Send(UseBoosterEvent{});
        Stats::Send(TestStartedEvent{});
        Stats::Send(TestStoppedEvent{});
        Stats::Send(BalanceChangeEvent{});
        Stats::Send(WeekRatingEvent{});
        Stats::Send(ReportEvent{});
        LevelController::OnWordApply.Fire("CAT", 5);
    }

    TestSupport::FrameDriver driver;
    TestSupport::TestFolder folder;
    // Members are set up before the constructor's body runs, so the key is in the environment by
    // the time Init is called there.
    Testing::ScopedSetting key{"WC_DEVTODEV_APP_KEY", AppKey};
};

TEST_F(DevToDevControllerTest, WithoutAnApplicationKeyNothingIsStartedOrSent) {
    // The fixture has already started the bridge with a key, so the game is reset and the whole
    // start-up repeated without one.
    TestSupport::FreshGame::Reset();
    unsetenv("WC_DEVTODEV_APP_KEY");
    folder.OpenStore();
    Profile::LoadSettings();
    Profile::LoadLocal();
    DevToDevController::Init();
    SendEveryEvent();
    Purchase();
    // Reads the raw log instead of Sent(), which would drop an Initialize line and so hide a start
    // that must not happen.
    EXPECT_TRUE(Sdk::SimulatedDevToDev::Shared().Calls().Calls().empty());
}

TEST_F(DevToDevControllerTest, TheKeyStartsTheSdkButIsNeverRecorded) {
    const auto start = Sdk::SimulatedDevToDev::Shared().Calls().Calls().front();
    EXPECT_EQ(start.name, "Initialize");
    // The log records that a key was given, not the key itself.
    EXPECT_EQ(start.parameters.dump(), R"({"appKey":"given"})");
    EXPECT_TRUE(Sdk::SimulatedDevToDev::Shared().IsInitialized());
}

TEST_F(DevToDevControllerTest, EachEventBecomesItsCallWithItsParametersInOrder) {
    StartLevelEvent start;
    start.level = 7;
    ExitLevelEvent exit;
    exit.level = 7;
    exit.reason = "quit";
    exit.rating = 40;
    LevelUpEvent levelUp;
    levelUp.level = 8;
    // Differs from the profile's "en" on purpose: the level-up must report the event's own
    // language, while the exit and booster events, which set none, report the profile's.
    levelUp.lang = "ru";
    levelUp.money = 150;
    levelUp.lives = 4;
    levelUp.boosterWildCard = 1;
    levelUp.boosterHammer = 2;
    levelUp.boosterRandomizer = 3;
    levelUp.boosterWordFinder = 4;
    levelUp.stars = 3;
    levelUp.score = 120;
    levelUp.extraGoal = true;
    levelUp.rating = 41;
    TutorialEvent tutorial;
    tutorial.Step = 3;
    UseBoosterEvent booster;
    booster.level = 7;
    booster.boosterName = "hammer";
    booster.money = 90;
    // A flag that becomes a number: true is sent as "ads":1, whereas extraGoal above stays a JSON
    // boolean.
    booster.byAds = true;
    WeekRatingEvent week;
    week.weekNum = 12;
    week.weekRating = 30;
    week.totalRating = 300;
    ReportEvent report;
    // This name is one of the event's parameters and stays inside the JSON; the call itself is
    // named "report".
    report.name = "bucket";
    report.status = "ok";
    report.regenCount = 2;
    report.place = 5;
    report.rating = 77;

    Stats::Send(start);
    Stats::Send(exit);
    Stats::Send(levelUp);
    Stats::Send(tutorial);
    Stats::Send(booster);
    Stats::Send(week);
    Stats::Send(report);
    // The parameters are compared as text, so their order counts too, and an extra call would fail
    // the comparison as much as a missing one.
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{
                  "StartProgressionEvent level_7",
                  R"(CustomEvent ExitLevel {"level":7,"lang":"en","reason":"quit","rating":40})",
                  R"(CustomEvent LevelupBalance {"level":8,"lang":"ru","money":150,"lives":4,)"
                  R"("booster_wild_card":1,"booster_hammer":2,"booster_randomizer":3,)"
                  R"("booster_word_finder":4,"stars":3,"score":120,"extra_goal":true,"rating":41})",
                  R"(TutorialStep {"step":3})",
                  R"(CustomEvent UseBooster {"level":7,"lang":"en","type":"hammer","money":90,"ads":1})",
                  R"(CustomEvent WeekRating {"week_num":12,"week_rating":30,"total_rating":300})",
                  R"(CustomEvent report {"name":"bucket","status":"ok","regen_count":2,"place":5,)"
                  R"("rating":77})",
              }));
}

TEST_F(DevToDevControllerTest, ResourceChangedNamesOnlyTheSourceItHas) {
    // The rows cover a source with name and type, one with a name only, and none at all; a part
    // that is absent must leave out its key, not send it empty.
    struct Case {
        Game::BalanceChangeSource source;
        std::string tail;
    };
    const std::vector<Case> cases{
        {{"iap", "iap"}, R"(,"source":"iap","source_type":"iap"})"},
        {BalanceChangeSource::Named("timer"), R"(,"source":"timer"})"},
        {{}, "}"},
    };
    for (const Case& c : cases) {
        Sdk::SimulatedDevToDev::Shared().Reset();
        BalanceChangeEvent change;
        change.resource = "coins";
        change.level = 9;
        // Follows from the row, so both directions are covered: the two named sources count as
        // income and the empty one as outcome.
        change.income = c.source.name.has_value();
        change.amount = 25;
        change.balance = 125;
        change.source = c.source;
        Stats::Send(change);
        const std::string direction = change.income ? "income" : "outcome";
        // The expected line is the fixed start, the direction, the amounts and the row's tail. For
        // the empty source the tail is just the closing brace, which gives ..."balance":125}.
        EXPECT_EQ(Sent(),
                  (std::vector<std::string>{R"(CustomEvent ResourceChanged {"resource":"coins","level":9,)"
                                            R"("direction":")" +
                                            direction + R"(","amount":25,"balance":125)" + c.tail}))
            << c.tail;
    }
}

TEST_F(DevToDevControllerTest, WinningTheCurrentLevelReportsTheLevelUpBeforeTheProgressionEnds) {
    struct Case {
        std::int32_t level;
        bool complete;
        std::vector<std::string> sent;
    };
    const std::string end = R"({"successfulCompletion":true,"spent":{"hammer":2,"extra_cards":1},)"
                            R"("earned":{"stars":2,"score":80}})";
    // Winning level 10, the current one, sends LevelUp with 10 + 1 = 11 and then ends the
    // progression. Winning level 4 again ends it without a level-up, and so does losing level 10,
    // with successfulCompletion false.
    const std::vector<Case> cases{
        {10, true, {R"(LevelUp {"level":11})", "EndProgressionEvent level_10 " + end}},
        {4, true, {"EndProgressionEvent level_4 " + end}},
        {10,
         false,
         {R"(EndProgressionEvent level_10 {"successfulCompletion":false,"spent":{"hammer":2,"extra_cards":1},)"
          R"("earned":{"stars":2,"score":80}})"}},
    };
    for (const Case& c : cases) {
        Sdk::SimulatedDevToDev::Shared().Reset();
        FinishLevelEvent finish;
        finish.level = c.level;
        finish.complete = c.complete;
        finish.stars = 2;
        finish.score = 80;
        // The expected text lists hammer before extra_cards, the order of insertion here; sorting
        // by name would turn them round.
        finish.spent["hammer"] = 2;
        finish.spent["extra_cards"] = 1;
        Stats::Send(finish);
        EXPECT_EQ(Sent(), c.sent) << c.level << " " << c.complete;
    }
}

TEST_F(DevToDevControllerTest, CustomEventsCarryTheLastActiveTestWithItsStartTime) {
    ExitLevelEvent exit;
    exit.level = 3;
    exit.reason = "quit";
    Stats::Send(exit);
    // With no test embedded, the event carries no ab_test keys at all. This is the baseline for
    // the second send.
    EXPECT_EQ(Sent().back(), R"(CustomEvent ExitLevel {"level":3,"lang":"en","reason":"quit","rating":0})");

    VardixGames::AB::AB::EmbedTest(std::make_unique<FixedTest>("first", 0));
    // Both tests are active, and only this later one, with group 1, may appear in the event.
    VardixGames::AB::AB::EmbedTest(std::make_unique<FixedTest>("start_balance_new", 1));
    // The start time is stored in ticks: the Unix epoch's ticks plus 1,700,000,000 seconds' worth.
    // The event must turn it back into Unix seconds, hence 1700000000 below.
    Profile::tests->GetTestData("start_balance_new").startTime =
        Engine::DateTime(Engine::DateTime::UnixEpochTicks + 1'700'000'000 * Engine::TimeSpan::TicksPerSecond);
    Stats::Send(exit);
    EXPECT_EQ(Sent().back(),
              R"(CustomEvent ExitLevel {"level":3,"lang":"en","reason":"quit","rating":0,)"
              R"("ab_test_id":"start_balance_new","ab_test_group":1,"ab_test_start":1700000000})");
}

TEST_F(DevToDevControllerTest, ATestWithoutAStoredStartGetsAnEntryAndStillReportsAStart) {
    VardixGames::AB::AB::EmbedTest(std::make_unique<FixedTest>("fresh", 2));
    // No start time was stored for "fresh", so sending this event is what has to create its entry.
    Stats::Send(UseBoosterEvent{});
    const auto event = Sdk::SimulatedDevToDev::Shared().Calls().Last("CustomEvent");
    ASSERT_TRUE(event);
    // The outer "parameters" is the record of the call, the inner one the event's own set. Only
    // the key's presence is checked, as the test has not fixed the start time.
    EXPECT_TRUE(event->parameters["parameters"].contains("ab_test_start"));
    EXPECT_TRUE(Profile::tests->data->testsData->contains("fresh"));
}

TEST_F(DevToDevControllerTest, ATestStateChangeSetsTheUserCardFirstAndCarriesNoTestParameters) {
    // An active test is embedded so that the missing ab_test keys below are due to the kind of
    // event and not to the lack of a test to report.
    VardixGames::AB::AB::EmbedTest(std::make_unique<FixedTest>("running", 1));
    TestStartedEvent started;
    started.id = "lock_card";
    started.abGroup = 1;
    TestStoppedEvent stopped;
    stopped.id = "lock_card";
    stopped.abGroup = 1;
    Stats::Send(started);
    Stats::Send(stopped);
    // Each change gives a pair: the card property, whose key is "test_" plus the id and whose
    // value is the group, then the event. Stopping writes the group again and does not clear it.
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          R"(SetUserCardProperty {"key":"test_lock_card","value":1})",
                          R"(CustomEvent test_started {"id":"lock_card","abGroup":1})",
                          R"(SetUserCardProperty {"key":"test_lock_card","value":1})",
                          R"(CustomEvent test_stopped {"id":"lock_card","abGroup":1})",
                      }));
}

TEST_F(DevToDevControllerTest, InDebugOnlyTheRealMoneyPaymentIsSent) {
    // Set after Init has subscribed the handlers, so the flag has to take effect on a bridge that
    // is already running.
    Profile::settings->data->debug = true;
    SendEveryEvent();
    Purchase();
    // The comparison is with the whole list, so any statistics event or applied word that slipped
    // through would fail it.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(RealCurrencyPayment {"orderId":"GPA.1234","price":1.99,)"
                                                R"("productId":"dev.coins.small","currencyCode":"EUR"})"}));
}

TEST_F(DevToDevControllerTest, AFailingSdkNeitherStopsTheGrantNorTheSender) {
    Testing::ThrowingDevToDev failing;
    Sdk::DevToDev::Use(&failing);
    int grants = 0;
    // Added after the bridge, as the purchase manager's grant is.
    VardixGames::IAP::IAP::onPurchaseSuccess.Add([&](VardixGames::IAP::IAPPayment) { ++grants; });
    TestSupport::LogCapture log;
    // The payment call throws while the purchase's handlers are running. The grant is counted only
    // if the bridge catches the exception before it reaches the handlers after it.
    Purchase();
    EXPECT_NO_THROW(Stats::Send(ExitLevelEvent{}));
    // Withdraws the pointer to the local object before it is destroyed.
    Sdk::DevToDev::Use(nullptr);
    EXPECT_EQ(grants, 1);
    // The texts are those of the two exceptions, so the failures are logged as errors and not
    // silently dropped.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "payment refused"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "event refused"));
}

TEST_F(DevToDevControllerTest, ASecondStartUpKeepsOneSubscriptionOfEachHandler) {
    // The fixture's constructor made the first call. If this one subscribed again, the counts
    // below would be 2.
    DevToDevController::Init();
    Stats::Send(StartLevelEvent{});
    LevelController::OnWordApply.Fire("CAT", 5);
    Purchase();
    EXPECT_EQ(Sdk::SimulatedDevToDev::Shared().Calls().Count("StartProgressionEvent"), 1);
    EXPECT_EQ(Sdk::SimulatedDevToDev::Shared().Calls().Count("RealCurrencyPayment"), 1);
}

}  // namespace
}  // namespace Game
