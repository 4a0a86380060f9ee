#include "scripts/firebase/FirebaseManager.h"

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "libs/json/RemoteConfigSource.h"
#include "sdk/firebase/FirebaseService.h"

namespace Game {

namespace {

std::string RemoteValue(std::string_view key) {
    return Sdk::FirebaseService::Current().GetRemoteConfigString(std::string(key));
}

void Activated(const Engine::Action& completeHandler) {
    VardixGames::Json::RemoteConfigSource::Set(VardixGames::Json::RemoteConfigSource::Getter(&RemoteValue));
    FirebaseManager::isReady = true;
    completeHandler();
}

}  // namespace

void FirebaseManager::Init(const Engine::Action& completeHandler, bool debug) {
    Sdk::Firebase& firebase = Sdk::FirebaseService::Current();
    double cacheSeconds = debug ? 0 : CacheSeconds;
    firebase.CheckAndFixDependencies(
        Sdk::DependencyCallback([completeHandler, cacheSeconds](Sdk::DependencyStatus status) {
            if (status != Sdk::DependencyStatus::Available) {
                Engine::Log::Error("Firebase dependencies are not available; remote configuration stays off");
                return;
            }
            // A failed fetch still activates what an earlier fetch left.
            Sdk::FirebaseService::Current().FetchRemoteConfig(
                cacheSeconds, Sdk::TaskCallback([completeHandler](Sdk::TaskStatus) {
                    Sdk::FirebaseService::Current().ActivateRemoteConfig(Sdk::ActivateCallback(
                        [completeHandler](Sdk::TaskStatus, bool) { Activated(completeHandler); }));
                }));
        }));
}

void FirebaseManager::Reset() {
    isReady = false;
    VardixGames::Json::RemoteConfigSource::Reset();
}

}  // namespace Game
