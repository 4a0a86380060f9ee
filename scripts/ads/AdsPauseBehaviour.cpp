/*
 * Turns pause and resume events into a report, a session count and a request for the pause
 * interstitial. A pause stores the boot time that the next resume measures from; the resume then
 * queues the ad request, which AdsController may still refuse.
 */
#include "scripts/ads/AdsPauseBehaviour.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/app/Clock.h"
#include "engine/base/TimeSpan.h"
#include "libs/core/DelayedCall.h"
#include "scripts/ads/AdsController.h"
#include "scripts/ads/AdsPlayer.h"
#include "scripts/core/Application.h"
#include "scripts/stats/ApplicationPauseStatEvent.h"
#include "scripts/stats/VardixStats.h"

namespace Game {

using VardixGames::Core::DelayedCall;

void AdsPauseBehaviour::Awake() {
    Application::onLeaveForLink = &AdsController::NotShowAfterPause;
}

void AdsPauseBehaviour::OnApplicationPause(bool paused) {
    auto report = std::make_shared<ApplicationPauseStatEvent>();
    report->isPause = paused;
    report->ReadThisDevice();
    VardixStats::SendLater(report, 1.0f);

    if (paused) {
        pauseTime = Engine::Clock::BootSeconds();
        // A request still waiting from a quick resume is dropped, so that it does not ask for an
        // ad while the game is paused.
        DelayedCall::Remove(&AdsPauseBehaviour::RequestPauseAd);
        return;
    }
    // Strictly more, in whole seconds: 240.9 s away floors to 240 and does not count, 241 does.
    if (SecondsAway() > NewSessionSeconds && AdsPlayer::hooks.increaseSession.IsAlive())
        AdsPlayer::hooks.increaseSession();
    if (Application::instance)
        DelayedCall::Once(&AdsPauseBehaviour::RequestPauseAd,
                          Engine::TimeSpan::FromSeconds(PauseAdDelaySeconds));
}

std::int32_t AdsPauseBehaviour::SecondsAway() {
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    if (!pauseTime)
        return std::numeric_limits<std::int32_t>::max();
    // Whole ticks first, so 240 s measured as 239.9999999 still counts as 240.
    const double ticks = std::round((Engine::Clock::BootSeconds() - *pauseTime) * 1e7);
    const double seconds = std::floor(ticks / 1e7);
    // Clamped first, as converting a double beyond the integer's range is undefined.
    return seconds >= largest ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(seconds);
}

void AdsPauseBehaviour::RequestPauseAd() {
    AdsController::ShowInterstitial(AdContext::Pause, {});
}

}  // namespace Game
