#pragma once
// A request for one local notification: what it shows and what it hands back to the game.

#include <optional>
#include <string>

namespace VardixGames::LocalNotifications {

struct NotificationData {
    std::optional<int> CustomId;
    std::string Title;
    std::string Text;
    std::string IntentData;
    std::string Sound;
    std::string Picture;
};

}  // namespace VardixGames::LocalNotifications
