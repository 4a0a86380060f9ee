#pragma once
// Firebase as the game calls it: the dependency check, analytics, installations, remote
// configuration, cloud messaging and crash reports. Asynchronous answers come on the main thread
// on a later frame.

#include <optional>
#include <string>

#include "sdk/common/Parameter.h"
#include "sdk/firebase/FirebaseTypes.h"

namespace Sdk {

class Firebase {
public:
    virtual ~Firebase() = default;

    virtual void CheckAndFixDependencies(const DependencyCallback& done) = 0;

    virtual void SetAnalyticsUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;

    virtual void GetInstallationId(const TextTaskCallback& done) = 0;
    virtual void GetInstallationToken(bool forceRefresh, const TextTaskCallback& done) = 0;

    // Values younger than the cache expiration are served from the cache.
    virtual void FetchRemoteConfig(double cacheExpirationSeconds, const TaskCallback& done) = 0;
    // None until a fetch has been attempted.
    virtual std::optional<RemoteConfigFetchInfo> RemoteConfigInfo() = 0;
    virtual void ActivateRemoteConfig(const ActivateCallback& done) = 0;
    // The activated value as text; empty when the key has none.
    virtual std::string GetRemoteConfigString(const std::string& key) = 0;

    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual void SetMessagingListener(const MessagingEvents& events) = 0;

    virtual void RecordException(const std::string& message, const std::string& stackTrace) = 0;
};

}  // namespace Sdk
