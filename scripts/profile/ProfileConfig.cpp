#include "scripts/profile/ProfileConfig.h"

#include "scripts/scheme/ProfileItemsData.h"

namespace Game {

namespace {
struct Sources {
    ProfileConfig::Source<Scheme::PiggyBankData> piggyBank;
    ProfileConfig::Source<Scheme::CalendarData> calendar;
};
Sources& Current() {
    static Sources sources;
    return sources;
}

template <typename T>
const T& Read(const ProfileConfig::Source<T>& source) {
    static const T defaults{};
    const T* record = source.IsAlive() ? source() : nullptr;
    return record ? *record : defaults;
}
}  // namespace

const Scheme::ProfileData& ProfileConfig::Profile() {
    return Read(Scheme::ProfileItemsData::config);
}

const Scheme::PiggyBankData& ProfileConfig::PiggyBank() {
    return Read(Current().piggyBank);
}

const Scheme::CalendarData& ProfileConfig::Calendar() {
    return Read(Current().calendar);
}

void ProfileConfig::SetProfile(Source<Scheme::ProfileData> source) {
    Scheme::ProfileItemsData::config = std::move(source);
}

void ProfileConfig::SetPiggyBank(Source<Scheme::PiggyBankData> source) {
    Current().piggyBank = std::move(source);
}

void ProfileConfig::SetCalendar(Source<Scheme::CalendarData> source) {
    Current().calendar = std::move(source);
}

void ProfileConfig::Reset() {
    Scheme::ProfileItemsData::config = {};
    Current() = Sources{};
}

}  // namespace Game
