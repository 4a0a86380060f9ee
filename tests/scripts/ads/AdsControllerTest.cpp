// The interstitial gate ends every request in exactly one callback and names the refusal.

#include "scripts/ads/AdsController.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace Game {
namespace {

TEST(AdsControllerTest, ARefusedInterstitialCallsBackOnceAtOnce) {
    AdsController::Reset();
    int calls = 0;
    EXPECT_FALSE(AdsController::ShowInterstitial(AdContext::LevelExit, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(AdsController::ShowInterstitial(AdContext::LevelCompleted, {}));
}

TEST(AdsControllerTest, RefusalsAreLoggedOnlyWhileWarningsAreOn) {
    AdsController::Reset();
    TestSupport::LogCapture log;
    AdsController::ShowInterstitial(AdContext::Pause, {});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);

    AdsController::ToggleWarnings();
    AdsController::ShowInterstitial(AdContext::Pause, {});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Interstitial:Pause not ready or disabled"));
    AdsController::Reset();
}

}  // namespace
}  // namespace Game
