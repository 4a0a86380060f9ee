#include <gtest/gtest.h>

#include <stdexcept>

#include "sdk/firebase/FirebaseService.h"
#include "tests/libs/iap/IapFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using IapTests::IAP;

TEST(AsyncAwaitOnInitTest, TheCallbackRunsOnceInTheFirstFrameTheStoreIsUpElseAWarning) {
    struct Case {
        const char* name;
        Sdk::StoreInitMode mode;
        int initFrames;
        bool cancelAtFrame10;
        bool throws;
        int callbackFrame;  // -1: never
    };
    const Case cases[] = {
        {"ready after 2 s", Sdk::StoreInitMode::Normal, 120, false, false, 120},
        {"never ready", Sdk::StoreInitMode::Never, 0, false, false, -1},
        {"ready after the 5 s time-out", Sdk::StoreInitMode::Normal, 330, false, false, -1},
        {"cancelled", Sdk::StoreInitMode::Normal, 120, true, false, -1},
        {"callback throws", Sdk::StoreInitMode::Normal, 3, false, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IapTests::IapWorld world;
        world.store.ScriptInit(c.mode, c.initFrames);
        TestSupport::LogCapture logs;
        int frame = 0;
        int calledAt = -1;
        int calls = 0;
        Engine::CancellationSource cancel;
        IAP::AsyncAwaitOnInit(
            [&] {
                calledAt = frame;
                ++calls;
                if (c.throws)
                    throw std::runtime_error("offer broke");
            },
            cancel.Token(), 5.0f);
        IAP::InitServer(world.http.Url("/"), "mirolan", true);
        IAP::Init({}, {}, nullptr);
        for (frame = 1; frame <= 400; ++frame) {
            if (c.cancelAtFrame10 && frame == 10)
                cancel.Cancel();
            world.frames.StepFrame();
        }
        // The services start and the framework's answer each take frames of their own.
        EXPECT_EQ(calls, c.callbackFrame < 0 ? 0 : 1);
        if (c.callbackFrame >= 0) {
            EXPECT_NEAR(calledAt, c.callbackFrame, 3);
        }
        EXPECT_EQ(logs.Contains(Engine::LogLevel::Warning, "IAP [AsyncAwaitInit] Cancelled or timed out"),
                  c.callbackFrame < 0);
        EXPECT_EQ(logs.Contains(Engine::LogLevel::Error, "IAP [AsyncAwaitInit] Exception: offer broke"),
                  c.throws);
        EXPECT_EQ(Sdk::SimulatedFirebase::Shared().Calls().Count("RecordException"), c.throws ? 1 : 0);
    }
}

TEST(AsyncAwaitOnInitTest, ACallbackWaitsForTheStoreNotJustForItsObject) {
    IapTests::IapWorld world;
    world.store.ScriptInit(Sdk::StoreInitMode::Never);
    IAP::InitServer(world.http.Url("/"), "mirolan", true);
    IAP::Init({}, {}, nullptr);
    int calls = 0;
    IAP::AsyncAwaitOnInit([&] { ++calls; }, {}, 1.0f);
    world.frames.StepSeconds(2);
    EXPECT_EQ(calls, 0);
    IAP::Buy("coins");  // ignored while the store is down: no purchase is started later either
    world.frames.StepFrames(5);
    EXPECT_EQ(world.store.Calls().Count("InitiatePurchase"), 0);
}

TEST(StoreFailureTest, AnUntrustedCertificateLeavesThePurchasePending) {
    IapTests::IapWorld world(TestSupport::HttpTestServer::Mode::Tls);
    world.http.Route("POST", IapTests::ValidatePath, TestSupport::HttpReply::Json(IapTests::Verdict(1)));
    world.StartStore();
    IAP::Buy("coins");
    for (int i = 0; i < 6; ++i) {
        world.Settle();
        world.frames.StepSeconds(10);
    }
    world.Settle();
    EXPECT_TRUE(world.http.Requests().empty());
    EXPECT_EQ(world.LastState(), Sdk::TransactionState::Unconfirmed);
    EXPECT_TRUE(world.heard.empty());
}

TEST(StoreFailureTest, ABillingUrlThatCannotBeUsedIsOneErrorAndNothingIsSent) {
    for (const char* url : {"", "http://billing.example.com/"}) {
        SCOPED_TRACE(url);
        IapTests::IapWorld world;
        TestSupport::LogCapture logs;
        IAP::InitServer(url, "mirolan", true);
        IAP::Init({}, {}, nullptr);
        ASSERT_TRUE(world.frames.StepUntil([] { return IAP::IsStoreInited(); }, 20));
        IAP::Buy("coins");
        world.Settle();
        EXPECT_EQ(world.LastState(), Sdk::TransactionState::Unconfirmed);
        EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 1);
        EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, "purchases stay pending"));
    }
}

}  // namespace
