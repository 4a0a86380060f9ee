#pragma once
// Cheats on the game clock: its saved shift, the clock itself, the time since install, and the
// events record.

#include <optional>
#include <string>
#include <string_view>

#include "libs/calendar/CalendarSpan.h"

namespace Game {

class EventsCheats {
public:
    EventsCheats() = delete;

    static constexpr const char* Category = "Events";

    static void Init();
    static void AddCheats();

    static std::string TimeOffset();
    // Text that is no span ("1d2h", "-30m") is refused; the clock moves at once.
    static bool SetTimeOffset(std::string_view text);
    static std::string CurrentTime();
    static std::string TimeFromInstall();

    // The span the text strictly spells: numbers each with a unit d, h, m or s, an optional "-" in
    // front, blanks anywhere; none for any other text or a total beyond the span's range.
    static std::optional<Scheme::CalendarSpan> ParseSpan(std::string_view text);
};

}  // namespace Game
