#include "libs/calendar/Calendar.h"

#include <utility>

#include "engine/app/Clock.h"
#include "engine/base/Log.h"

namespace QuorvelUI::Calendar {

using Scheme::CalendarActiveRange;
using Scheme::CalendarEvent;

VardixGames::Core::Signal<CalendarActiveRange>& Calendar::onStarted =
    *new VardixGames::Core::Signal<CalendarActiveRange>;
VardixGames::Core::Signal<CalendarActiveRange>& Calendar::onEnded =
    *new VardixGames::Core::Signal<CalendarActiveRange>;

namespace {

struct State {
    std::vector<CalendarEvent> events;
    std::vector<CalendarActiveRange> activeRanges;
    Calendar::NamedDates namedDates;
    Calendar::TimeProvider timeProvider;
};

State& GetState() {
    static State& state = *new State;
    return state;
}

bool HasActiveRange(const VardixGames::Json::NullableString& id) {
    for (const CalendarActiveRange& range : GetState().activeRanges) {
        if (range.id == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Calendar::Init(std::vector<CalendarEvent> events, std::vector<CalendarActiveRange> activeRanges,
                    NamedDates namedDates) {
    State& state = GetState();
    state.events = std::move(events);
    state.activeRanges = std::move(activeRanges);
    state.namedDates = std::move(namedDates);
}

void Calendar::SetTimeProvider(TimeProvider provider) {
    GetState().timeProvider = std::move(provider);
}

void Calendar::AddEvent(CalendarEvent event) {
    GetState().events.push_back(std::move(event));
}

bool Calendar::AddNamedDate(const std::string& name, Engine::DateTime date) {
    NamedDates& dates = GetState().namedDates;
    if (dates.contains(name)) {
        Engine::Log::Error("[Calendar] The named date \"" + name + "\" is already registered");
        return false;
    }
    dates.set(name, date);
    return true;
}

Engine::DateTime Calendar::GetNamedDate(std::string_view name) {
    const Engine::DateTime* date = GetState().namedDates.find(std::string(name));
    return date ? *date : Engine::DateTime::MinValue;
}

Engine::DateTime Calendar::GetTime() {
    const TimeProvider& provider = GetState().timeProvider;
    return provider.IsAlive() ? provider() : Engine::Clock::UtcNow();
}

void Calendar::CheckEvents() {
    std::vector<CalendarActiveRange>& active = GetState().activeRanges;
    std::vector<CalendarActiveRange> ended;
    std::erase_if(active, [&ended](const CalendarActiveRange& range) {
        if (!range.IsEnded()) {
            return false;
        }
        ended.push_back(range);
        return true;
    });
    for (const CalendarActiveRange& range : ended) {
        onEnded.Fire(range);
    }
    const Engine::DateTime time = GetTime();
    // By index: a handler may add events while the list is walked.
    const std::vector<CalendarEvent>& events = GetState().events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (!HasActiveRange(events[i].id)) {
            StartEvent(events[i].GetActiveRange(time));
        }
    }
}

bool Calendar::StartEvent(std::optional<CalendarActiveRange> range) {
    if (!range || HasActiveRange(range->id)) {
        return false;
    }
    GetState().activeRanges.push_back(*range);
    onStarted.Fire(*range);
    return true;
}

void Calendar::StopEvent(std::string_view id) {
    std::vector<CalendarActiveRange>& active = GetState().activeRanges;
    for (auto it = active.begin(); it != active.end(); ++it) {
        if (it->id && *it->id == id) {
            CalendarActiveRange range = std::move(*it);
            active.erase(it);
            onEnded.Fire(range);
            return;
        }
    }
}

const CalendarEvent* Calendar::GetEvent(std::string_view id) {
    for (const CalendarEvent& event : GetState().events) {
        if (event.id && *event.id == id) {
            return &event;
        }
    }
    return nullptr;
}

std::optional<CalendarActiveRange> Calendar::GetActiveByType(std::string_view type) {
    for (const CalendarActiveRange& range : GetState().activeRanges) {
        const CalendarEvent* event = range.GetEvent();
        if (event && event->type && *event->type == type) {
            return range;
        }
    }
    return std::nullopt;
}

const std::vector<CalendarActiveRange>& Calendar::GetActiveRanges() {
    return GetState().activeRanges;
}

void Calendar::Reset() {
    GetState() = State{};
    onStarted.RemoveAll();
    onEnded.RemoveAll();
}

}  // namespace QuorvelUI::Calendar
