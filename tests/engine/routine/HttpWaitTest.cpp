#include "engine/routine/HttpWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "tests/engine/routine/RoutineFixture.h"
#include "tests/support/FreshGame.h"
#include "tests/support/http/HttpTestServer.h"

namespace {

using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::HttpWait;
using Engine::Routine;
using Engine::Routines;

class HttpWaitTest : public RoutineFixture {
protected:
    // Frames until the condition holds, waiting on the sockets between them; bounded so a broken
    // network fails the test instead of hanging it.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            Engine::HttpClient::Wait(10);
            Frame();
            ++frames;
        }
        return true;
    }

    TestSupport::HttpTestServer server;
    int frames = 0;
};

Routine Fetch(std::string url, std::optional<HttpResponse>& out, bool& sent) {
    HttpWait wait(HttpRequest::Get(std::move(url)));
    sent = true;
    out = co_await wait;
}

TEST_F(HttpWaitTest, ResumesWithTheAnswerInTheFrameThePumpDeliveredIt) {
    server.Route("GET", "/word", TestSupport::HttpReply::Json(R"({"ok":true})"));
    std::optional<HttpResponse> answer;
    bool sent = false;
    std::int64_t resumedIn = -1;
    Routines::Start(
        [](std::string url, std::optional<HttpResponse>& out, bool& s, std::int64_t& frame) -> Routine {
            co_await Fetch(std::move(url), out, s);
            frame = Engine::Clock::FrameCount();
        }(server.Url("/word"), answer, sent, resumedIn));
    EXPECT_TRUE(sent);  // sent inside the start call
    // Runs in the pump phase right after the client's pump, which Send hooked in first.
    std::int64_t deliveredIn = -1;
    Engine::Host::AddPhaseHandler(Engine::FramePhase::HttpPump, Engine::Action([&] {
                                      if (deliveredIn < 0 && Engine::HttpClient::InFlight() == 0)
                                          deliveredIn = Engine::Clock::FrameCount();
                                  }));
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->statusCode, 200);
    EXPECT_EQ(answer->body, R"({"ok":true})");
    EXPECT_TRUE(answer->completed);
    EXPECT_EQ(resumedIn, deliveredIn);
}

TEST_F(HttpWaitTest, StoppingTheRoutineCancelsTheTransfer) {
    server.Route("GET", "/slow", TestSupport::HttpReply::Text("late").Delay(0.5));
    std::optional<HttpResponse> answer;
    bool sent = false;
    auto handle = Routines::Start(Fetch(server.Url("/slow"), answer, sent));
    EXPECT_EQ(Engine::HttpClient::InFlight(), 1);
    Routines::Stop(handle);
    EXPECT_EQ(Engine::HttpClient::InFlight(), 0);
    EXPECT_FALSE(answer);
}

}  // namespace
