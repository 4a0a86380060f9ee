#include "libs/net/InternetChecker.h"

#include <gtest/gtest.h>

#include "tests/libs/net/NetFixture.h"

namespace {

using VardixGames::Net::InternetChecker;

class InternetCheckerTest : public NetTests::NetFixture {};

TEST_F(InternetCheckerTest, SignalsEachChangeOnTheSecondTicker) {
    InternetChecker::Init();
    std::vector<bool> seenAtFire;
    InternetChecker::onInternetChanged.Add(
        [&] { seenAtFire.push_back(InternetChecker::lastInternetStatus); });
    for (bool offline : {false, true, true, false}) {
        InternetChecker::debugDisconnect = offline;
        VardixGames::Core::Ticker::TickSecond();
    }
    // Fired on the second poll and the fourth, with the new status already stored.
    EXPECT_EQ(seenAtFire, (std::vector<bool>{false, true}));
}

TEST_F(InternetCheckerTest, OfflineWhenNoNetworkIsReachable) {
    EXPECT_TRUE(InternetChecker::IsInternetConnected());
    Engine::Reachability::SetProbe([] { return false; });
    EXPECT_FALSE(InternetChecker::IsInternetConnected());
}

}  // namespace
