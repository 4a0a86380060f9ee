#pragma once
// What the host drives each frame: a window and renderer (SDL) or nothing at all (headless).

#include <string>

#include "engine/scene/Vector2.h"

namespace Engine {

class Backend {
public:
    virtual ~Backend() = default;

    // Feeds the frame's input to Input and reports pause, resume and quit to the Host.
    virtual void PollEvents() = 0;
    virtual void BeginFrame() {}
    // Shows the frame; a pending screenshot is taken just before.
    virtual void Present() {}
    // Lets the time until the next frame pass: a window waits, the headless backend moves its
    // virtual clock.
    virtual void WaitForNextFrame(double seconds) = 0;

    // Drawable size in pixels.
    virtual Vector2 ScreenSize() const = 0;
    virtual bool IsHeadless() const = 0;
    virtual void SetVSync(bool /*on*/) {}

    // Asks for a PNG of the next presented frame; false when this backend cannot take one.
    virtual bool RequestScreenshot(const std::string& /*path*/) { return false; }
};

}  // namespace Engine
