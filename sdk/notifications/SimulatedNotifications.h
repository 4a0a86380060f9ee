#pragma once
// Notifications for the desktop build: nothing is shown; every call is recorded, the scheduled
// notifications can be read back, and the permission answers as set (granted unless told
// otherwise, or never) on a later frame.

#include <string>
#include <vector>

#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallLog.h"
#include "sdk/notifications/NotificationService.h"

namespace Sdk {

enum class PermissionAnswer { Granted, Denied, Never };

class SimulatedNotifications : public NotificationService {
public:
    struct Scheduled {
        int id = 0;
        std::string channelId;
        Notification notification;
    };

    static SimulatedNotifications& Shared();
    void Reset();

    void SetPermissionAnswer(PermissionAnswer answer) { permissionAnswer_ = answer; }
    const std::vector<Scheduled>& ScheduledNotifications() const { return scheduled_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    const CallLog& Calls() const { return calls_; }

    void Initialize() override;
    void RequestPermission(const PermissionCallback& done) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

private:
    AnswerQueue answers_{"notifications"};
    CallLog calls_{"notifications"};
    PermissionAnswer permissionAnswer_ = PermissionAnswer::Granted;
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    int nextId_ = 1;
};

}  // namespace Sdk
