#pragma once
// Firebase's plain values: the dependency check's result, how an asynchronous task ended, the
// remote configuration's fetch information and a push message.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Delegate.h"

namespace Sdk {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
enum class TaskStatus { Completed, Faulted, Canceled };
enum class FetchStatus { Success, Failure, Pending };

std::string_view DependencyStatusName(DependencyStatus status);
std::string_view TaskStatusName(TaskStatus status);

struct RemoteConfigFetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    std::int64_t fetchTimeMs = 0;  // Unix milliseconds of the last successful fetch
};

struct RemoteMessage {
    std::string from;
    std::string messageId;
    std::map<std::string, std::string> data;
};

using DependencyCallback = Engine::Delegate<void(DependencyStatus status)>;
using TaskCallback = Engine::Delegate<void(TaskStatus status)>;
using TextTaskCallback = Engine::Delegate<void(TaskStatus status, const std::string& text)>;
using ActivateCallback = Engine::Delegate<void(TaskStatus status, bool changed)>;

struct MessagingEvents {
    Engine::Delegate<void(const std::string& token)> tokenReceived;
    Engine::Delegate<void(const RemoteMessage& message)> messageReceived;
};

}  // namespace Sdk
