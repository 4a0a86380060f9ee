#pragma once
// The game's statistics bus: code sends analytics events without knowing who listens, and the
// analytics bridges subscribe to the event classes they forward.

#include <memory>

#include "libs/core/Bus.h"
#include "libs/core/StatEvent.h"

namespace VardixGames::Core {

class Stats {
public:
    Stats() = delete;

    static Bus<StatEvent>& bus;

    static void Send(const StatEvent& statEvent) { statEvent.Fire(); }
    static void SendLater(const std::shared_ptr<StatEvent>& statEvent, double seconds = 1.0) {
        statEvent->FireLater(seconds);
    }

    // A typed handler receives the events whose class is exactly T.
    template <typename T>
    static void Add(const Bus<StatEvent>::Handler<T>& handler) {
        bus.Add<T>(handler);
    }
    template <typename T>
    static void Remove(const Bus<StatEvent>::Handler<T>& handler) {
        bus.Remove(handler);
    }

    // An untyped handler receives every event.
    static void Add(const Bus<StatEvent>::Handler<StatEvent>& handler) { bus.Add(handler); }
    static void Remove(const Bus<StatEvent>::Handler<StatEvent>& handler) { bus.Remove(handler); }

    // Drops every subscription and every event waiting for a later delivery (tests).
    static void Reset();
};

}  // namespace VardixGames::Core
