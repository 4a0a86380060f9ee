#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/VirtualClock.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Stats.h"
#include "scripts/stats/AdRevenueEvent.h"
#include "scripts/stats/AdShownEvent.h"
#include "scripts/stats/AdTapEvent.h"
#include "scripts/stats/BalanceChangeEvent.h"
#include "scripts/stats/ExitLevelEvent.h"
#include "scripts/stats/FinishLevelEvent.h"
#include "scripts/stats/LevelUpEvent.h"
#include "scripts/stats/ReportEvent.h"
#include "scripts/stats/StartLevelEvent.h"
#include "scripts/stats/TestStartedEvent.h"
#include "scripts/stats/TestStoppedEvent.h"
#include "scripts/stats/TutorialCompletedEvent.h"
#include "scripts/stats/TutorialEvent.h"
#include "scripts/stats/TutorialSkipEvent.h"
#include "scripts/stats/UseBoosterEvent.h"
#include "scripts/stats/WeekRatingEvent.h"
#include "tests/support/FreshGame.h"

namespace {

using VardixGames::Core::DelayedCall;
using VardixGames::Core::StatEvent;
using VardixGames::Core::Stats;

class StatEventsTest : public ::testing::Test {
protected:
    StatEventsTest() {
        TestSupport::FreshGame::Reset();
        Engine::Clock::SetSource(&clock);
    }
    ~StatEventsTest() override { TestSupport::FreshGame::Reset(); }

    void Step(double seconds) {
        clock.Advance(seconds);
        DelayedCall::Tick();
    }

    // Records the name of every event of exactly class T.
    template <typename T>
    void Listen(std::vector<std::string>& names) {
        Stats::Add<T>(
            Engine::Delegate<void(const T&)>([&names](const T& e) { names.push_back(e.GetName()); }));
    }

    Engine::VirtualClock clock;
};

TEST_F(StatEventsTest, EveryClassHasItsReceiversName) {
    struct Case {
        std::function<std::unique_ptr<StatEvent>()> make;
        std::string name;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Game::StartLevelEvent>(); }, "startLevel"},
        {[] { return std::make_unique<Game::UseBoosterEvent>(); }, "UseBooster"},
        {[] { return std::make_unique<Game::ExitLevelEvent>(); }, "exittLevel"},
        {[] { return std::make_unique<Game::FinishLevelEvent>(); }, "finishLevel"},
        {[] { return std::make_unique<Game::LevelUpEvent>(); }, "level_up"},
        {[] { return std::make_unique<Game::TestStartedEvent>(); }, "ab_test_started"},
        {[] { return std::make_unique<Game::TestStoppedEvent>(); }, "ab_test_stopped"},
        {[] { return std::make_unique<Game::BalanceChangeEvent>(); }, "balance_change"},
        {[] { return std::make_unique<Game::WeekRatingEvent>(); }, "week_rating"},
        {[] { return std::make_unique<Game::ReportEvent>(); }, "report"},
        {[] { return std::make_unique<Game::TutorialEvent>(); }, "tutorial"},
        {[] { return std::make_unique<Game::TutorialSkipEvent>(); }, "tutorial_skip"},
        {[] { return std::make_unique<Tav::AdShownEvent>(); }, "ad_shown"},
        {[] { return std::make_unique<Tav::AdTapEvent>(); }, "ad_tap"},
        {[] { return std::make_unique<Tav::AdRevenueEvent>(); }, "ad_revenue"},
        {[] { return std::make_unique<Tav::TutorialCompletedEvent>(); }, "TutorialCompletedEvent"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.make()->GetName(), c.name);
    }
}

TEST_F(StatEventsTest, AHandlerGetsOnlyItsExactClass) {
    std::vector<std::string> finishes, shown, taps, adBase, base;
    Listen<Game::FinishLevelEvent>(finishes);
    Listen<Tav::AdShownEvent>(shown);
    Listen<Tav::AdTapEvent>(taps);
    Listen<Tav::AdEvent>(adBase);
    Listen<StatEvent>(base);

    Stats::Send(Game::StartLevelEvent{});
    Stats::Send(Game::FinishLevelEvent{});
    Stats::Send(Tav::AdTapEvent{});
    Stats::Send(Tav::AdTapEvent{});
    Stats::Send(Tav::AdShownEvent{});

    EXPECT_EQ(finishes, std::vector<std::string>{"finishLevel"});
    EXPECT_EQ(shown, std::vector<std::string>{"ad_shown"});
    EXPECT_EQ(taps, (std::vector<std::string>{"ad_tap", "ad_tap"}));
    EXPECT_TRUE(adBase.empty());
    EXPECT_TRUE(base.empty());
}

TEST_F(StatEventsTest, SendingLaterTwiceDeliversTheObjectOnceAfterTheSecondDelay) {
    std::vector<Game::FinishLevelEvent> received;
    Stats::Add<Game::FinishLevelEvent>(Engine::Delegate<void(const Game::FinishLevelEvent&)>(
        [&](const Game::FinishLevelEvent& e) { received.push_back(e); }));
    auto event = std::make_shared<Game::FinishLevelEvent>();
    event->level = 7;
    event->spent["hammer"] = 1;

    Stats::SendLater(event, 1.0);
    Step(0.5);
    Stats::SendLater(event, 2.0);
    Step(1.0);
    EXPECT_TRUE(received.empty());
    Step(1.5);
    Step(5.0);

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].level, 7);
    EXPECT_EQ(received[0].spent.at("hammer"), 1);
}

TEST_F(StatEventsTest, ABalanceChangeWithoutATypeReachesTheReceiverWithNone) {
    std::vector<Game::BalanceChangeEvent> received;
    Stats::Add<Game::BalanceChangeEvent>(Engine::Delegate<void(const Game::BalanceChangeEvent&)>(
        [&](const Game::BalanceChangeEvent& e) { received.push_back(e); }));
    Game::BalanceChangeEvent event;
    event.source = Game::BalanceChangeSource::Named(Game::BalanceChangeSource::SourceUse);
    Stats::Send(event);

    ASSERT_EQ(received.size(), 1u);
    EXPECT_FALSE(received[0].source.type.has_value());
    EXPECT_EQ(received[0].source.name, "use");
}

}  // namespace
