#pragma once
// An analytics event sent on the statistics bus. Senders create subclasses; the analytics bridges
// subscribe to the classes they forward.

#include <memory>
#include <string>

namespace VardixGames::Core {

class StatEvent : public std::enable_shared_from_this<StatEvent> {
public:
    virtual ~StatEvent() = default;

    virtual std::string GetName() const = 0;

    // Delivers the event now on the statistics bus.
    void Fire() const;

    // Delivers it after the delay. A second request for the same event object before delivery
    // re-arms the first. The event must be owned by a shared pointer, which is kept until then.
    void FireLater(double seconds);

protected:
    StatEvent() = default;
    StatEvent(const StatEvent&) = default;
    StatEvent& operator=(const StatEvent&) = default;

private:
    friend class Stats;
    void FireDue();
    static void CancelPending();
};

}  // namespace VardixGames::Core
