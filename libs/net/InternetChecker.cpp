#include "libs/net/InternetChecker.h"

#include "engine/net/Reachability.h"
#include "libs/core/Ticker.h"

namespace VardixGames::Net {

Core::Signal<>& InternetChecker::onInternetChanged = *new Core::Signal<>;
bool InternetChecker::debugDisconnect = false;
bool InternetChecker::lastInternetStatus = true;

void InternetChecker::Init() {
    Core::Ticker::onEverySecond.Add(&InternetChecker::UpdateInternetStatus);
}

bool InternetChecker::IsInternetConnected() {
    return !debugDisconnect && Engine::Reachability::IsReachable();
}

void InternetChecker::UpdateInternetStatus() {
    const bool connected = IsInternetConnected();
    if (connected == lastInternetStatus)
        return;
    lastInternetStatus = connected;
    onInternetChanged.Fire();
}

void InternetChecker::Reset() {
    Core::Ticker::onEverySecond.Remove(&InternetChecker::UpdateInternetStatus);
    onInternetChanged.RemoveAll();
    debugDisconnect = false;
    lastInternetStatus = true;
}

}  // namespace VardixGames::Net
