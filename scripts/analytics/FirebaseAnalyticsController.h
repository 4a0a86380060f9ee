#pragma once
// Firebase analytics on the statistics bus: exceptions reported as statistics events go to the
// log and to crash reporting.

#include "libs/core/ExceptionEvent.h"

namespace Game {

class FirebaseAnalyticsController {
public:
    FirebaseAnalyticsController() = delete;

    // Subscribes once, however often the start-up runs.
    static void Init();
    static void LogException(const VardixGames::Core::ExceptionEvent& e);
};

}  // namespace Game
