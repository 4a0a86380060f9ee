#pragma once
// Decides which configured events run at the calendar clock's time and keeps one current
// occurrence (active range) per running event, firing onStarted and onEnded as they come and go.
// Main thread only; handlers run synchronously inside CheckEvents, StartEvent and StopEvent.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "engine/base/OrderedMap.h"
#include "libs/calendar/CalendarActiveRange.h"
#include "libs/calendar/CalendarEvent.h"
#include "libs/core/Signal.h"

namespace QuorvelUI::Calendar {

class Calendar {
public:
    using TimeProvider = Engine::Delegate<Engine::DateTime()>;
    using NamedDates = Engine::OrderedMap<std::string, Engine::DateTime>;

    Calendar() = delete;

    static VardixGames::Core::Signal<Scheme::CalendarActiveRange>& onStarted;
    static VardixGames::Core::Signal<Scheme::CalendarActiveRange>& onEnded;

    // Installs the events, the saved occurrences (in the order they were started) and the named
    // dates. The calendar keeps its own working lists from here on; after every start and end
    // GetActiveRanges() holds what is to be saved.
    static void Init(std::vector<Scheme::CalendarEvent> events,
                     std::vector<Scheme::CalendarActiveRange> activeRanges, NamedDates namedDates);
    // The calendar clock: the game clock in the running game. An empty provider, or one whose
    // receiver is gone, goes back to UTC now.
    static void SetTimeProvider(TimeProvider provider);
    static void AddEvent(Scheme::CalendarEvent event);
    // A name that is already registered keeps its date; the call logs an error and returns false.
    static bool AddNamedDate(const std::string& name, Engine::DateTime date);
    // The minimum date-time for a name that is not registered.
    static Engine::DateTime GetNamedDate(std::string_view name);
    // The provider's time, or the engine clock's UTC now without a live one.
    static Engine::DateTime GetTime();

    // Ends every occurrence that is over (onEnded for each, in list order), then starts the
    // current occurrence of every event that has none, reading the clock once.
    static void CheckEvents();
    // False, changing nothing, for no range or an id that already has an occurrence; otherwise
    // appends the range, fires onStarted and returns true.
    static bool StartEvent(std::optional<Scheme::CalendarActiveRange> range);
    // Ends the first occurrence with this id and fires onEnded; an unknown id does nothing.
    static void StopEvent(std::string_view id);

    // The first event with this id, or null; valid until the event list changes.
    static const Scheme::CalendarEvent* GetEvent(std::string_view id);
    // The first occurrence, in start order, whose event exists and has exactly this type.
    static std::optional<Scheme::CalendarActiveRange> GetActiveByType(std::string_view type);
    static const std::vector<Scheme::CalendarActiveRange>& GetActiveRanges();

    // Empty lists and dates, no provider, no handlers (tests).
    static void Reset();
};

}  // namespace QuorvelUI::Calendar
