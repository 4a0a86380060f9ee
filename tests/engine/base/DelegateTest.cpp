/*
 * Checks a callable wrapper that can be compared, hashed and asked whether its target still lives.
 * A delegate is built from a receiver and a member, a free function or a lambda; its identity
 * comes from that target and survives copying, watching and conversion to another signature.
 * Liveness comes from a watch on a Lifetime, which a receiver can supply itself or a caller can
 * attach later. A last test checks that log messages reach a listener.
 */
#include "engine/base/Delegate.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Delegate;

struct Receiver {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
    void Add(int a, int b) { hits += a + b; }
};

// Bind uses the LifeWatch() of such a receiver on its own; the tests never attach a watch to it by
// hand.
struct WatchedReceiver {
    Engine::Lifetime lifetime;
    int total = 0;
    Engine::LifeWatch LifeWatch() const { return lifetime.Watch(); }
    void Hit() {}
    void Take(const int& value) { total += value; }
};

void FreeFunction() {}

TEST(Delegate, MemberIdentityIsReceiverAndMember) {
    Receiver a, b;
    auto first = Delegate<void()>::Bind(&a, &Receiver::Hit);
    EXPECT_EQ(first, Delegate<void()>::Bind(&a, &Receiver::Hit));
    EXPECT_NE(first, Delegate<void()>::Bind(&b, &Receiver::Hit));
    EXPECT_NE(first, Delegate<void()>::Bind(&a, &Receiver::Other));

    // Two separately bound delegates collapse into one entry, which needs equal delegates to have
    // equal hashes.
    std::unordered_set<Delegate<void()>> set{first, Delegate<void()>::Bind(&a, &Receiver::Hit)};
    EXPECT_EQ(set.size(), 1u);
    first();
    EXPECT_EQ(a.hits, 1);
}

TEST(Delegate, CapturingLambdaEqualsOnlyItsCopies) {
    int count = 0;
    Delegate<void()> one([&count] { ++count; });
    // Same source text, but a separate lambda: a capturing lambda gets its identity when it is
    // wrapped, not from what it does.
    Delegate<void()> two([&count] { ++count; });
    Delegate<void()> copy = one;
    EXPECT_EQ(one, copy);
    EXPECT_NE(one, two);
    copy();
    EXPECT_EQ(count, 1);
}

TEST(Delegate, FreeFunctionsCompareByAddress) {
    EXPECT_EQ(Delegate<void()>(&FreeFunction), Delegate<void()>(FreeFunction));
    EXPECT_NE(Delegate<void()>(&FreeFunction), Delegate<void()>([] {}));
}

TEST(Delegate, TwoArgumentsAreForwarded) {
    Receiver r;
    auto add = Delegate<void(int, int)>::Bind(&r, &Receiver::Add);
    add(2, 3);
    EXPECT_EQ(r.hits, 5);
}

TEST(Delegate, WatchedReceiverDiesWithItsLifetime) {
    // Allocated on the heap so that it can be destroyed while the delegate is still around.
    auto* receiver = new WatchedReceiver;
    auto d = Delegate<void()>::Bind(receiver, &WatchedReceiver::Hit);
    EXPECT_TRUE(d.IsAlive());
    delete receiver;
    // The receiver's memory is gone by now, so the answer has to come from the watch and not from
    // the receiver.
    EXPECT_FALSE(d.IsAlive());
}

TEST(Delegate, WatchedByKeepsIdentity) {
    Engine::Lifetime lifetime;
    Delegate<void()> d([] {});
    // Returns a second delegate and leaves d unwatched, which is why d still counts as alive after
    // the lifetime ends.
    auto watched = d.WatchedBy(lifetime.Watch());
    EXPECT_EQ(d, watched);
    lifetime.End();
    EXPECT_TRUE(d.IsAlive());
    EXPECT_FALSE(watched.IsAlive());
}

// A handler type taking `int` made from a member taking `const int&`.
TEST(Delegate, ConversionToAnotherSignatureKeepsIdentityAndWatch) {
    using ByValue = Delegate<void(int)>;
    using ByReference = Delegate<void(const int&)>;
    auto* receiver = new WatchedReceiver;
    WatchedReceiver other;
    const ByValue converted = ByReference::Bind(receiver, &WatchedReceiver::Take);
    // Two separate conversions must still compare equal, so the converted delegate keeps the
    // identity of its source and takes none from the conversion.
    EXPECT_EQ(converted, ByValue(ByReference::Bind(receiver, &WatchedReceiver::Take)));
    EXPECT_NE(converted, ByValue(ByReference::Bind(&other, &WatchedReceiver::Take)));
    converted(4);
    EXPECT_EQ(receiver->total, 4);

    const ByReference lambda([](const int&) {});
    EXPECT_EQ(ByValue(lambda), ByValue(lambda));
    // An empty delegate must stay empty; wrapping it would give something that looks callable but
    // has no target.
    EXPECT_TRUE(ByValue(ByReference()).IsEmpty());

    delete receiver;
    EXPECT_FALSE(converted.IsAlive());
}

TEST(Log, ListenersReceiveLevelAndText) {
    TestSupport::LogCapture capture;
    Engine::Log::Warning("[Server] >> slow");
    Engine::Log::Error("Resource Configs/x not found!");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "[Server] >> slow"));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
}

}  // namespace
