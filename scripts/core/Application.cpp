#include "scripts/core/Application.h"

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/base/TimeSpan.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Ticker.h"

namespace Game {

using VardixGames::Core::DelayedCall;
using VardixGames::Core::Ticker;

Application* Application::instance = nullptr;

Application::~Application() {
    if (instance == this)
        instance = nullptr;
}

void Application::Start() {
    instance = this;
    Engine::Host::SetVSyncCount(1);
    // The same callable at every start, so a reload of the main scene re-arms the one entry.
    DelayedCall::Every(&Ticker::TickSecond, Engine::TimeSpan::FromSeconds(1));
    Engine::Host::SetTargetFrameRate(60);
    Engine::Host::AddPhaseHandler(Engine::FramePhase::Application,
                                  Engine::Action::Bind(this, &Application::FrameTick));
}

void Application::FrameTick() {
    DelayedCall::Tick();
    Ticker::Tick(Engine::TimeSpan::FromSeconds(Engine::Clock::DeltaTime()));
}

// The store commits on its own at each frame end, on pause and on quit; this is that same commit,
// which finds nothing left to write when the store's pause handler ran first.
void Application::OnApplicationPause(bool paused) {
    isPaused_ = paused;
    if (paused)
        Engine::KeyValueStore::Save();
}

SoundCfg& Application::snd() {
    static SoundCfg silent;
    return instance ? instance->sounds : silent;
}

void Application::Quit() {
    Engine::Host::Quit();
}

void Application::DisableTouchInput() {
    DisableTouchInput(instance ? instance->LifeWatch() : Engine::LifeWatch());
}

void Application::DisableTouchInput(Engine::LifeWatch owner) {
    Engine::EventSystem::Disable(std::move(owner));
}

void Application::EnableTouchInput() {
    Engine::EventSystem::SetEnabled(true);
}

}  // namespace Game
