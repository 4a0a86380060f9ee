#include "libs/core/Bus.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "libs/core/StatEvent.h"
#include "libs/core/Stats.h"
#include "tests/libs/core/CoreTest.h"
#include "tests/support/LogCapture.h"

namespace CoreTests {
namespace {

using VardixGames::Core::Bus;
using VardixGames::Core::StatEvent;
using VardixGames::Core::Stats;

struct StartLevel : StatEvent {
    std::string GetName() const override { return "start"; }
};
struct FinishLevel : StatEvent {
    explicit FinishLevel(int level = 0) : level(level) {}
    std::string GetName() const override { return "finish"; }
    int level;
};
struct FinishFirstLevel : FinishLevel {
    std::string GetName() const override { return "finish_first"; }
};

using Handler = Bus<StatEvent>::Handler<StatEvent>;

class BusTest : public CoreTest {
protected:
    // Notes "<tag>:<event name>" for each delivery.
    Handler Note(const std::string& tag) {
        return [this, tag](const StatEvent& e) { seen.push_back(tag + ":" + e.GetName()); };
    }
    template <typename T>
    Bus<StatEvent>::Handler<T> NoteTyped(const std::string& tag) {
        return [this, tag](const T& e) { seen.push_back(tag + ":" + e.GetName()); };
    }

    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    Bus<StatEvent> bus;
    std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

TEST_F(BusTest, DeliveryFollowsTheExactRunTimeClass) {
    bus.Add<FinishLevel>(NoteTyped<FinishLevel>("finish"));
    bus.Add(Note("any"));
    bus.Add<StatEvent>(NoteTyped<StatEvent>("base"));  // no event is of the abstract class itself
    bus.Add<FinishFirstLevel>(NoteTyped<FinishFirstLevel>("first"));

    struct Case {
        std::unique_ptr<StatEvent> event;
        Seen expected;
    };
    Case cases[] = {
        {std::make_unique<FinishLevel>(), {"finish:finish", "any:finish"}},
        {std::make_unique<StartLevel>(), {"any:start"}},
        {std::make_unique<FinishFirstLevel>(), {"any:finish_first", "first:finish_first"}},
    };
    for (const Case& c : cases) {
        const StatEvent& asBase = *c.event;
        bus.Fire(asBase);
        EXPECT_EQ(Take(), c.expected) << c.event->GetName();
    }
}

TEST_F(BusTest, TypedHandlerGetsTheEventItself) {
    int level = 0;
    bus.Add<FinishLevel>([&level](const FinishLevel& e) { level = e.level; });
    bus.Fire(FinishLevel(7));
    EXPECT_EQ(level, 7);
}

TEST_F(BusTest, AFunctionOnAReceiverIsSubscribedOnce) {
    Handler any = Note("any");
    bus.Add(any);
    bus.Add<StatEvent>(any);  // same function, another class: the first record stays
    bus.Once(any);
    bus.AddFirst<FinishLevel>(NoteTyped<FinishLevel>("first"));
    bus.Fire(StartLevel());
    bus.Fire(FinishLevel());
    EXPECT_EQ(Take(), (Seen{"any:start", "first:finish", "any:finish"}));

    bus.Remove(any);
    bus.Fire(StartLevel());
    EXPECT_TRUE(Take().empty());
}

TEST_F(BusTest, RemoveAllOfAClassLeavesTheUntypedHandlers) {
    bus.Add<FinishLevel>(NoteTyped<FinishLevel>("typed"));
    bus.Add(Note("any"));
    bus.RemoveAll<FinishLevel>();
    bus.Fire(FinishLevel());
    EXPECT_EQ(Take(), (Seen{"any:finish"}));
    bus.RemoveAll();
    EXPECT_FALSE(bus.HasListeners());
}

TEST_F(BusTest, ChangesDuringAFire) {
    // A first handler that removes itself does not make the fire skip the next one.
    auto self = std::make_shared<Handler>();
    *self = [this, self = std::weak_ptr<Handler>(self)](const StatEvent&) {
        seen.push_back("self");
        bus.Remove(*self.lock());
    };
    bus.Add(*self);
    bus.Add(Note("next"));
    // A once-handler that sends its class again is not called a second time.
    bus.Once<StartLevel>([this](const StartLevel& e) {
        seen.push_back("once");
        bus.Fire(e);
    });
    bus.Fire(StartLevel());
    EXPECT_EQ(Take(), (Seen{"self", "next:start", "once", "next:start"}));
    bus.Fire(StartLevel());
    EXPECT_EQ(Take(), (Seen{"next:start"}));

    bus.AddFirst([this](const StatEvent&) { bus.Dispose(); });
    bus.Fire(StartLevel());
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(bus.IsDisposed());
    bus.Add(Note("late"));
    EXPECT_FALSE(bus.HasListeners());
}

TEST_F(BusTest, AThrowingHandlerStopsTheFireAtTheSender) {
    bus.Add([](const StatEvent&) { throw std::runtime_error("bridge failed"); });
    bus.Add(Note("after"));
    EXPECT_THROW(bus.Fire(StartLevel()), std::runtime_error);
    EXPECT_TRUE(Take().empty());
}

TEST_F(BusTest, SafeFireDeliversEachRequestOnTheNextTick) {
    bus.Add(Note("any"));
    auto event = std::make_shared<const FinishLevel>();
    bus.SafeFire(event);
    bus.SafeFire(event);
    bus.SafeFire(std::make_shared<const StartLevel>());
    event.reset();  // the pending fires keep their events
    EXPECT_TRUE(seen.empty());
    Step();
    EXPECT_EQ(Take(), (Seen{"any:finish", "any:finish", "any:start"}));

    auto doomed = std::make_unique<Bus<StatEvent>>();
    doomed->Add(Note("doomed"));
    doomed->SafeFire(std::make_shared<const StartLevel>());
    doomed.reset();
    Step();
    EXPECT_TRUE(seen.empty());
}

struct Watched {
    Engine::Lifetime lifetime;
    std::vector<std::string>* seen;
    Engine::LifeWatch LifeWatch() const { return lifetime.Watch(); }
    void On(const StatEvent& e) { seen->push_back("watched:" + e.GetName()); }
};

TEST_F(BusTest, HandlersOfDestroyedReceiversAreDroppedUnCalled) {
    auto receiver = std::make_unique<Watched>();
    receiver->seen = &seen;
    bus.Add(Handler::Bind(receiver.get(), &Watched::On));
    bus.Fire(StartLevel());
    EXPECT_EQ(Take(), (Seen{"watched:start"}));
    receiver.reset();
    EXPECT_FALSE(bus.HasListeners());
    bus.Fire(StartLevel());
    EXPECT_TRUE(Take().empty());
}

class StatsTest : public BusTest {
protected:
    StatsTest() { Stats::Add(Note("stats")); }
};

TEST_F(StatsTest, SendDeliversNow) {
    Stats::Add<FinishLevel>(NoteTyped<FinishLevel>("finish"));
    Stats::Send(StartLevel());
    Stats::Send(FinishLevel());
    EXPECT_EQ(Take(), (Seen{"stats:start", "stats:finish", "finish:finish"}));
}

TEST_F(StatsTest, SendLaterOfOneEventReArmsAndKeepsItAlive) {
    auto event = std::make_shared<FinishLevel>();
    Stats::SendLater(event, 2);
    Step(1);
    Stats::SendLater(event, 2);
    Stats::SendLater(std::make_shared<StartLevel>(), 2);
    event.reset();
    Step(1.999);
    EXPECT_TRUE(seen.empty());
    Step(0.001);
    EXPECT_EQ(Take(), (Seen{"stats:finish", "stats:start"}));
    Step(5);
    EXPECT_TRUE(seen.empty());
}

TEST_F(StatsTest, SendLaterNeedsSharedOwnership) {
    TestSupport::LogCapture log;
    StartLevel onStack;
    onStack.FireLater(0);
    Step(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "start is not owned by a shared pointer"));
}

TEST_F(StatsTest, ResetCancelsLaterDeliveries) {
    Stats::SendLater(std::make_shared<StartLevel>(), 1);
    Stats::Reset();
    Stats::Add(Note("again"));
    Step(2);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace CoreTests
