#include "libs/core/StatEvent.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Stats.h"

namespace VardixGames::Core {

namespace {

// Events waiting for a later delivery, kept alive until it comes.
std::unordered_map<const StatEvent*, std::shared_ptr<StatEvent>>& Pending() {
    static auto* pending = new std::unordered_map<const StatEvent*, std::shared_ptr<StatEvent>>;
    return *pending;
}

}  // namespace

void StatEvent::Fire() const {
    Stats::bus.Fire(*this);
}

void StatEvent::FireLater(double seconds) {
    std::shared_ptr<StatEvent> self = weak_from_this().lock();
    if (!self) {
        Engine::Log::Error("[Stats] " + GetName() +
                           " is not owned by a shared pointer; it cannot be sent later");
        return;
    }
    Engine::TimeSpan delay = Engine::TimeSpan::FromSeconds(seconds);
    Pending()[this] = std::move(self);
    DelayedCall::Once(Engine::Action::Bind(this, &StatEvent::FireDue), delay);
}

void StatEvent::FireDue() {
    auto keep = Pending().extract(this);
    Fire();
}

void StatEvent::CancelPending() {
    for (const auto& [event, keep] : Pending())
        DelayedCall::Remove(Engine::Action::Bind(keep.get(), &StatEvent::FireDue));
    Pending().clear();
}

}  // namespace VardixGames::Core
