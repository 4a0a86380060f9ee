#pragma once
// Local notifications over the platform's service: one channel for the application, the
// permission to post, and a list of prepared notifications that a registration schedules.

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "libs/local-notifications/NotificationData.h"
#include "sdk/notifications/NotificationService.h"

namespace VardixGames::LocalNotifications {

class LocalNotificationsManager {
public:
    using PermissionCallback = Engine::Delegate<void(bool granted)>;

    static constexpr const char* ChannelId = "Word Cards";  // the application's product name
    static constexpr const char* ChannelName = "Default Notifications";
    static constexpr const char* ChannelDescription = "Notifications";

    LocalNotificationsManager() = delete;

    // The platform's service and the application's channel; a second call changes nothing.
    static void Initialize();
    static bool IsInitialized() { return instance_ != nullptr; }
    // Answers later; the answer is kept in isPermissionsGranted.
    static void RequestNotificationPermission(const PermissionCallback& done = {});
    // Dropped, with a warning, until the permission request has answered.
    static void AddNotification(Engine::DateTime localFireTime, const NotificationData& data);
    // Schedules every prepared notification, in order, and empties the list.
    static void RegisterNotifications();
    // Cancels every scheduled notification of the application.
    static void UnregisterNotifications();

    // No value until the permission request has answered.
    static inline std::optional<bool> isPermissionsGranted;

    // Not initialised, nothing prepared (tests).
    static void Reset();

private:
    struct Prepared {
        Engine::DateTime fireTime;
        NotificationData data;
    };

    static inline Sdk::NotificationService* instance_ = nullptr;
    static std::vector<Prepared>& PreparedList();
};

}  // namespace VardixGames::LocalNotifications
