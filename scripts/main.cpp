// The game's entry: reads the command line, picks the backend and runs the frame loop.
//   wordcards                      a window, until it is closed
//   wordcards --headless           no window, on a virtual clock
//   --frames N                     stop after N frames
//   --screenshot FILE              write a PNG of the last frame

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Clock.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/Host.h"
#include "engine/app/SdlBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/os/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UISystem.h"
#include "scripts/app/MainScene.h"
#include "scripts/core/Application.h"

namespace {

struct Arguments {
    bool headless = false;
    std::int64_t frames = -1;
    std::optional<std::string> screenshot;
};

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            arguments.headless = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            long long frames = std::strtoll(argv[++i], &end, 10);
            if (*argv[i] == '\0' || *end != '\0' || frames < 0) {
                Engine::Log::Error(std::string("--frames needs a whole number, not ") + argv[i]);
                return std::nullopt;
            }
            arguments.frames = frames;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            arguments.screenshot = argv[++i];
        } else {
            Engine::Log::Error(std::string("Unknown argument ") + argv[i]);
            return std::nullopt;
        }
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Arguments> arguments = Parse(argc, argv);
    if (!arguments)
        return 2;

    Engine::VirtualClock virtualClock;
    std::unique_ptr<Engine::Backend> backend;
    if (arguments->headless) {
        backend = std::make_unique<Engine::HeadlessBackend>(virtualClock);
        Engine::Clock::SetSource(&virtualClock);
    } else {
        backend = Engine::SdlBackend::Create({});
        if (!backend)
            return 1;
    }
    Engine::Host::SetBackend(backend.get());
    Engine::Host::SetTargetFrameRate(60);
    Engine::UISystem::Install();
    Engine::RenderSystem::Install(*backend);
    if (arguments->headless)
        Engine::AudioDevice::UseBackend(std::make_unique<Engine::NullAudioBackend>());
    Engine::KeyValueStore::Open(Engine::DataFolder::Path() / "prefs.db");

    Game::MainScene::Load(!arguments->headless);

    // The shot is asked for at the end of the last frame's render, so the frame is drawn and
    // the backend writes it just before presenting.
    bool screenshotAsked = false;
    Engine::Action takeScreenshot([&] {
        bool last = Engine::Host::IsQuitting() || Engine::Host::FramesRun() + 1 == arguments->frames;
        if (!arguments->screenshot || screenshotAsked || !last)
            return;
        screenshotAsked = true;
        if (!backend->RequestScreenshot(*arguments->screenshot))
            Engine::Log::Error("This backend cannot take screenshots");
    });
    Engine::Host::AddPhaseHandler(Engine::FramePhase::Render, takeScreenshot);

    Engine::Host::Run(arguments->frames);

    bool screenshotFailed =
        arguments->screenshot && backend->LastScreenshotResult() != std::optional<bool>(true);
    Engine::KeyValueStore::Close();
    Engine::Host::SetBackend(nullptr);
    Engine::Clock::SetSource(nullptr);
    return screenshotFailed ? 1 : Game::Application::ExitStatus();
}
