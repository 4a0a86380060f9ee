/*
 * Turns the configured weekday name into the engine's enum through its place in a table.
 */
#include "scripts/scheme/TripleOfferData.h"

#include <array>
#include <string_view>

namespace Game {

Engine::DayOfWeek TripleOfferData::GetDayOfWeek() const {
    // The order must follow Engine::DayOfWeek because the index is cast: "tuesday" is entry 2 and
    // becomes value 2.
    static constexpr std::array<std::string_view, 7> kNames = {"sunday",   "monday", "tuesday", "wednesday",
                                                               "thursday", "friday", "saturday"};
    for (std::size_t day = 0; day < kNames.size(); ++day) {
        if (dayOfWeek && *dayOfWeek == kNames[day]) {
            return static_cast<Engine::DayOfWeek>(day);
        }
    }
    return Engine::DayOfWeek::Monday;
}

}  // namespace Game
