#include "sdk/notifications/SimulatedNotifications.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

namespace Sdk {

namespace {

std::string_view ImportanceName(NotificationImportance importance) {
    switch (importance) {
        case NotificationImportance::Low:
            return "Low";
        case NotificationImportance::Default:
            return "Default";
        case NotificationImportance::High:
            return "High";
    }
    return "Default";
}

}  // namespace

SimulatedNotifications& SimulatedNotifications::Shared() {
    static SimulatedNotifications* notifications = new SimulatedNotifications;  // outlives every static user
    return *notifications;
}

void SimulatedNotifications::Reset() {
    answers_.Clear();
    calls_.Clear();
    permissionAnswer_ = PermissionAnswer::Granted;
    channels_.clear();
    scheduled_.clear();
    nextId_ = 1;
}

void SimulatedNotifications::Initialize() {
    calls_.Add("Initialize");
}

void SimulatedNotifications::RequestPermission(const PermissionCallback& done) {
    calls_.Add("RequestPermission");
    if (permissionAnswer_ == PermissionAnswer::Never)
        return;
    const bool granted = permissionAnswer_ == PermissionAnswer::Granted;
    answers_.Post("RequestPermission", [done, granted] {
        if (done.IsAlive())
            done(granted);
    });
}

void SimulatedNotifications::RegisterChannel(const NotificationChannel& channel) {
    calls_.Add("RegisterChannel", {{"id", channel.id},
                                   {"name", channel.name},
                                   {"description", channel.description},
                                   {"importance", ImportanceName(channel.importance)}});
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    if (auto it = std::find_if(channels_.begin(), channels_.end(), same); it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
}

int SimulatedNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    nlohmann::ordered_json parameters = {{"channelId", channelId},
                                         {"fireTime", notification.fireTime.ToIsoString()},
                                         {"title", notification.title},
                                         {"text", notification.text},
                                         {"intentData", notification.intentData},
                                         {"sound", notification.sound},
                                         {"picture", notification.picture}};
    if (notification.customId)
        parameters["customId"] = *notification.customId;
    calls_.Add("Schedule", parameters);
    if (std::none_of(channels_.begin(), channels_.end(),
                     [&](const NotificationChannel& c) { return c.id == channelId; }))
        Engine::Log::Warning("[Notifications] Scheduled on a channel that was not registered: " + channelId);
    const int id = notification.customId.value_or(nextId_++);
    scheduled_.push_back({id, channelId, notification});
    return id;
}

void SimulatedNotifications::CancelAll() {
    calls_.Add("CancelAll");
    // Nothing shows on the desktop, so the log is where a developer sees the reminders go.
    if (!scheduled_.empty())
        Engine::Log::Message("[Notifications] Cancelled " + std::to_string(scheduled_.size()) +
                             " scheduled notifications");
    scheduled_.clear();
}

}  // namespace Sdk
