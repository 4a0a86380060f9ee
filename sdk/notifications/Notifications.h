#pragma once
// The notification service the game talks to: Notifications::Current() is the simulated one
// unless a test or a build installs another.

#include "sdk/common/ServiceSlot.h"
#include "sdk/notifications/NotificationService.h"
#include "sdk/notifications/SimulatedNotifications.h"

namespace Sdk {

using Notifications = ServiceSlot<NotificationService, SimulatedNotifications>;

}  // namespace Sdk
