#pragma once
// The configuration records the profile reads: the economy ("profile"), the piggy bank and the
// calendar. The start-up points each at the loaded configuration; without a source a read gives
// the record's defaults.

#include "engine/base/Delegate.h"
#include "libs/calendar/CalendarData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/ProfileData.h"

namespace Game {

class ProfileConfig {
public:
    template <typename T>
    using Source = Engine::Delegate<const T*()>;

    ProfileConfig() = delete;

    static const Scheme::ProfileData& Profile();
    static const Scheme::PiggyBankData& PiggyBank();
    static const Scheme::CalendarData& Calendar();

    // The "profile" source also gives a new stock its starting lives and coins.
    static void SetProfile(Source<Scheme::ProfileData> source);
    static void SetPiggyBank(Source<Scheme::PiggyBankData> source);
    static void SetCalendar(Source<Scheme::CalendarData> source);

    // No sources (tests).
    static void Reset();
};

}  // namespace Game
