#include "scripts/profile/Profile.h"

#include "engine/app/Clock.h"
#include "scripts/ads/AdsPlayer.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/DailyGiftProgress.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/profile/ProfilePayments.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/ProfileProgress.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/profile/ProfileTests.h"
#include "scripts/profile/ProfileWheel.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/profile/features/StarsGiftProgress.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/stats/VardixStats.h"

namespace Game {

std::unique_ptr<ProfileProgress>& Profile::progress = *new std::unique_ptr<ProfileProgress>;
std::unique_ptr<LevelsProgress>& Profile::levels = *new std::unique_ptr<LevelsProgress>;
std::unique_ptr<ProfileItems>& Profile::items = *new std::unique_ptr<ProfileItems>;
std::unique_ptr<ProfileSettings>& Profile::settings = *new std::unique_ptr<ProfileSettings>;
std::unique_ptr<StarsGiftProgress>& Profile::starsGiftProgress = *new std::unique_ptr<StarsGiftProgress>;
std::unique_ptr<DailyGiftProgress>& Profile::dailyGift = *new std::unique_ptr<DailyGiftProgress>;
std::unique_ptr<TutorialProgress>& Profile::tutorialProgress = *new std::unique_ptr<TutorialProgress>;
std::unique_ptr<ProfilePayments>& Profile::payments = *new std::unique_ptr<ProfilePayments>;
std::unique_ptr<ProfileStats>& Profile::stats = *new std::unique_ptr<ProfileStats>;
std::unique_ptr<ProfileTests>& Profile::tests = *new std::unique_ptr<ProfileTests>;
std::unique_ptr<ProfilePiggyBank>& Profile::piggyBank = *new std::unique_ptr<ProfilePiggyBank>;
std::unique_ptr<ProfileWheel>& Profile::wheel = *new std::unique_ptr<ProfileWheel>;
std::unique_ptr<ProfileEvents>& Profile::events = *new std::unique_ptr<ProfileEvents>;
std::unique_ptr<ProfileMarathon>& Profile::marathon = *new std::unique_ptr<ProfileMarathon>;

namespace {

StatPlayer StatPlayerOfProfile() {
    StatPlayer player;
    if (Profile::settings->data) {
        player.language = Profile::settings->GetLanguage();
        player.country = Profile::settings->data->country.value_or(std::string());
        player.isDebug = Profile::settings->IsDebug();
    }
    if (Profile::stats->data) {
        player.installTime = Profile::stats->data->installTime;
        player.installAppVersion = Profile::stats->data->installVersion.value_or(std::string());
        player.sessionId = Profile::stats->data->sessionId;
    }
    player.currentLevel = Profile::levels->CurrentLevel();
    return player;
}

// The modules exist from the first use of the profile on, with no records; a new stock starts
// from the loaded "profile" configuration.
const bool modulesCreated = [] {
    Scheme::ProfileItemsData::config = [] { return Cfg::profile ? &*Cfg::profile : nullptr; };
    Profile::Unload();
    VardixStats::SetPlayerSource(&StatPlayerOfProfile);
    AdsPlayer::hooks.currentLevel = [] { return Profile::levels->CurrentLevel(); };
    AdsPlayer::hooks.instantReward = [] {
        return Profile::settings->data && Profile::settings->data->instantReward;
    };
    AdsPlayer::hooks.increaseSession = [] { Profile::stats->IncreaseSession(true); };
    return true;
}();
}  // namespace

void Profile::CreateModules() {
    progress = std::make_unique<ProfileProgress>();
    levels = std::make_unique<LevelsProgress>();
    items = std::make_unique<ProfileItems>();
    settings = std::make_unique<ProfileSettings>();
    starsGiftProgress = std::make_unique<StarsGiftProgress>();
    dailyGift = std::make_unique<DailyGiftProgress>();
    tutorialProgress = std::make_unique<TutorialProgress>();
    payments = std::make_unique<ProfilePayments>();
    stats = std::make_unique<ProfileStats>();
    tests = std::make_unique<ProfileTests>();
    piggyBank = std::make_unique<ProfilePiggyBank>();
    wheel = std::make_unique<ProfileWheel>();
    events = std::make_unique<ProfileEvents>();
    marathon = std::make_unique<ProfileMarathon>();
}

void Profile::LoadSettings() {
    settings->LoadLocal();
    settings->GetLanguage();
    // The records' per-language lookups follow the settled language from here on.
    Scheme::SchemeContext::SetLanguageSource(
        [] { return settings->data ? settings->GetLanguage() : std::string("en"); });
    if (settings->WasCreatedOnLoad()) {
        settings->data->firstLaunchTimeUtc = Engine::Clock::UtcNow();
        settings->SetDirty();
    }
}

void Profile::LoadLocal() {
    progress->LoadLocal();
    levels->LoadLocal();
    items->LoadLocal();
    starsGiftProgress->LoadLocal();
    dailyGift->LoadLocal();
    tutorialProgress->LoadLocal();
    payments->LoadLocal();
    stats->LoadLocal();
    tests->LoadLocal();
    piggyBank->LoadLocal();
    wheel->LoadLocal();
    events->LoadLocal();
    marathon->LoadLocal();
    Scheme::SchemeContext::SetStarsSource(
        [](std::int32_t level) { return levels->data ? levels->GetLevelStars(level) : 0; });
    stats->Init();
}

bool Profile::WasProfileCreatedOnLoad() {
    return settings->WasCreatedOnLoad();
}

void Profile::Reset() {
    CreateModules();
    progress->CreateEmpty();
    levels->CreateEmpty();
    items->CreateEmpty();
    settings->CreateEmpty();
    starsGiftProgress->CreateEmpty();
    dailyGift->CreateEmpty();
    tutorialProgress->CreateEmpty();
    payments->CreateEmpty();
    stats->CreateEmpty();
    tests->CreateEmpty();
    piggyBank->CreateEmpty();
    wheel->CreateEmpty();
    events->CreateEmpty();
    marathon->CreateEmpty();
}

void Profile::PerformActions(const std::vector<std::string>* actions) {
    if (!actions) {
        return;
    }
    for (const std::string& action : *actions) {
        PerformAction(action);
    }
}

void Profile::PerformAction(const std::string& actionName) {
    if (actionName == "removeAds") {
        settings->RemoveAds();
    }
}

void Profile::Unload() {
    CreateModules();
}

}  // namespace Game
