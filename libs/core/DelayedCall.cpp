#include "libs/core/DelayedCall.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/base/Log.h"
#include "libs/core/ExceptionEvent.h"
#include "libs/core/Stats.h"

namespace VardixGames::Core {

namespace {

using Ticks = std::int64_t;

struct Entry {
    // Held by pointer: re-arming replaces it while a tick may still be calling the old one.
    std::shared_ptr<const Engine::Action> handler;
    Ticks stamp = 0;  // monotonic due time
    bool onlyOnce = false;
    Ticks interval = 0;
    bool isDestroyed = false;
    bool unsafeCall = false;

    // A handler whose receiver is gone is never called. An empty one is called and fails, as a
    // throwing handler does.
    bool IsGone() const { return !handler->IsEmpty() && !handler->IsAlive(); }
};

struct State {
    std::recursive_mutex callsLock;
    std::vector<std::shared_ptr<Entry>> calls;      // in the order of first scheduling
    std::vector<std::shared_ptr<Entry>> nextCalls;  // the list the next working tick builds
    std::vector<std::shared_ptr<Entry>> handlersToCall;
    std::optional<Ticks> nearestCheck;  // never later than the earliest live due time
    bool ticking = false;
};

// Never freed: objects torn down after other statics at exit may still cancel their calls.
State& S() {
    static State* state = new State;
    return *state;
}

Ticks Now() {
    return std::llround(Engine::Clock::MonotonicSeconds() * Engine::TimeSpan::TicksPerSecond);
}

Ticks AddClamped(Ticks now, Ticks interval) {
    constexpr Ticks max = std::numeric_limits<Ticks>::max();
    constexpr Ticks min = std::numeric_limits<Ticks>::min();
    if (interval > 0 && now > max - interval)
        return max;
    if (interval < 0 && now < min - interval)
        return min;
    return now + interval;
}

void LowerNearestCheck(State& s, Ticks stamp) {
    if (!s.nearestCheck || *s.nearestCheck > stamp)
        s.nearestCheck = stamp;
}

// Collects the due entries into handlersToCall and drops the spent and cancelled ones.
void CollectDue(State& s, Ticks now) {
    s.nextCalls.clear();
    for (std::shared_ptr<Entry>& entry : s.calls) {
        if (entry->isDestroyed || entry->IsGone())
            continue;
        LowerNearestCheck(s, entry->stamp);
        if (entry->stamp > now) {
            s.nextCalls.push_back(std::move(entry));
            continue;
        }
        if (entry->onlyOnce)
            entry->isDestroyed = true;
        s.handlersToCall.push_back(entry);
        if (entry->isDestroyed)
            continue;
        entry->stamp = AddClamped(now, entry->interval);
        s.nextCalls.push_back(std::move(entry));
    }
    s.calls.swap(s.nextCalls);
    s.nextCalls.clear();
}

void Call(Entry& entry) {
    std::shared_ptr<const Engine::Action> handler = entry.handler;
    if (entry.IsGone())
        return;
    if (entry.unsafeCall) {
        (*handler)();
        return;
    }
    std::exception_ptr error;
    try {
        (*handler)();
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        entry.isDestroyed = true;
        // Logged here as well: the statistics bus may have no listener for it.
        Engine::Log::Error(entry.onlyOnce ? "[DelayedCall] A delayed call threw"
                                          : "[DelayedCall] A repeating call threw and is cancelled",
                           error);
        Stats::Send(ExceptionEvent(error));
    }
}

}  // namespace

void DelayedCall::Once(const Engine::Action& f, Engine::TimeSpan after) {
    Add(f, after, true, false);
}
void DelayedCall::Every(const Engine::Action& f, Engine::TimeSpan interval) {
    Add(f, interval, false, false);
}
void DelayedCall::UnsafeOnce(const Engine::Action& f, Engine::TimeSpan after) {
    Add(f, after, true, true);
}
void DelayedCall::UnsafeEvery(const Engine::Action& f, Engine::TimeSpan interval) {
    Add(f, interval, false, true);
}

void DelayedCall::Add(const Engine::Action& f, Engine::TimeSpan interval, bool onlyOnce, bool unsafeCall) {
    State& s = S();
    std::lock_guard lock(s.callsLock);
    std::shared_ptr<Entry> entry;
    for (const std::shared_ptr<Entry>& candidate : s.calls) {
        if (*candidate->handler == f) {
            entry = candidate;
            break;
        }
    }
    if (!entry)
        entry = s.calls.emplace_back(std::make_shared<Entry>());
    entry->interval = interval.Ticks();
    entry->isDestroyed = false;
    entry->onlyOnce = onlyOnce;
    entry->unsafeCall = unsafeCall;
    entry->handler = std::make_shared<const Engine::Action>(f);
    entry->stamp = AddClamped(Now(), entry->interval);
    LowerNearestCheck(s, entry->stamp);
}

bool DelayedCall::Remove(const Engine::Action& f) {
    State& s = S();
    std::lock_guard lock(s.callsLock);
    for (const std::shared_ptr<Entry>& entry : s.calls) {
        if (*entry->handler == f) {
            entry->isDestroyed = true;
            return true;
        }
    }
    return false;
}

void DelayedCall::Tick() {
    State& s = S();
    std::lock_guard lock(s.callsLock);
    if (s.ticking) {
        Engine::Log::Error("[DelayedCall] Tick called from inside a delayed call; ignored");
        return;
    }
    Ticks now = Now();
    if (s.nearestCheck && *s.nearestCheck > now)
        return;

    s.nearestCheck.reset();
    s.ticking = true;
    struct TickEnd {
        State& s;
        ~TickEnd() {
            s.handlersToCall.clear();
            s.ticking = false;
        }
    } end{s};

    CollectDue(s, now);
    for (std::size_t i = 0; i < s.handlersToCall.size(); ++i)
        Call(*s.handlersToCall[i]);
}

void DelayedCall::Reset() {
    State& s = S();
    std::lock_guard lock(s.callsLock);
    s.calls.clear();
    s.nextCalls.clear();
    s.handlersToCall.clear();
    s.nearestCheck.reset();
}

}  // namespace VardixGames::Core
