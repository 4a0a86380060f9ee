#include "libs/core/Signal.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Lifetime.h"
#include "tests/libs/core/CoreTest.h"

namespace CoreTests {
namespace {

using VardixGames::Core::Signal;

enum class Touch { Down, Up };
enum class Other { Down, Up };

// A named handler that notes its call, then runs whatever the case gives it to do.
struct Probe {
    std::string* out;
    char name;
    std::function<void()> then;

    void Run() {
        *out += name;
        if (then)
            then();
    }
    Signal<>::Handler Handler() { return Signal<>::Handler::Bind(this, &Probe::Run); }
};

class SignalTest : public CoreTest {
public:
    Probe& P(char name) { return probes.emplace_back(Probe{&calls, name, nullptr}); }

    std::string FireAndTake() {
        calls.clear();
        signal.Fire();
        return calls;
    }

protected:
    std::string calls;
    std::deque<Probe> probes;
    Signal<> signal;
};

struct FireCase {
    const char* name;
    std::function<void(SignalTest&, Signal<>&)> build;
    const char* firstFire;
    const char* secondFire;
};

class SignalFireCases : public SignalTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(SignalFireCases, ChangesDuringAFire) {
    GetParam().build(*this, signal);
    EXPECT_EQ(FireAndTake(), GetParam().firstFire);
    EXPECT_EQ(FireAndTake(), GetParam().secondFire);
}

INSTANTIATE_TEST_SUITE_P(Signal, SignalFireCases,
                         ::testing::Values(FireCase{"SelfRemovalKeepsTheNext",
                                                    [](SignalTest& t, Signal<>& s) {
                                                        Probe& a = t.P('A');
                                                        a.then = [&s, &a] { s.Remove(a.Handler()); };
                                                        s.Add(a.Handler());
                                                        s.Add(t.P('B').Handler());
                                                        s.Add(t.P('C').Handler());
                                                    },
                                                    "ABC", "BC"},
                                           FireCase{"OnceRemovingAnEarlierHandler",
                                                    [](SignalTest& t, Signal<>& s) {
                                                        Probe& x = t.P('X');
                                                        Probe& b = t.P('B');
                                                        b.then = [&s, &x] { s.Remove(x.Handler()); };
                                                        s.Add(x.Handler());
                                                        s.Once(b.Handler());
                                                        s.Add(t.P('C').Handler());
                                                        s.Add(t.P('D').Handler());
                                                    },
                                                    "XBCD", "CD"},
                                           FireCase{"RemovingALaterHandlerSkipsIt",
                                                    [](SignalTest& t, Signal<>& s) {
                                                        Probe& a = t.P('A');
                                                        Probe& c = t.P('C');
                                                        a.then = [&s, &c] { s.Remove(c.Handler()); };
                                                        s.Add(a.Handler());
                                                        s.Add(t.P('B').Handler());
                                                        s.Add(c.Handler());
                                                    },
                                                    "AB", "AB"},
                                           FireCase{"AppendedHandlerIsReached",
                                                    [](SignalTest& t, Signal<>& s) {
                                                        Probe& a = t.P('A');
                                                        Probe& d = t.P('D');
                                                        a.then = [&s, &d] { s.Add(d.Handler()); };
                                                        s.Add(a.Handler());
                                                        s.Add(t.P('B').Handler());
                                                    },
                                                    "ABD", "ABD"},
                                           FireCase{"DisposeStopsTheFire",
                                                    [](SignalTest& t, Signal<>& s) {
                                                        Probe& b = t.P('B');
                                                        b.then = [&s] { s.Dispose(); };
                                                        s.Add(t.P('A').Handler());
                                                        s.Add(b.Handler());
                                                        s.Add(t.P('C').Handler());
                                                    },
                                                    "AB", ""},
                                           FireCase{"EmptyingStopsTheFire",
                                                    [](SignalTest& t, Signal<>& s) {
                                                        Probe& b = t.P('B');
                                                        b.then = [&s] { s.RemoveAll(); };
                                                        s.Add(t.P('A').Handler());
                                                        s.Add(b.Handler());
                                                        s.Add(t.P('C').Handler());
                                                    },
                                                    "AB", ""},
                                           FireCase{"NestedFireEndsTheOuterOne",
                                                    [](SignalTest& t, Signal<>& s) {
                                                        Probe& a = t.P('A');
                                                        a.then = [&s, &a] {
                                                            a.then = nullptr;
                                                            s.Fire();
                                                        };
                                                        s.Add(a.Handler());
                                                        s.Add(t.P('B').Handler());
                                                    },
                                                    "AAB", "AB"},
                                           FireCase{"OnceHandlerIsNotCalledByItsNestedFire",
                                                    [](SignalTest& t, Signal<>& s) {
                                                        Probe& a = t.P('A');
                                                        a.then = [&s] { s.Fire(); };
                                                        s.Once(a.Handler());
                                                        s.Add(t.P('B').Handler());
                                                    },
                                                    "AB", "B"},
                                           FireCase{"FrontInsertionsAndOnce",
                                                    [](SignalTest& t, Signal<>& s) {
                                                        s.OnceFirst(t.P('a').Handler());
                                                        s.AddFirst(t.P('b').Handler());
                                                        s.Add(t.P('c').Handler());
                                                    },
                                                    "bac", "bc"},
                                           FireCase{"FrontInsertionDuringAFireNeitherRepeatsNorSkips",
                                                    [](SignalTest& t, Signal<>& s) {
                                                        Probe& a = t.P('A');
                                                        Probe& z = t.P('Z');
                                                        a.then = [&s, &z] { s.AddFirst(z.Handler()); };
                                                        s.Add(a.Handler());
                                                        s.Add(t.P('B').Handler());
                                                    },
                                                    "AB", "ZAB"},
                                           FireCase{"DuplicatesKeepTheFirstRecord",
                                                    [](SignalTest& t, Signal<>& s) {
                                                        Probe& a = t.P('A');
                                                        s.Add(a.Handler());
                                                        s.Add(a.Handler());
                                                        s.Once(a.Handler());  // stays a permanent handler
                                                        s.AddFirst(t.P('B').Handler());
                                                    },
                                                    "BA", "BA"}),
                         [](const ::testing::TestParamInfo<FireCase>& info) { return info.param.name; });

TEST_F(SignalTest, TagsSelectHandlers) {
    Probe& a = P('a');
    signal.Add(a.Handler());
    signal.Add(Touch::Down, P('d').Handler());
    signal.Add(Touch::Up, P('u').Handler());
    signal.Add(Touch::Down, a.Handler());  // same handler under a tag: a second record
    signal.Add(Other::Down, P('o').Handler());
    signal.Add(0, P('i').Handler());

    EXPECT_EQ(FireAndTake(), "a");
    calls.clear();
    signal.Fire(Touch::Down);
    EXPECT_EQ(calls, "ada");
    calls.clear();
    signal.Fire(Other::Down);
    EXPECT_EQ(calls, "ao");
    calls.clear();
    signal.Fire(0);
    EXPECT_EQ(calls, "ai");

    signal.Remove(a.Handler());  // the untagged record only
    calls.clear();
    signal.Fire(Touch::Down);
    EXPECT_EQ(calls, "da");
    signal.RemoveAll(Touch::Down);
    calls.clear();
    signal.Fire(Touch::Down);
    EXPECT_EQ(calls, "");
    calls.clear();
    signal.Fire(Touch::Up);
    EXPECT_EQ(calls, "u");
}

TEST_F(SignalTest, ArgumentsAndTagsPassThrough) {
    Signal<std::string, int> named;
    std::vector<std::string> seen;
    named.Add([&](std::string text, int n) { seen.push_back(text + ":" + std::to_string(n)); });
    named.Add(Touch::Up, [&](std::string text, int) { seen.push_back("up " + text); });
    named.Fire("x", 1);
    named.Fire(Touch::Up, "y", 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"x:1", "y:2", "up y"}));
}

