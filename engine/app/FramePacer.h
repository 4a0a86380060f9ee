#pragma once
// Waits out the rest of each frame on the machine's monotonic clock, so a loop runs at its frame
// rate instead of as fast as it can.

namespace Engine {

class FramePacer {
public:
    // Sleeps until `seconds` after the previous frame's due time; after a stall the schedule
    // restarts from now rather than racing to catch up.
    void Wait(double seconds);

private:
    double nextFrameAt_ = 0.0;
};

}  // namespace Engine
