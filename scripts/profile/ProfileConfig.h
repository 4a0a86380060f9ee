#pragma once
// The configuration records the profile reads (the economy, the piggy bank, the calendar, the
// wheel), with their defaults standing in while the configuration is not loaded.

#include "libs/calendar/CalendarData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/scheme/WheelData.h"

namespace Game {

class ProfileConfig {
public:
    ProfileConfig() = delete;

    static const Scheme::ProfileData& Profile();
    static const Scheme::PiggyBankData& PiggyBank();
    static const Scheme::CalendarData& Calendar();
    static const Scheme::WheelData& Wheel();
};

}  // namespace Game