TEST_F(SignalTest, ThrowingHandlerLeavesTheFireAndTheSignalStaysUsable) {
    bool fail = true;
    signal.Add(P('A').Handler());
    signal.Once([&] {
        calls += 'T';
        if (fail)
            throw std::runtime_error("handler failed");
    });
    signal.Add(P('C').Handler());
    EXPECT_THROW(signal.Fire(), std::runtime_error);
    EXPECT_EQ(calls, "AT");
    fail = false;
    EXPECT_EQ(FireAndTake(), "AC");  // the once-record that threw is gone
}

TEST_F(SignalTest, ManyAddsDuringAFireDoNotDisturbTheRunningHandler) {
    // Each call grows the list far past its capacity while the handler still runs.
    std::vector<Signal<>::Handler> added;
    for (int i = 0; i < 64; ++i)
        added.emplace_back([this] { calls += '.'; });
    std::string tail = "tail";
    signal.Once([this, &added, tail] {
        for (const auto& handler : added)
            signal.Add(handler);
        calls += tail;  // reads the handler's own capture after the list moved
    });
    signal.Fire();
    EXPECT_EQ(calls, "tail" + std::string(64, '.'));
}

struct Watched {
    Engine::Lifetime lifetime;
    int hits = 0;
    Engine::LifeWatch LifeWatch() const { return lifetime.Watch(); }
    void Hit() { ++hits; }
};

