#include "libs/net/Server.h"

#include <gtest/gtest.h>

#include "engine/app/Clock.h"
#include "tests/support/FreshGame.h"

namespace {

using VardixGames::Net::Server;

class ServerTest : public ::testing::Test {
protected:
    ServerTest() {
        TestSupport::FreshGame::Reset();
        Engine::Clock::SetSource(&clock);
    }
    ~ServerTest() override { TestSupport::FreshGame::Reset(); }

    Engine::VirtualClock clock;  // 2024-01-01 00:00 UTC
};

TEST_F(ServerTest, KeepsTheOffsetOfTheServersClock) {
    Server server;
    // 1704067200000 ms is the device's time; the server is 100.75 s ahead.
    server.SetServerTime(std::int64_t{1704067300750});
    EXPECT_EQ(server.diff, Engine::TimeSpan::FromMilliseconds(100750));
    clock.Advance(10);
    EXPECT_EQ(server.GetTime(), Engine::Clock::UtcNow() + Engine::TimeSpan::FromMilliseconds(100750));
    EXPECT_EQ(server.GetTimestamp(), 1704067200 + 110);  // the fraction dropped
    server.SetServerTime(std::int64_t{1704067200000});
    EXPECT_EQ(server.diff, Engine::TimeSpan::FromSeconds(-10));
}

TEST_F(ServerTest, DecodesAFormForTheLog) {
    EXPECT_EQ(Server::DecodeForm({{"name", "ёж & co"}, {"n", "1+1=2"}}), "name=ёж & co&n=1+1=2");
}

}  // namespace
