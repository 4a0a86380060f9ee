#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

#include "engine/app/Host.h"
#include "engine/app/Input.h"
#include "engine/app/SdlBackend.h"
#include "tests/support/FreshGame.h"
#include "tests/support/LogCapture.h"

using Engine::Host;
using Engine::Input;

namespace {

// Runs on SDL's dummy video driver, so no display is needed.
class SdlBackendTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        TestSupport::FreshGame::Reset();
        TestSupport::LogCapture quiet;
        backend = Engine::SdlBackend::Create({"test", 270, 480, true, true});
        if (!backend)
            GTEST_SKIP() << "no offscreen video driver";
        Host::SetBackend(backend.get());
    }
    void TearDown() override {
        TestSupport::FreshGame::Reset();
        backend.reset();
        SDL_Quit();
    }

    static void PushWindowEvent(Uint8 kind) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        SDL_PushEvent(&event);
    }
    void Poll() {
        Input::BeginFrame();
        backend->PollEvents();
    }

    std::unique_ptr<Engine::SdlBackend> backend;
};

// The phone's background is a window out of sight: minimised or hidden. Focus alone (another
// window in front) keeps the game running.
TEST_F(SdlBackendTest, MinimisingOrHidingPausesLosingFocusDoesNot) {
    struct Case {
        const char* name;
        std::vector<Uint8> events;
        std::vector<bool> reports;
    };
    const Case cases[] = {
        {"focus only", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
        {"minimise and restore",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN,
          SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
         {true, false}},
        {"hide and show",
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_SHOWN},
         {true, false}},
        {"restored by maximising", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}, {true, false}},
        {"hidden while minimised",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN},
         {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> heard;
        const Host::PauseListener listener([&heard](bool paused) { heard.push_back(paused); });
        Host::AddPauseListener(listener);
        for (Uint8 event : c.events) {
            PushWindowEvent(event);
            Poll();
        }
        EXPECT_EQ(heard, c.reports);
        EXPECT_FALSE(Host::IsPaused());
        Host::RemovePauseListener(listener);
    }
}

TEST_F(SdlBackendTest, ClosingTheWindowQuits) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    Poll();
    EXPECT_TRUE(Host::IsQuitting());
}

TEST_F(SdlBackendTest, MouseAndKeysReachInputWithYCountedUp) {
    Engine::Vector2 size = backend->ScreenSize();
    ASSERT_GT(size.y, 0);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 0;
    SDL_PushEvent(&press);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "ё");
    SDL_PushEvent(&text);
    Poll();
    EXPECT_TRUE(Input::PointerDownThisFrame());
    EXPECT_FLOAT_EQ(Input::PointerPosition().y, size.y);  // the top row of the window
    EXPECT_TRUE(Input::GetKeyDown(Engine::KeyCode::Escape));
    EXPECT_EQ(Input::TextTyped(), "ё");
}

TEST_F(SdlBackendTest, ScreenshotWritesAPngOfTheFrame) {
    auto path = std::filesystem::temp_directory_path() / ("wc-shot-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(backend->RequestScreenshot(path.string()));
    backend->BeginFrame();
    backend->Present();
    EXPECT_EQ(backend->LastScreenshotResult(), true);
    std::ifstream file(path, std::ios::binary);
    char signature[4] = {};
    file.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::filesystem::remove(path);
}

}  // namespace