TEST_F(SignalTest, HandlersOfDestroyedReceiversAreDroppedUnCalled) {
    auto receiver = std::make_unique<Watched>();
    Watched* raw = receiver.get();
    signal.Add(Signal<>::Handler::Bind(raw, &Watched::Hit));
    signal.Fire();
    EXPECT_EQ(raw->hits, 1);

    signal.AddFirst([&receiver] { receiver.reset(); });  // dies during the fire, before its call
    signal.Fire();
    EXPECT_EQ(FireAndTake(), "");
    signal.RemoveAll();
    EXPECT_FALSE(signal.HasListeners());

    // A new receiver at the same address subscribes afresh: the dead record does not block it.
    std::optional<Watched> slot;
    slot.emplace();
    Watched* first = &*slot;
    signal.Add(Signal<>::Handler::Bind(first, &Watched::Hit));
    slot.reset();
    EXPECT_FALSE(signal.HasListeners());
    slot.emplace();
    ASSERT_EQ(&*slot, first);
    signal.Add(Signal<>::Handler::Bind(&*slot, &Watched::Hit));
    signal.Fire();
    EXPECT_EQ(slot->hits, 1);
}

struct ByReference {
    Engine::Lifetime lifetime;
    int total = 0;
    Engine::LifeWatch LifeWatch() const { return lifetime.Watch(); }
    void Take(const int& value) { total += value; }
    Engine::Delegate<void(const int&)> Handler() {
        return Engine::Delegate<void(const int&)>::Bind(this, &ByReference::Take);
    }
};

TEST_F(SignalTest, AMemberTakingAConstReferenceSubscribesOnceAndRemoves) {
    Signal<int> values;
    auto receiver = std::make_unique<ByReference>();
    values.Add(receiver->Handler());
    values.Add(receiver->Handler());
    values.Fire(2);
    EXPECT_EQ(receiver->total, 2);
    values.Remove(receiver->Handler());
    values.Fire(5);
    EXPECT_EQ(receiver->total, 2);
    EXPECT_FALSE(values.HasListeners());

    values.Add(receiver->Handler());
    receiver.reset();
    EXPECT_FALSE(values.HasListeners());
    values.Fire(1);  // must not reach the destroyed receiver
}

TEST_F(SignalTest, DisposeIsFinal) {
    signal.Add(P('A').Handler());
    signal.Dispose();
    EXPECT_TRUE(signal.IsDisposed());
    signal.Add(P('B').Handler());
    signal.SafeFire();
    Step();
    EXPECT_FALSE(signal.HasListeners());
    EXPECT_EQ(FireAndTake(), "");
}

TEST_F(SignalTest, PlainSafeFireCoalescesAtTheFirstRequestsPlace) {
    using VardixGames::Core::DelayedCall;
    signal.Add(P('S').Handler());
    DelayedCall::Once([this] { calls += 'g'; });
    signal.SafeFire();
    DelayedCall::Once([this] { calls += 'h'; });
    signal.SafeFire();
    signal.SafeFire();
    EXPECT_EQ(calls, "");
    Step();
    EXPECT_EQ(calls, "gSh");
    calls.clear();
    Step();
    EXPECT_EQ(calls, "");
}

TEST_F(SignalTest, SafeFireFromTheServingTickFiresOnceMoreOnTheNext) {
    Probe& s = P('S');
    int again = 1;
    s.then = [this, &again] {
        if (again-- > 0)
            signal.SafeFire();
    };
    signal.Add(s.Handler());
    signal.SafeFire();
    Step();
    EXPECT_EQ(calls, "S");
    Step();
    EXPECT_EQ(calls, "SS");
}

TEST_F(SignalTest, SafeFireWithArgumentsOrTagsFiresOncePerRequest) {
    Signal<int> numbers;
    std::vector<int> seen;
    numbers.Add([&seen](int n) { seen.push_back(n); });
    numbers.Add(Touch::Up, [&seen](int n) { seen.push_back(-n); });
    numbers.SafeFire(1);
    numbers.SafeFire(Touch::Up, 2);
    numbers.SafeFire(3);
    Step();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, -2, 3}));

    signal.Add(Touch::Down, P('d').Handler());
    signal.SafeFire(Touch::Down);
    signal.SafeFire(Touch::Down);
    Step();
    EXPECT_EQ(calls, "dd");
}

TEST_F(SignalTest, PendingSafeFireDiesWithItsSignal) {
    int hits = 0;
    auto owned = std::make_unique<Signal<int>>();
    owned->Add([&hits](int) { ++hits; });
    owned->SafeFire(1);
    auto plain = std::make_unique<Signal<>>();
    plain->Add([&hits] { ++hits; });
    plain->SafeFire();
    plain->SafeFire(Touch::Down);
    owned.reset();
    plain.reset();
    Step();
    EXPECT_EQ(hits, 0);

    // A signal disposed before the tick fires nothing either.
    signal.Add(P('A').Handler());
    signal.SafeFire();
    signal.Dispose();
    Step();
    EXPECT_EQ(calls, "");
}

}  // namespace
}  // namespace CoreTests
