#pragma once
// An event for the game's own statistics server, sent on VardixStats' bus rather than the
// analytics bus.

#include <string>

namespace Game {

class VardixStatEvent {
public:
    virtual ~VardixStatEvent() = default;
    virtual std::string GetName() const = 0;

protected:
    VardixStatEvent() = default;
    VardixStatEvent(const VardixStatEvent&) = default;
    VardixStatEvent& operator=(const VardixStatEvent&) = default;
};

}  // namespace Game
