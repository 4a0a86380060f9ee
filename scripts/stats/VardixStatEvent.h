#pragma once
// An event for the game's own statistics server, sent on VardixStats' bus rather than the
// analytics bus. The common fields are stamped by the pipeline just before the event is written;
// a subclass adds its own fields and writes them after the common ones.

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "scripts/stats/IStatReceiver.h"

namespace Game {

class VardixStatEvent {
public:
    virtual ~VardixStatEvent() = default;
    virtual std::string GetName() const = 0;
    // Writes the common fields; an override writes them first, then its own.
    virtual void Fill(IStatReceiver& receiver) const;

    // Stamped by the pipeline as it receives the event, after the sender is done with it.
    mutable std::string eventName;
    mutable std::string appName;
    mutable std::string uuid;
    mutable std::string deviceId;
    mutable std::string appVersion;
    mutable std::string platform;
    mutable std::string device;
    mutable std::string language;
    mutable std::string country;
    mutable Engine::DateTime installTimestamp;
    mutable Engine::DateTime clientTimestamp;
    mutable std::int32_t currentLevel = 0;
    mutable std::string installAppVersion;
    mutable std::string adid;
    mutable std::int32_t sessionId = 0;
    mutable bool isDebug = false;

protected:
    VardixStatEvent() = default;
    VardixStatEvent(const VardixStatEvent&) = default;
    VardixStatEvent& operator=(const VardixStatEvent&) = default;
};

}  // namespace Game
