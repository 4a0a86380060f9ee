#pragma once
// The platform's tracking-authorisation prompt. Nothing sets `initialized`, so the prompt is never
// requested on this platform; the advertising identifier is never logged.

#include "sdk/att/TrackingAuthorization.h"

namespace Game {

class AttController {
public:
    AttController() = delete;

    static inline bool initialized = false;

    // The application's start-up clears the flag.
    static void Init() { initialized = false; }
    // Asks the platform unless already authorised; nothing before `initialized`.
    static void RequestTrackingAuthorization();
    static void OnAuthorizationRequestDone(Sdk::TrackingAuthorizationStatus status);
};

}  // namespace Game
