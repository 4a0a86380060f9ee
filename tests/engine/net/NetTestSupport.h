#pragma once
// Runs frames of the HTTP pump until the network has answered.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/net/HttpClient.h"
#include "tests/support/FreshGame.h"

namespace NetTest {

// Pumps like the frame loop does (or runs `frame`), waiting on the sockets between frames; gives
// up after a generous bound so a broken build fails instead of hanging.
inline bool PumpUntil(const std::function<bool()>& done,
                      const std::function<void()>& frame = &Engine::HttpClient::Pump) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        Engine::HttpClient::Wait(10);
        frame();
    }
    return true;
}

class HttpFixture : public testing::Test {
protected:
    void TearDown() override { TestSupport::FreshGame::Reset(); }

    // Sends and pumps until the callback ran.
    Engine::HttpResponse Exchange(Engine::HttpRequest request) {
        Engine::HttpResponse result;
        bool done = false;
        Engine::HttpClient::Send(std::move(request), [&](const Engine::HttpResponse& response) {
            result = response;
            done = true;
        });
        EXPECT_TRUE(PumpUntil([&] { return done; }));
        return result;
    }
};

}  // namespace NetTest
