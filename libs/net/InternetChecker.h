#pragma once
// Whether the device is on a network, looked at once a second, with a signal on each change.

#include "libs/core/Signal.h"

namespace VardixGames::Net {

class InternetChecker {
public:
    InternetChecker() = delete;

    static Core::Signal<>& onInternetChanged;
    // While set, the device counts as offline (debugging).
    static bool debugDisconnect;
    // What the last poll found; true before the first.
    static bool lastInternetStatus;

    // Polls on the one-second ticker from now on.
    static void Init();
    static bool IsInternetConnected();
    // Stores the status, then fires the signal when it changed.
    static void UpdateInternetStatus();

    // Not polling, online, no listeners (tests).
    static void Reset();
};

}  // namespace VardixGames::Net
