#pragma once
// What the host drives each frame: a window and renderer (SDL) or nothing at all (headless).

#include <optional>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/scene/Vector2.h"

namespace Engine {

class Backend {
public:
    // Writes a PNG of the frame about to be shown; false on failure.
    using ScreenshotWriter = Delegate<bool(const std::string& path)>;

    virtual ~Backend() = default;

    // Feeds the frame's input to Input and reports pause, resume and quit to the Host.
    virtual void PollEvents() = 0;
    virtual void BeginFrame() {}
    // Shows the frame; a pending screenshot is taken just before.
    virtual void Present() { TakePendingScreenshot(); }
    // Lets the time until the next frame pass: a window waits, the headless backend moves its
    // virtual clock.
    virtual void WaitForNextFrame(double seconds) = 0;

    // Drawable size in pixels.
    virtual Vector2 ScreenSize() const = 0;
    virtual bool IsHeadless() const = 0;
    virtual void SetVSync(bool /*on*/) {}

    // The renderer's module may replace how screenshots are written.
    void SetScreenshotWriter(const ScreenshotWriter& writer) { screenshotWriter_ = writer; }
    // Asks for a PNG of the next presented frame; false when no writer can take one.
    bool RequestScreenshot(const std::string& path);
    // The result of the last screenshot taken, if any was asked for.
    std::optional<bool> LastScreenshotResult() const { return lastScreenshot_; }

protected:
    void TakePendingScreenshot();

private:
    ScreenshotWriter screenshotWriter_;
    std::optional<std::string> pendingScreenshot_;
    std::optional<bool> lastScreenshot_;
};

}  // namespace Engine
