#include "scripts/ads/AdsController.h"

#include "engine/base/Log.h"

namespace Game {

bool AdsController::ShowInterstitial(AdContext context, const Engine::Action& finishCallback) {
    Warn(Tav::AdDataType::Interstitial, context, "not ready or disabled");
    if (finishCallback.IsAlive()) {
        finishCallback();
    }
    return false;
}

void AdsController::Warn(Tav::AdDataType type, AdContext context, const std::string& message) {
    if (!showWarnings) {
        return;
    }
    const char* typeName = type == Tav::AdDataType::Banner         ? "Banner"
                           : type == Tav::AdDataType::Interstitial ? "Interstitial"
                                                                   : "Rewarded";
    Engine::Log::Warning(std::string(typeName) + ":" + ContextName(context) + " " + message);
}

std::string AdsController::ContextName(AdContext context) {
    switch (context) {
        case AdContext::GetTip:
            return "GetTip";
        case AdContext::ExtraLife:
            return "ExtraLife";
        case AdContext::DailyGift:
            return "DailyGift";
        case AdContext::LevelCompleted:
            return "LevelCompleted";
        case AdContext::LevelExit:
            return "LevelExit";
        case AdContext::Pause:
            return "Pause";
        case AdContext::GetCards:
            return "GetCards";
        case AdContext::RewardAppearedIcon:
            return "RewardAppearedIcon";
        case AdContext::AdSpin:
            return "AdSpin";
        case AdContext::Unknown:
            return "Unknown";
    }
    return std::to_string(static_cast<int>(context));
}

}  // namespace Game
