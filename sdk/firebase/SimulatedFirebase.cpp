#include "sdk/firebase/SimulatedFirebase.h"

#include <cstdlib>
#include <fstream>
#include <future>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/common/RandomText.h"
#include "sdk/common/UnixClock.h"

namespace Sdk {

namespace {

std::string_view FetchStatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success:
            return "Success";
        case FetchStatus::Failure:
            return "Failure";
        case FetchStatus::Pending:
            return "Pending";
    }
    return "Pending";
}

FetchStatus FetchStatusFromName(const std::string& name) {
    if (name == "Success")
        return FetchStatus::Success;
    return name == "Failure" ? FetchStatus::Failure : FetchStatus::Pending;
}

// Remote values are text; anything else in the file is served as its JSON text.
nlohmann::json AsTextValues(const nlohmann::json& values) {
    nlohmann::json text = nlohmann::json::object();
    if (!values.is_object())
        return text;
    for (const auto& [key, value] : values.items())
        text[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return text;
}

}  // namespace

SimulatedFirebase::SimulatedFirebase(std::filesystem::path remoteValuesFile)
    : remoteValuesFile_(std::move(remoteValuesFile)) {}

SimulatedFirebase::~SimulatedFirebase() {
    JoinWorker();
}

SimulatedFirebase& SimulatedFirebase::Shared() {
    static SimulatedFirebase* firebase = [] {
        const char* file = std::getenv("WC_REMOTE_CONFIG");
        return new SimulatedFirebase(file ? file : "");  // outlives every static user
    }();
    return *firebase;
}

void SimulatedFirebase::Reset() {
    JoinWorker();
    answers_.Clear();
    calls_.Clear();
    remoteValues_.reset();
    script_ = {};
    checkThread_ = {};
    remoteConfigLoaded_ = false;
    fetched_ = nlohmann::json::object();
    active_ = nlohmann::json::object();
    fetchInfo_.reset();
    installationToken_.clear();
    messagingToken_.clear();
    tokenRegistration_ = false;
    messagingTokenOffered_ = false;
    messaging_ = {};
}

void SimulatedFirebase::JoinWorker() {
    if (worker_.joinable())
        worker_.join();
}

void SimulatedFirebase::SetRemoteValues(const nlohmann::json& values) {
    remoteValues_ = values;
}

// Dependency check --------------------------------------------------------------------------

void SimulatedFirebase::CheckAndFixDependencies(const DependencyCallback& done) {
    calls_.Add("CheckAndFixDependencies");
    JoinWorker();
    std::promise<std::pair<DependencyStatus, std::thread::id>> promise;
    auto result = promise.get_future().share();
    worker_ = std::thread([promise = std::move(promise), status = script_.dependencies]() mutable {
        promise.set_value({status, std::this_thread::get_id()});
    });
    if (!script_.dependencyCheckAnswers)
        return;
    answers_.Post(
        "CheckAndFixDependencies",
        [this, result, done] {
            JoinWorker();
            const auto [status, thread] = result.get();
            checkThread_ = thread;
            if (done.IsAlive())
                done(status);
        },
        script_.answerFrames);
}

// Analytics and crash reports -----------------------------------------------------------------

void SimulatedFirebase::SetAnalyticsUserId(const std::string& userId) {
    calls_.Add("SetAnalyticsUserId", {{"userId", userId}});
}

void SimulatedFirebase::LogEvent(const std::string& name) {
    calls_.Add("LogEvent", {{"name", name}});
}

void SimulatedFirebase::LogEvent(const std::string& name, const Parameters& parameters) {
    calls_.Add("LogEvent", {{"name", name}, {"parameters", ToJson(parameters)}});
}

void SimulatedFirebase::RecordException(const std::string& message, const std::string& stackTrace) {
    calls_.Add("RecordException", {{"message", message}, {"stackTrace", stackTrace}});
}

// Installations -----------------------------------------------------------------------------

void SimulatedFirebase::GetInstallationId(const TextTaskCallback& done) {
    calls_.Add("GetInstallationId");
    answers_.Post(
        "GetInstallationId",
        [done] {
            std::string id = Engine::KeyValueStore::GetString(InstallationIdKey);
            if (id.empty()) {
                id = RandomText::Hex(11);
                Engine::KeyValueStore::SetString(InstallationIdKey, id);
            }
            if (done.IsAlive())
                done(TaskStatus::Completed, id);
        },
        script_.answerFrames);
}

void SimulatedFirebase::GetInstallationToken(bool forceRefresh, const TextTaskCallback& done) {
    calls_.Add("GetInstallationToken", {{"forceRefresh", forceRefresh}});
    const std::optional<TaskStatus> status = script_.installationToken;
    if (!status)
        return;
    answers_.Post(
        "GetInstallationToken",
        [this, forceRefresh, status, done] {
            if (*status == TaskStatus::Completed && (installationToken_.empty() || forceRefresh))
                installationToken_ = "fis_" + RandomText::Hex(24);
            if (done.IsAlive())
                done(*status, *status == TaskStatus::Completed ? installationToken_ : "");
        },
        script_.answerFrames);
}

// Remote configuration ----------------------------------------------------------------------

