// The game's entry: reads the command line (see CommandLine::Usage), picks the backend and runs
// the frame loop until the game quits, its window closes or SIGINT or SIGTERM arrives.

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/app/HeadlessBackend.h"
#include "engine/app/Host.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/SdlBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/os/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UISystem.h"
#include "scripts/app/MainScene.h"
#include "scripts/core/Application.h"
#include "scripts/core/CommandLine.h"
#ifdef WC_DEV_TOOLS
#include "scripts/debug/DebugTools.h"
#include "scripts/ui/level/leveleditor/LevelEditorMode.h"
#endif

int main(int argc, char** argv) {
    const Game::CommandLine arguments(std::vector<std::string_view>(argv + 1, argv + argc));
    if (arguments.Help()) {
        std::fputs(Game::CommandLine::Usage.data(), stdout);
        return 0;
    }
    if (!arguments.Error().empty()) {
        std::fprintf(stderr, "wordcards: %s\n%s", arguments.Error().c_str(), Game::CommandLine::Usage.data());
        return 2;
    }
#ifndef WC_DEV_TOOLS
    if (arguments.Editor()) {
        std::fputs("wordcards: --editor needs a development build; this build has no level editor\n", stderr);
        return 2;
    }
#endif

    std::unique_ptr<Engine::Backend> backend;
    if (arguments.Headless()) {
        backend = std::make_unique<Engine::HeadlessBackend>();
    } else {
        backend = Engine::SdlBackend::Create({});
        if (!backend)
            return 2;  // no window to play in; the reason is logged
    }
    Engine::QuitSignals::Install();
    Engine::Host::SetBackend(backend.get());
    Engine::Host::SetTargetFrameRate(60);
    Engine::UISystem::Install();
    Engine::RenderSystem::Install(*backend);
    if (arguments.Headless())
        Engine::AudioDevice::UseBackend(std::make_unique<Engine::NullAudioBackend>());
    // The editor's test plays keep to a store of their own.
    Engine::KeyValueStore::Open(Engine::DataFolder::Path() / (arguments.Editor() ? "editor.db" : "prefs.db"));

#ifdef WC_DEV_TOOLS
    Game::DebugTools::Install();
#endif
    Game::MainScene::Load(!arguments.Headless());
#ifdef WC_DEV_TOOLS
    if (arguments.Editor())
        Game::LevelEditorMode::Install();
#endif

    // The shot is asked for at the end of the last frame's render, so the frame is drawn and
    // the backend writes it just before presenting.
    bool screenshotAsked = false;
    Engine::Action takeScreenshot([&] {
        bool last = Engine::Host::IsQuitting() || Engine::Host::FramesRun() + 1 == arguments.Frames();
        if (!arguments.Screenshot() || screenshotAsked || !last)
            return;
        screenshotAsked = true;
        backend->RequestScreenshot(*arguments.Screenshot());
    });
    Engine::Host::AddPhaseHandler(Engine::FramePhase::Render, takeScreenshot);

    Engine::Host::Run(arguments.Frames());

    bool screenshotFailed =
        arguments.Screenshot() && backend->LastScreenshotResult() != std::optional<bool>(true);
    Engine::KeyValueStore::Close();
    // The audio device lives for the process like every registry; it is closed before SDL is.
    Engine::AudioDevice::Reset();
    Engine::Host::SetBackend(nullptr);
    return screenshotFailed ? 1 : Game::Application::ExitStatus();
}
