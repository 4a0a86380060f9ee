#include "engine/render/RenderSystem.h"

#include "engine/app/Backend.h"
#include "engine/app/Host.h"
#include "engine/app/SdlBackend.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/HeadlessRecorder.h"
#include "engine/render/SdlRenderer.h"

namespace Engine {
namespace {

struct State {
    Backend* backend = nullptr;
    std::unique_ptr<HeadlessRecorder> recorder;
    std::unique_ptr<SdlRenderer> renderer;
};

State& S() {
    static State& state = *new State;
    return state;
}

}  // namespace

void RenderSystem::Install(Backend& backend) {
    Uninstall();
    State& s = S();
    s.backend = &backend;
    auto* window = dynamic_cast<SdlBackend*>(&backend);
    if (window && window->Renderer()) {
        s.renderer = std::make_unique<SdlRenderer>(window->Renderer());
    } else {
        s.recorder = std::make_unique<HeadlessRecorder>();
    }
    Host::AddPhaseHandler(FramePhase::Render, Action(&RenderSystem::RenderFrame));
    // The renderer's textures must go before the window backend that owns the SDL renderer.
    Host::AddQuitListener(Action(&RenderSystem::Uninstall));
}

void RenderSystem::Uninstall() {
    Host::RemovePhaseHandler(FramePhase::Render, Action(&RenderSystem::RenderFrame));
    Host::RemoveQuitListener(Action(&RenderSystem::Uninstall));
    S() = State{};
}

HeadlessRecorder* RenderSystem::Recorder() {
    return S().recorder.get();
}
SdlRenderer* RenderSystem::Renderer() {
    return S().renderer.get();
}

void RenderSystem::RenderFrame() {
    State& s = S();
    if (s.renderer && s.backend)
        s.renderer->Draw(DrawListBuilder::Build(s.backend->ScreenSize()));
    if (s.recorder)
        s.recorder->Record();
}

}  // namespace Engine
