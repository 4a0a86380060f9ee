#pragma once
// The backend for tests and --headless: no window, no audio device, and input only from what is
// injected. Frames are paced at the real clock, or, when a test drives a virtual clock, each frame
// wait advances that clock instead.

#include <vector>

#include "engine/app/Backend.h"
#include "engine/app/FramePacer.h"
#include "engine/app/InputEvent.h"
#include "engine/app/VirtualClock.h"

namespace Engine {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Vector2 screenSize = {540, 960});
    explicit HeadlessBackend(VirtualClock& clock, Vector2 screenSize = {540, 960});

    void PollEvents() override;
    void WaitForNextFrame(double seconds) override;
    Vector2 ScreenSize() const override { return screenSize_; }
    bool IsHeadless() const override { return true; }

    void SetScreenSize(Vector2 size) { screenSize_ = size; }
    // Delivered to Input when the next frame polls its events, in the order given.
    void Inject(const InputEvent& event) { pending_.push_back(event); }

private:
    VirtualClock* clock_ = nullptr;
    FramePacer pacer_;
    Vector2 screenSize_;
    std::vector<InputEvent> pending_;
};

}  // namespace Engine
