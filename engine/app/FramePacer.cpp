#include "engine/app/FramePacer.h"

#include <chrono>
#include <thread>

namespace Engine {

void FramePacer::Wait(double seconds) {
    double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (nextFrameAt_ < now - seconds)
        nextFrameAt_ = now;
    nextFrameAt_ += seconds;
    if (nextFrameAt_ > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
}

}  // namespace Engine
