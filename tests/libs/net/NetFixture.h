#pragma once
// Requests against the loopback test server, with frames on a virtual clock: network waits run
// zero-length frames (no game time passes), pauses run frames of a known length.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Scene.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Ticker.h"
#include "libs/net/InternetChecker.h"
#include "libs/net/Server.h"
#include "tests/support/FreshGame.h"
#include "tests/support/http/HttpTestServer.h"

namespace NetTests {

class NetFixture : public ::testing::Test {
protected:
    NetFixture() {
        TestSupport::FreshGame::Reset();
        Engine::Clock::SetSource(&clock);
        Engine::Reachability::SetProbe([] { return true; });
        gameServer.baseUrl = http.Url("/");
        VardixGames::Net::Server::SetDefault(&gameServer);
        Frame(0.0);
    }
    ~NetFixture() override { TestSupport::FreshGame::Reset(); }

    void Frame(double seconds) {
        clock.Advance(seconds);
        Engine::Host::RunFrame();
    }

    // Zero-length frames until the condition holds, waiting on the sockets between them; bounded
    // so a broken network fails the test instead of hanging it.
    bool NetworkUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            Engine::HttpClient::Wait(10);
            Frame(0.0);
        }
        return true;
    }

    // Until the attempt in flight has been answered and its answer handled.
    void AwaitAnswer() {
        ASSERT_TRUE(NetworkUntil([] { return Engine::HttpClient::InFlight() == 0; }));
    }

    // Frames of `step` seconds (below the frame-time cap) until a new attempt is in flight; the
    // game time that took, or -1 when none came within `limit` seconds.
    double SecondsUntilNextAttempt(double limit = 30.0, double step = 0.25) {
        for (double waited = 0.0; waited <= limit;) {
            if (Engine::HttpClient::InFlight() > 0)
                return waited;
            Frame(step);
            waited += step;
        }
        return -1.0;
    }

    Engine::VirtualClock clock;
    TestSupport::HttpTestServer http;
    VardixGames::Net::Server gameServer;
};

}  // namespace NetTests
