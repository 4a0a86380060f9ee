#pragma once
// The backend for tests and --headless: no window, no audio device, time from a virtual clock
// that each frame wait advances, and input only from what is injected.

#include <vector>

#include "engine/app/Backend.h"
#include "engine/app/InputEvent.h"
#include "engine/app/VirtualClock.h"

namespace Engine {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(VirtualClock& clock, Vector2 screenSize = {540, 960});

    void PollEvents() override;
    void WaitForNextFrame(double seconds) override { clock_->Advance(seconds); }
    Vector2 ScreenSize() const override { return screenSize_; }
    bool IsHeadless() const override { return true; }

    void SetScreenSize(Vector2 size) { screenSize_ = size; }
    // Delivered to Input when the next frame polls its events, in the order given.
    void Inject(const InputEvent& event) { pending_.push_back(event); }
    VirtualClock& Clock() const { return *clock_; }

private:
    VirtualClock* clock_;
    Vector2 screenSize_;
    std::vector<InputEvent> pending_;
};

}  // namespace Engine
