#include "libs/local-notifications/LocalNotificationsManager.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "sdk/notifications/Notifications.h"

namespace VardixGames::LocalNotifications {

std::vector<LocalNotificationsManager::Prepared>& LocalNotificationsManager::PreparedList() {
    // Lives for the process (never destroyed at exit); Reset empties it.
    static std::vector<Prepared>& list = *new std::vector<Prepared>;
    return list;
}

void LocalNotificationsManager::Initialize() {
    if (instance_) {
        Engine::Log::Warning("LocalNotificationsManager already initialized!");
        return;
    }
    instance_ = &Sdk::Notifications::Current();
    instance_->Initialize();
    instance_->RegisterChannel(
        {ChannelId, ChannelName, ChannelDescription, Sdk::NotificationImportance::Default});
}

void LocalNotificationsManager::RequestNotificationPermission(const PermissionCallback& done) {
    if (!instance_)
        return;
    instance_->RequestPermission(Sdk::NotificationService::PermissionCallback([done](bool granted) {
        Engine::Log::Message(Engine::Format("[Notifications] Permissions status: {0}", granted));
        isPermissionsGranted = granted;
        if (done.IsAlive())
            done(granted);
    }));
}

void LocalNotificationsManager::AddNotification(Engine::DateTime localFireTime,
                                                const NotificationData& data) {
    if (!isPermissionsGranted) {
        Engine::Log::Warning("[Notifications] Call RequestNotificationPermission first!");
        return;
    }
    PreparedList().push_back({localFireTime, data});
}

void LocalNotificationsManager::RegisterNotifications() {
    std::vector<Prepared> prepared = std::move(PreparedList());
    PreparedList().clear();
    if (!instance_)
        return;
    for (const Prepared& notification : prepared) {
        Engine::Log::Message(Engine::Format("[Notifications] Register {0} fireTime: {1}!",
                                            notification.data.Title, notification.fireTime.ToString()));
        Sdk::Notification scheduled;
        scheduled.title = notification.data.Title;
        scheduled.text = notification.data.Text;
        scheduled.intentData = notification.data.IntentData;
        scheduled.sound = notification.data.Sound;
        scheduled.picture = notification.data.Picture;
        scheduled.customId = notification.data.CustomId;
        scheduled.fireTime = notification.fireTime;
        instance_->Schedule(scheduled, ChannelId);
    }
}

void LocalNotificationsManager::UnregisterNotifications() {
    if (instance_)
        instance_->CancelAll();
}

void LocalNotificationsManager::Reset() {
    instance_ = nullptr;
    isPermissionsGranted.reset();
    PreparedList().clear();
}

}  // namespace VardixGames::LocalNotifications
