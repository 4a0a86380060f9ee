/*
 * Logs the platform's current tracking status and, unless it is already granted, asks for
 * authorization, with the answer coming back to OnAuthorizationRequestDone.
 */
#include "scripts/analytics/AttController.h"

#include <string>

#include "engine/base/Log.h"
#include "sdk/att/Att.h"

namespace Game {

void AttController::RequestTrackingAuthorization() {
    if (!initialized)
        return;
    const Sdk::TrackingAuthorizationStatus status = Sdk::Att::Current().Status();
    Engine::Log::Message("[AttController] Current authorization status: " +
                         std::string(Sdk::TrackingAuthorizationStatusName(status)));
    // Every status other than Authorized leads to a request. The answer is only logged, so code
    // that needs it has to ask the platform for its status.
    if (status != Sdk::TrackingAuthorizationStatus::Authorized)
        Sdk::Att::Current().RequestAuthorization(&AttController::OnAuthorizationRequestDone);
}

void AttController::OnAuthorizationRequestDone(Sdk::TrackingAuthorizationStatus status) {
    // The advertising identifier identifies the player: it is not written to the log.
    Engine::Log::Message("[AppTrackingTransparency] AuthorizationStatus: " +
                         std::string(Sdk::TrackingAuthorizationStatusName(status)));
}

}  // namespace Game
