#include "scripts/profile/ProfileItems.h"

#include <algorithm>
#include <limits>

#include "engine/base/TimeSpan.h"
#include "libs/core/Stats.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/stats/BalanceChangeEvent.h"
#include "scripts/stats/UseHintStatEvent.h"
#include "scripts/stats/VardixStats.h"

namespace Game {

namespace {
// Counts wrap around at 32 bits rather than overflow.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace

std::int32_t ProfileItems::GetCount(std::string_view itemName) const {
    if (!data || !data->storage) {
        return 0;
    }
    const std::int32_t* count = data->storage->find(std::string(itemName));
    return count ? *count : 0;
}

bool ProfileItems::ConsumeItem(const std::string& itemName, std::int32_t count,
                               const BalanceChangeSource& source, bool dispatchSignal) {
    std::int32_t* held = data && data->storage ? data->storage->find(itemName) : nullptr;
    if (!held || *held < count) {
        return false;
    }
    *held = WrappingSubtract(*held, count);
    const std::int32_t balance = *held;
    SetDirty();
    SendBalanceChange(itemName, false, count, balance, source);
    if (itemName == BoosterWildCard || itemName == BoosterHammer) {
        for (std::int32_t i = 0; i < count; ++i) {
            UseHintStatEvent hint;
            hint.levelName = std::to_string(Profile::levels->CurrentLevel());
            hint.hintType = itemName;
            VardixStats::Send(hint);
        }
    }
    if (dispatchSignal) {
        onChanged_.Fire();
    }
    return true;
}

void ProfileItems::AccrueItem(const std::string& itemName, std::int32_t count,
                              const BalanceChangeSource& source, bool dispatchSignal) {
    if (!data->storage) {
        data->storage.emplace();
    }
    std::int32_t& held = (*data->storage)[itemName];
    held = WrappingAdd(held, count);
    const std::int32_t balance = held;
    SetDirty();
    SendBalanceChange(itemName, true, count, balance, source);
    if (dispatchSignal) {
        onChanged_.Fire();
    }
}

void ProfileItems::AccrueItems(const Engine::OrderedMap<std::string, std::int32_t>* items,
                               const BalanceChangeSource& source) {
    if (!items) {
        return;
    }
    for (const auto& [itemName, count] : *items) {
        AccrueItem(itemName, count, source, false);
    }
    onChanged_.Fire();
}

bool ProfileItems::BuyVirtual(std::int32_t price, const BalanceChangeSource& source) {
    return ConsumeItem(Coins, price, source, true);
}

void ProfileItems::SetCountByCheat(const std::string& itemName, std::int32_t count) {
    if (!data->storage) {
        data->storage.emplace();
    }
    data->storage->set(itemName, count);
    SetDirty();
    onChanged_.Fire();
}

bool ProfileItems::IsLivesNotFull() const {
    return GetCount(Lives) < ProfileConfig::Profile().livesLimit;
}

bool ProfileItems::LifeRecoveryStarted() const {
    return data && data->lifeRecoveryStart != Engine::DateTime::MinValue;
}

std::int32_t ProfileItems::GetVisibleAmountOfLives() const {
    const std::int32_t limit = ProfileConfig::Profile().livesLimit;
    std::int32_t lives = GetCount(Lives);
    if (LevelPlaying() && lives < limit) {
        ++lives;
    }
    return std::clamp(lives, 0, std::max(limit, 0));
}

void ProfileItems::SpendLife() {
    ConsumeItem(Lives, 1, BalanceChangeSource::Named(BalanceChangeSource::SourceStartLevel), true);
}

void ProfileItems::AddLives(std::int32_t count, const BalanceChangeSource& source) {
    const Scheme::ProfileData& config = ProfileConfig::Profile();
    const std::int64_t current = GetCount(Lives);
    const std::int64_t cap = std::int64_t{config.livesLimit} - (LevelPlaying() ? 1 : 0);
    const std::int64_t added = std::min<std::int64_t>(count, cap - current);
    if (current + added < cap) {
        if (source.name == BalanceChangeSource::SourceTimer) {
            data->lifeRecoveryStart +=
                Engine::TimeSpan::FromSeconds(static_cast<double>(added) * config.lifeRecoverySeconds);
        }
    } else {
        data->lifeRecoveryStart = Engine::DateTime::MinValue;
    }
    if (added >= 1) {
        AccrueItem(Lives, static_cast<std::int32_t>(added), source, true);
    }
    onLifeChanged_.Fire();
}

void ProfileItems::StartLifeRecovery() {
    data->lifeRecoveryStart = Profile::events->GetTime();
}

void ProfileItems::UpdateLives() {
    if (!LifeRecoveryStarted()) {
        return;
    }
    const double elapsed = (Profile::events->GetTime() - data->lifeRecoveryStart).TotalSeconds();
    const std::int32_t period = ProfileConfig::Profile().lifeRecoverySeconds;
    // A period of zero or less recovers nothing (and must not divide by zero).
    if (elapsed <= 0.0 || period <= 0) {
        return;
    }
    const double periods = elapsed / period;
    if (periods < 1.0) {
        return;
    }
    const double most = std::numeric_limits<std::int32_t>::max();
    AddLives(static_cast<std::int32_t>(std::min(periods, most)),
             BalanceChangeSource::Named(BalanceChangeSource::SourceTimer));
}

Engine::DateTime ProfileItems::GetLivesRecoveryTime() const {
    const Scheme::ProfileData& config = ProfileConfig::Profile();
    const std::int64_t missing = std::max<std::int64_t>(0, std::int64_t{config.livesLimit} - GetCount(Lives));
    const double seconds = static_cast<double>(missing) * config.lifeRecoverySeconds;
    return data->lifeRecoveryStart + Engine::TimeSpan::FromSeconds(seconds);
}

bool ProfileItems::LevelPlaying() {
    return isLevelPlaying.IsAlive() && isLevelPlaying();
}

void ProfileItems::SendBalanceChange(const std::string& itemName, bool income, std::int32_t count,
                                     std::int32_t balance, const BalanceChangeSource& source) const {
    BalanceChangeEvent event;
    event.resource = itemName;
    event.level = Profile::levels->CurrentLevel();
    event.income = income;
    event.amount = count;
    event.balance = balance;
    event.source = source;
    VardixGames::Core::Stats::Send(event);
}

}  // namespace Game
