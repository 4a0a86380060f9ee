#pragma once
// The window backend: an SDL2 window (portrait, resizable) with an accelerated renderer, or the
// software one where there is no GPU. A minimised or hidden window pauses the host (the phone's
// background; focus alone does not), closing the window quits it. The renderer module draws
// through Renderer().

#include <memory>
#include <string>

#include "engine/app/Backend.h"
#include "engine/app/FramePacer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine {

class SdlBackend : public Backend {
public:
    struct Options {
        std::string title = "Word Cards";
        int width = 540;
        int height = 960;
        bool hidden = false;
        // The software renderer even where a GPU is present (benchmarks, sanitizer runs).
        bool software = false;
    };

    // Null, with the reason logged, when no window can be opened: no display, or only a driver
    // that shows nothing which SDL_VIDEODRIVER did not ask for.
    static std::unique_ptr<SdlBackend> Create(const Options& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PollEvents() override;
    void BeginFrame() override;
    void Present() override;
    void WaitForNextFrame(double seconds) override;
    Vector2 ScreenSize() const override;
    bool IsHeadless() const override { return false; }
    void SetVSync(bool on) override;

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer);
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void ReportPause();
    Vector2 ToScreen(int windowX, int windowY) const;
    bool WritePng(const std::string& path);
    void SyncTextInput();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool minimised_ = false;
    bool hidden_ = false;
    bool textInput_ = false;
    FramePacer pacer_;
};

}  // namespace Engine
