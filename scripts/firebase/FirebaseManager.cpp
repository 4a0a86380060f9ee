/*
 * Runs the start-up chain as callbacks, each step starting the next, and ends in Ready, which
 * installs the remote value getter and calls the handler kept since Init. A failed dependency
 * check stops the chain, while a failed token request, fetch or activation still leads to Ready.
 * Messaging is a separate path, but both store the token in the profile settings, so those must
 * exist before either runs.
 */
#include "scripts/firebase/FirebaseManager.h"

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "libs/devices/PlatformUtils.h"
#include "libs/json/RemoteConfigSource.h"
#include "scripts/core/DevTools.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "sdk/firebase/FirebaseService.h"

namespace Game {

namespace {

Engine::Action& CompleteHandler() {
    // Lives for the process (never destroyed at exit); Reset clears it.
    static Engine::Action& handler = *new Engine::Action;
    return handler;
}

// Asks for the current service on each call, so the getter given to RemoteConfigSource keeps no
// reference to a service object.
std::string RemoteValue(std::string_view key) {
    return Sdk::FirebaseService::Current().GetRemoteConfigString(std::string(key));
}

void OnTokenReceived(const std::string& token) {
    if (DevTools::IsLogActive())
        Engine::Log::Message("[Firebase] Received Registration Token: ");
    Profile::settings->SetFirebaseToken(token);
}

void OnMessageReceived(const Sdk::RemoteMessage& message) {
    if (DevTools::IsLogActive())
        Engine::Log::Message("[Firebase] Received a new message from: " + message.from);
}

}  // namespace

void FirebaseManager::Init(const Engine::Action& completeHandler) {
    // Stored before the first request, since the callbacks lead to Ready, which takes it from
    // here.
    CompleteHandler() = completeHandler;
    Sdk::Firebase& firebase = Sdk::FirebaseService::Current();
    firebase.SetAnalyticsUserId(VardixGames::Core::PlatformUtils::GetDeviceId());
    firebase.CheckAndFixDependencies(Sdk::DependencyCallback(
        [](Sdk::DependencyStatus status) { WhenDependencies(status == Sdk::DependencyStatus::Available); }));
}

void FirebaseManager::WhenDependencies(bool available) {
    if (!available) {
        Engine::Log::Error("[Firebase] Dependencies are not available; remote configuration stays off");
        return;
    }
    Sdk::FirebaseService::Current().GetInstallationToken(
        false, Sdk::TextTaskCallback([](Sdk::TaskStatus status, const std::string& token) {
            WhenTokenReceived(status == Sdk::TaskStatus::Completed, token);
        }));
}

void FirebaseManager::WhenTokenReceived(bool received, const std::string& token) {
    Engine::Log::Message("[Firebase] WhenTokenReceived");
    // Without a new token the stored one stays as it was, and the fetch goes ahead all the same.
    if (received)
        Profile::settings->SetFirebaseToken(token);
    // Zero makes any cached value too old, so a debug profile fetches anew; otherwise values up to
    // 43200 seconds old will do.
    const double cacheSeconds = Profile::settings->IsDebug() ? 0 : CacheSeconds;
    Sdk::FirebaseService::Current().FetchRemoteConfig(
        cacheSeconds, Sdk::TaskCallback([](Sdk::TaskStatus) { WhenFetchResult(); }));
}

void FirebaseManager::WhenFetchResult() {
    Engine::Log::Message("[Firebase] WhenFetchResult");
    Sdk::Firebase& firebase = Sdk::FirebaseService::Current();
    // A failed fetch is not told apart: whatever fetch information there is gets activated.
    if (!firebase.RemoteConfigInfo()) {
        // With no fetch information there is nothing to activate, yet the waiting handler must
        // still be called.
        Ready();
        return;
    }
    firebase.ActivateRemoteConfig(Sdk::ActivateCallback([](Sdk::TaskStatus, bool) {
        Engine::Log::Message("[Firebase] remote configs activated");
        Ready();
    }));
}

void FirebaseManager::Ready() {
    // The getter is in place and isReady is set before the handler runs, so the handler can
    // already read remote values.
    VardixGames::Json::RemoteConfigSource::Set(VardixGames::Json::RemoteConfigSource::Getter(&RemoteValue));
    isReady = true;
    // Copied out and emptied before the call: a second Ready finds nothing to run, and a handler
    // that calls Init again does not lose its new one.
    Engine::Action handler = CompleteHandler();
    CompleteHandler() = {};
    if (handler.IsAlive())
        handler();
}

void FirebaseManager::SubscribeFirebaseMessaging() {
    Sdk::Firebase& firebase = Sdk::FirebaseService::Current();
    firebase.SetTokenRegistrationOnInitEnabled(true);
    Sdk::MessagingEvents events;
    events.tokenReceived = Engine::Delegate<void(const std::string&)>(&OnTokenReceived);
    events.messageReceived = Engine::Delegate<void(const Sdk::RemoteMessage&)>(&OnMessageReceived);
    firebase.SetMessagingListener(events);
}

void FirebaseManager::Reset() {
    isReady = false;
    CompleteHandler() = {};
    VardixGames::Json::RemoteConfigSource::Reset();
}

}  // namespace Game
