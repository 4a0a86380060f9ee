/*
 * Holds one screenshot request until the frame is presented, then writes it and records the
 * result; a second request before that replaces the first.
 */
#include "engine/app/Backend.h"

#include "engine/base/Log.h"

namespace Engine {

bool Backend::RequestScreenshot(const std::string& path) {
    if (!screenshotWriter_.IsAlive())
        return false;
    pendingScreenshot_ = path;
    return true;
}

void Backend::TakePendingScreenshot() {
    if (!pendingScreenshot_)
        return;
    // Cleared before the write, so a failed screenshot is not tried again next frame.
    std::string path = std::move(*pendingScreenshot_);
    pendingScreenshot_.reset();
    lastScreenshot_ = screenshotWriter_.IsAlive() && screenshotWriter_(path);
    if (!*lastScreenshot_)
        Log::Error("Screenshot " + path + " could not be written");
}

}  // namespace Engine
