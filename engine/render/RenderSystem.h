#pragma once
// Hooks drawing into the frame's render phase: the SDL renderer on a window backend, the
// headless recorder otherwise. Quitting the host uninstalls it, so the SDL renderer's textures
// are freed while the window still exists.

#include <memory>

namespace Engine {

class Backend;
class HeadlessRecorder;
class SdlRenderer;

class RenderSystem {
public:
    static void Install(Backend& backend);
    static void Uninstall();
    // The one in use, or null.
    static HeadlessRecorder* Recorder();
    static SdlRenderer* Renderer();
    // The render phase's work.
    static void RenderFrame();
};

}  // namespace Engine
