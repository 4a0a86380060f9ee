#include "scripts/profile/ProfileWheel.h"

#include <vector>

#include "engine/app/Clock.h"
#include "engine/base/Numbers.h"
#include "scripts/feature/wheel/WheelManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfileEvents.h"

namespace Game {

namespace {

using Engine::Numbers;

Engine::DateTime GameClock() {
    return Profile::events->GetTime();
}

// The game clock once the events record is there, else plain UTC.
Engine::DateTime ApplicationTime() {
    if (Profile::events && Profile::events->data)
        return Profile::events->GetTime();
    return Engine::Clock::UtcNow();
}

}  // namespace

std::int32_t ProfileWheel::Spin() {
    const bool free = IsFreeSpin();
    const std::int32_t won = WheelManager::Spin(data->slotsLevels, ProfileConfig::Wheel().slots);
    if (won < 0)
        return won;
    std::int32_t& level = (*data->slotsLevels)[static_cast<std::size_t>(won)];
    level = Numbers::WrapAdd(level, 1);
    data->spinCount = Numbers::WrapAdd(data->spinCount, 1);
    data->totalSpins = Numbers::WrapAdd(data->totalSpins, 1);
    if (!free)
        data->totalAdSpins = Numbers::WrapAdd(data->totalAdSpins, 1);
    // A clock set back never moves the series to an earlier day.
    const Engine::DateTime now = GameClock();
    if (now > data->seriesDate)
        data->seriesDate = now;
    WheelManager::onStateChanged.Fire();
    SetDirty();
    return won;
}

std::int32_t ProfileWheel::ExtraSpin() {
    RefreshWheel();
    VardixGames::Json::List<std::int32_t> levels = data->slotsLevels;
    return WheelManager::Spin(levels, ProfileConfig::Wheel().extra);
}

bool ProfileWheel::IsFreeSpin() {
    return GetSpinsCount() < ProfileConfig::Wheel().freeSpins;
}

std::int32_t ProfileWheel::GetSpinsCount() {
    RefreshWheel();
    return data->spinCount;
}

std::int32_t ProfileWheel::GetTotalSpins() const {
    const Scheme::WheelData& config = ProfileConfig::Wheel();
    return Numbers::WrapAdd(config.freeSpins, config.adSpins);
}

bool ProfileWheel::HasSpins() {
    return GetSpinsCount() < GetTotalSpins();
}

bool ProfileWheel::IsSpinsWasted() {
    return !HasSpins();
}

bool ProfileWheel::IsOpenedByLevel() const {
    const Scheme::WheelData& config = ProfileConfig::Wheel();
    return config.slots && !config.slots->empty() && Profile::levels->CurrentLevel() >= config.minLevel;
}

void ProfileWheel::RefreshWheel() {
    const Engine::DateTime now = GameClock();
    if (now.Date() <= data->seriesDate.Date())
        return;
    data->spinCount = 0;
    data->seriesDate = now;
    data->slotsLevels = std::vector<std::int32_t>{};
    SetDirty();
}

Engine::DateTime ProfileWheel::GetRefreshDate() {
    RefreshWheel();
    return data->seriesDate.Date().AddDays(1);
}

void ProfileWheel::SetSeen() {
    if (IsSeenToday())
        return;
    data->shownDate = ApplicationTime();
    SetDirty();
}

bool ProfileWheel::IsSeenToday() const {
    return data->shownDate.Date() == ApplicationTime().Date();
}

void ProfileWheel::AutoShow() {
    data->shownDate = GameClock();
    SetDirty();
}

bool ProfileWheel::NeedAutoShow() {
    return IsOpenedByLevel() && HasSpins() && data->shownDate.Date() != GameClock().Date();
}

}  // namespace Game
