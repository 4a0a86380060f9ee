/*
 * Ties the game to the host's frame loop and pause reports, and gives screens static access to
 * sounds, icons, links, quitting and touch input. Start registers FrameTick, which then runs the
 * delayed calls and the ticker each frame. The static accessors go through the instance and fall
 * back to defaults while there is none. Mail and store links both end in OpenURL, so its log line
 * and its notice of leaving cover them too.
 */
#include "scripts/core/Application.h"

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/app/Input.h"
#include "engine/app/SystemInfo.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "engine/net/UrlEncoding.h"
#include "engine/os/UrlOpener.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Ticker.h"
#include "libs/tav/utils/EmailUtils.h"
#include "scripts/core/DevTools.h"

namespace Game {

using VardixGames::Core::DelayedCall;
using VardixGames::Core::Ticker;

Application* Application::instance = nullptr;

Application::~Application() {
    // During a scene reload a newer application may already be the instance; it is left in place.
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
    // Delayed calls come first, so the once-a-second TickSecond armed in Start runs before the
    // ticker gets this frame's time.
    DelayedCall::Tick();
    Ticker::Tick(Engine::TimeSpan::FromSeconds(Engine::Clock::DeltaTime()));
}

// The store commits on its own at each frame end, on pause and on quit; this is that same commit,
// which finds nothing left to write when the store's pause handler ran first.
void Application::OnApplicationPause(bool paused) {
    // Set before the handlers run, so IsPaused already gives the new state inside them.
    isPaused_ = paused;
    if (paused) {
        if (onPause.IsAlive())
            onPause();
        // After onPause, so values its handler stored are part of this commit.
        Engine::KeyValueStore::Save();
    } else if (onResume.IsAlive()) {
        onResume();
    }
}

SoundCfg& Application::snd() {
    // Allocated once and never freed, so the reference stays valid even while other statics are
    // destroyed at exit. All callers without an instance share this one object.
    static SoundCfg& silent = *new SoundCfg;
    return instance ? instance->sounds : silent;
}

const ItemsCfg& Application::items() {
    static const ItemsCfg defaults;
    return instance ? instance->itemsConfig : defaults;
}

void Application::Quit() {
    Engine::Host::Quit();
}

void Application::QuitWithFailure() {
    // Set before the host is asked to quit, so the status is in place whenever the loop ends.
    exitStatus_ = 1;
    Engine::Host::Quit();
}

void Application::OpenURL(const std::string& url) {
    if (DevTools::IsLogActive())
        Engine::Log::Message("OpenUrl " + url);
    // Told before the opener runs, because the pause can follow as soon as the link opens.
    if (onLeaveForLink.IsAlive())
        onLeaveForLink();
    if (!Engine::UrlOpener::Open(url))
        Engine::Log::Warning("The link could not be opened");
}

std::string Application::MyEscapeURL(std::string_view text) {
    return Engine::UrlEncoding::PercentEncodeSegment(text);
}

void Application::MailTo(const std::string& email, std::string_view subject, std::string_view body) {
    if (const std::optional<std::string> link = MailLink(email, subject, body))
        OpenURL(*link);
}

std::optional<std::string> Application::MailLink(const std::string& email, std::string_view subject,
                                                 std::string_view body) {
    // The address goes in unescaped, so it must not be able to add its own query fields.
    if (!Tav::EmailUtils::IsValidEmail(email) || email.find_first_of("?&#") != std::string::npos) {
        Engine::Log::Warning("MailTo refused an address that is no plain e-mail address");
        return std::nullopt;
    }
    // A subject "Hi & bye" goes in as "Hi%20%26%20bye", so its "&" cannot end the field.
    return "mailto:" + email + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

void Application::OpenStoreLink() {
    OpenURL("market://details?id=" + Engine::SystemInfo::Current().applicationId);
}

void Application::ReadKeyboardInput() {
    if (Engine::Input::GetKeyUp(Engine::KeyCode::F1))
        DevTools::OpenConsole();
}

void Application::DisableTouchInput() {
    // Without an instance the owner is an empty watch.
    DisableTouchInput(instance ? instance->LifeWatch() : Engine::LifeWatch());
}

void Application::DisableTouchInput(Engine::LifeWatch owner) {
    Engine::EventSystem::Disable(std::move(owner));
}

void Application::EnableTouchInput() {
    Engine::EventSystem::SetEnabled(true);
}

}  // namespace Game
