#pragma once
// The platform's notification service as the game's notifications module calls it: start,
// the permission to post, channels, scheduling at a local time and cancelling all.

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"

namespace Sdk {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string intentData;
    std::string sound;
    std::string picture;
    std::optional<int> customId;
    Engine::DateTime fireTime;  // local time
};

class NotificationService {
public:
    using PermissionCallback = Engine::Delegate<void(bool granted)>;

    virtual ~NotificationService() = default;

    virtual void Initialize() = 0;
    virtual void RequestPermission(const PermissionCallback& done) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the notification's id.
    virtual int Schedule(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace Sdk
