#include "scripts/profile/ProfileConfig.h"

#include <optional>

#include "libs/calendar/CalendarData.h"
#include "scripts/core/Cfg.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/scheme/WheelData.h"

namespace Game {

namespace {
template <typename T>
const T& OrDefaults(const std::optional<T>& record) {
    static const T defaults{};
    return record ? *record : defaults;
}
}  // namespace

const Scheme::ProfileData& ProfileConfig::Profile() {
    return OrDefaults(Cfg::profile);
}

const Scheme::PiggyBankData& ProfileConfig::PiggyBank() {
    return OrDefaults(Cfg::piggyBank);
}

const Scheme::CalendarData& ProfileConfig::Calendar() {
    return OrDefaults(Cfg::calendar);
}

const Scheme::WheelData& ProfileConfig::Wheel() {
    return OrDefaults(Cfg::wheel);
}

}  // namespace Game
