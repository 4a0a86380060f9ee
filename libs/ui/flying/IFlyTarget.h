#pragma once
// A place items fly into: it names where an item lands and at what scale, and hears when a flight
// to it starts and when it lands, so it can hide what is on the way and greet the arrival.

#include <string_view>

#include "engine/scene/Vector3.h"

namespace VardixGames::UI {

class IFlyTarget {
public:
    virtual ~IFlyTarget() = default;

    // World position.
    virtual Engine::Vector3 GetFlyPosition(std::string_view itemName) = 0;
    virtual float GetFlyScale(std::string_view itemName) = 0;
    virtual void FlyStart(std::string_view itemName, int count) = 0;
    virtual void FlyEnd(std::string_view itemName, int count) = 0;
};

}  // namespace VardixGames::UI
