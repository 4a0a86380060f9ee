#include "scripts/stats/VardixStatEvent.h"

namespace Game {

void VardixStatEvent::Fill(IStatReceiver& receiver) const {
    receiver.Add("event_name", eventName);
    receiver.Add("app_name", appName);
    receiver.Add("uuid", uuid);
    receiver.Add("device_id", deviceId);
    receiver.Add("app_version", appVersion);
    receiver.Add("platform", platform);
    receiver.Add("device", device);
    receiver.Add("language", language);
    receiver.Add("country", country);
    receiver.Add("install_timestamp", installTimestamp);
    receiver.Add("client_timestamp", clientTimestamp);
    receiver.Add("current_level", currentLevel);
    receiver.Add("install_app_version", installAppVersion);
    receiver.Add("adid", adid);
    receiver.Add("session_id", sessionId);
    receiver.Add("is_debug", isDebug);
}

}  // namespace Game
