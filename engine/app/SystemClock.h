#pragma once
// The real clocks of the machine.

#include "engine/app/ClockSource.h"

namespace Engine {

class SystemClock : public ClockSource {
public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    double MonotonicSeconds() const override;
    double BootSeconds() const override;
};

}  // namespace Engine