void SimulatedFirebase::LoadRemoteConfig() {
    if (remoteConfigLoaded_)
        return;
    remoteConfigLoaded_ = true;
    const std::string text = Engine::KeyValueStore::GetString(RemoteConfigKey);
    if (text.empty())
        return;
    try {
        const auto stored = nlohmann::json::parse(text);
        fetched_ = AsTextValues(stored.at("fetched"));
        active_ = AsTextValues(stored.at("active"));
        fetchInfo_ = RemoteConfigFetchInfo{FetchStatusFromName(stored.at("status").get<std::string>()),
                                           stored.at("fetchTime").get<std::int64_t>()};
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[SimulatedFirebase] Stored remote configuration dropped: ") +
                           error.what());
        fetched_ = nlohmann::json::object();
        active_ = nlohmann::json::object();
        fetchInfo_.reset();
    }
}

void SimulatedFirebase::SaveRemoteConfig() const {
    const nlohmann::json stored = {{"fetched", fetched_},
                                   {"active", active_},
                                   {"status", FetchStatusName(fetchInfo_->lastFetchStatus)},
                                   {"fetchTime", fetchInfo_->fetchTimeMs}};
    Engine::KeyValueStore::SetString(RemoteConfigKey, stored.dump());
}

nlohmann::json SimulatedFirebase::ServerValues() const {
    if (remoteValues_)
        return AsTextValues(*remoteValues_);
    if (remoteValuesFile_.empty())
        return nlohmann::json::object();
    std::ifstream in(remoteValuesFile_, std::ios::binary);
    try {
        return AsTextValues(nlohmann::json::parse(in));
    } catch (const std::exception& error) {
        Engine::Log::Error("[SimulatedFirebase] The remote values file " + remoteValuesFile_.string() +
                           " cannot be read: " + error.what());
        return nlohmann::json::object();
    }
}

void SimulatedFirebase::FetchRemoteConfig(double cacheExpirationSeconds, const TaskCallback& done) {
    calls_.Add("FetchRemoteConfig", {{"cacheExpirationSeconds", cacheExpirationSeconds}});
    if (!script_.fetch)
        return;
    answers_.Post(
        "FetchRemoteConfig",
        [this, cacheExpirationSeconds, done] { AnswerFetch(cacheExpirationSeconds, done); },
        script_.answerFrames);
}

void SimulatedFirebase::AnswerFetch(double cacheExpirationSeconds, const TaskCallback& done) {
    LoadRemoteConfig();
    const TaskStatus status = *script_.fetch;
    const std::int64_t now = UnixClock::NowMilliseconds();
    if (status != TaskStatus::Completed) {
        fetchInfo_ = RemoteConfigFetchInfo{FetchStatus::Failure, fetchInfo_ ? fetchInfo_->fetchTimeMs : 0};
    } else {
        const bool fresh =
            fetchInfo_ && fetchInfo_->lastFetchStatus == FetchStatus::Success &&
            static_cast<double>(now - fetchInfo_->fetchTimeMs) < cacheExpirationSeconds * 1000.0;
        if (!fresh) {
            fetched_ = ServerValues();
            fetchInfo_ = RemoteConfigFetchInfo{FetchStatus::Success, now};
        }
    }
    SaveRemoteConfig();
    if (done.IsAlive())
        done(status);
}

std::optional<RemoteConfigFetchInfo> SimulatedFirebase::RemoteConfigInfo() {
    LoadRemoteConfig();
    return fetchInfo_;
}

void SimulatedFirebase::ActivateRemoteConfig(const ActivateCallback& done) {
    calls_.Add("ActivateRemoteConfig");
    answers_.Post(
        "ActivateRemoteConfig",
        [this, done] {
            LoadRemoteConfig();
            const bool changed = fetched_ != active_;
            active_ = fetched_;
            if (fetchInfo_)
                SaveRemoteConfig();
            if (done.IsAlive())
                done(TaskStatus::Completed, changed);
        },
        script_.answerFrames);
}

std::string SimulatedFirebase::GetRemoteConfigString(const std::string& key) {
    LoadRemoteConfig();
    auto it = active_.find(key);
    return it != active_.end() ? it->get<std::string>() : "";
}

// Messaging ---------------------------------------------------------------------------------

void SimulatedFirebase::SetTokenRegistrationOnInitEnabled(bool enabled) {
    calls_.Add("SetTokenRegistrationOnInitEnabled", {{"enabled", enabled}});
    tokenRegistration_ = enabled;
    OfferMessagingToken();
}

void SimulatedFirebase::SetMessagingListener(const MessagingEvents& events) {
    calls_.Add("SetMessagingListener");
    messaging_ = events;
    OfferMessagingToken();
}

void SimulatedFirebase::OfferMessagingToken() {
    if (messagingTokenOffered_ || !tokenRegistration_ || messaging_.tokenReceived.IsEmpty())
        return;
    messagingTokenOffered_ = true;
    answers_.Post(
        "tokenReceived",
        [this] {
            if (messagingToken_.empty())
                messagingToken_ = "fcm_" + RandomText::Hex(32);
            if (messaging_.tokenReceived.IsAlive())
                messaging_.tokenReceived(messagingToken_);
        },
        script_.answerFrames);
}

void SimulatedFirebase::DeliverMessage(const RemoteMessage& message) {
    answers_.Post("messageReceived", [this, message] {
        if (messaging_.messageReceived.IsAlive())
            messaging_.messageReceived(message);
    });
}

}  // namespace Sdk
