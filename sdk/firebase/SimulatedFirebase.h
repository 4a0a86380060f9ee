#pragma once
// Firebase for the desktop build: it records every call, serves remote-configuration values
// from a JSON file named by a setting (none by default), keeps the fetched and activated values
// and the installation id in the key-value store as the real SDK keeps them on disk, and answers
// by its script on later frames. The dependency check completes on a worker thread and is handed
// back to the main thread. Tokens are never logged or recorded.

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallLog.h"
#include "sdk/firebase/Firebase.h"
#include "sdk/firebase/FirebaseScript.h"

namespace Sdk {

class SimulatedFirebase : public Firebase {
public:
    static constexpr const char* RemoteConfigKey = "SimulatedFirebase.remoteConfig";
    static constexpr const char* InstallationIdKey = "SimulatedFirebase.installationId";

    // remoteValuesFile: a JSON object of key -> value served by fetches; empty: none.
    explicit SimulatedFirebase(std::filesystem::path remoteValuesFile = {});
    ~SimulatedFirebase() override;
    SimulatedFirebase(const SimulatedFirebase&) = delete;
    SimulatedFirebase& operator=(const SimulatedFirebase&) = delete;

    // The instance the game uses unless another is installed; its values file is the setting
    // WC_REMOTE_CONFIG.
    static SimulatedFirebase& Shared();
    // Back to the state after construction; what the key-value store holds is kept.
    void Reset();

    void SetScript(const FirebaseScript& script) { script_ = script; }
    // Replaces the values file for the following fetches.
    void SetRemoteValues(const nlohmann::json& values);
    // Delivers a push message on the next frame.
    void DeliverMessage(const RemoteMessage& message);
    std::thread::id DependencyCheckThread() const { return checkThread_; }

    const CallLog& Calls() const { return calls_; }

    void CheckAndFixDependencies(const DependencyCallback& done) override;
    void SetAnalyticsUserId(const std::string& userId) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void GetInstallationId(const TextTaskCallback& done) override;
    void GetInstallationToken(bool forceRefresh, const TextTaskCallback& done) override;
    void FetchRemoteConfig(double cacheExpirationSeconds, const TaskCallback& done) override;
    std::optional<RemoteConfigFetchInfo> RemoteConfigInfo() override;
    void ActivateRemoteConfig(const ActivateCallback& done) override;
    std::string GetRemoteConfigString(const std::string& key) override;
    void SetTokenRegistrationOnInitEnabled(bool enabled) override;
    void SetMessagingListener(const MessagingEvents& events) override;
    void RecordException(const std::string& message, const std::string& stackTrace) override;

private:
    void JoinWorker();
    void LoadRemoteConfig();
    void SaveRemoteConfig() const;
    nlohmann::json ServerValues() const;
    void AnswerFetch(double cacheExpirationSeconds, const TaskCallback& done);
    void OfferMessagingToken();

    std::filesystem::path remoteValuesFile_;
    std::optional<nlohmann::json> remoteValues_;
    FirebaseScript script_;
    AnswerQueue answers_{"firebase"};
    CallLog calls_{"firebase"};
    std::thread worker_;
    std::thread::id checkThread_;

    bool remoteConfigLoaded_ = false;
    nlohmann::json fetched_ = nlohmann::json::object();
    nlohmann::json active_ = nlohmann::json::object();
    std::optional<RemoteConfigFetchInfo> fetchInfo_;

    std::string installationToken_;
    std::string messagingToken_;
    bool tokenRegistration_ = false;
    bool messagingTokenOffered_ = false;
    MessagingEvents messaging_;
};

}  // namespace Sdk
