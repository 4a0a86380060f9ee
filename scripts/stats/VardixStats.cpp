#include "scripts/stats/VardixStats.h"

#include <algorithm>
#include <unordered_map>

#include "engine/app/Clock.h"
#include "engine/app/Host.h"
#include "engine/app/SystemInfo.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "engine/os/DeviceIdentity.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Ticker.h"
#include "libs/core/Uuid7.h"
#include "libs/devices/PlatformUtils.h"
#include "libs/json/JsonError.h"
#include "libs/json/JsonUtils.h"
#include "libs/net/InternetChecker.h"
#include "scripts/core/Cfg.h"
#include "scripts/scheme/StatsConfigData.h"
#include "scripts/stats/PackageReceiver.h"
#include "scripts/stats/StatOutbox.h"
#include "scripts/stats/StatSendRequest.h"
#include "scripts/stats/WarningReceiver.h"

namespace Game {

namespace {

constexpr const char* StatDebugServerKey = "statDebugServer";
constexpr const char* ShowWarningsKey = "statWarnings";
constexpr const char* ShowDebugPanelKey = "showDebugPanel";

bool ReadSwitch(const char* key) {
    return Engine::KeyValueStore::GetInt(key) == 1;
}

void StoreSwitch(const char* key, bool on) {
    Engine::KeyValueStore::SetInt(key, on ? 1 : 0);
}

// Everything the pipeline keeps, made when the class is first used.
struct State {
    bool statDebugServer = ReadSwitch(StatDebugServerKey);
    bool showWarnings = ReadSwitch(ShowWarningsKey);
    bool showDebugPanel = ReadSwitch(ShowDebugPanelKey);
    std::optional<Scheme::StatsSchemeData> scheme;
    StatOutbox outbox;
    Engine::DateTime lastFlush = Engine::Clock::UtcNow();
    bool initialized = false;
    bool posting = false;
    // A post failed, or an earlier run left events: the next check while online sends them.
    bool retryDue = false;
    // The last base URL that was refused, so that it is logged once.
    std::optional<std::string> refusedUrl;
    // Ends with the state, so that the answer of a post made before a reset is dropped.
    Engine::Lifetime life;
};

std::unique_ptr<State>& Instance() {
    static std::unique_ptr<State>& state = *new std::unique_ptr<State>;
    return state;
}

State& Self() {
    std::unique_ptr<State>& state = Instance();
    if (!state) {
        state = std::make_unique<State>();
    }
    return *state;
}

VardixStats::PlayerSource& Player() {
    static VardixStats::PlayerSource& source = *new VardixStats::PlayerSource;
    return source;
}

StatPlayer CurrentPlayer() {
    return Player().IsAlive() ? Player()() : StatPlayer{};
}

const Scheme::StatsConfigData& Config() {
    static const Scheme::StatsConfigData defaults;
    return Cfg::stats ? *Cfg::stats : defaults;
}

// An event waiting for its delayed send; the map keeps it alive until then.
struct PendingSend {
    std::shared_ptr<VardixStatEvent> event;
    void Fire();
};

std::unordered_map<const VardixStatEvent*, PendingSend>& Pending() {
    static auto* pending = new std::unordered_map<const VardixStatEvent*, PendingSend>;
    return *pending;
}

void PendingSend::Fire() {
    std::shared_ptr<VardixStatEvent> due = std::move(event);
    Pending().erase(due.get());
    VardixStats::Send(*due);
}

std::optional<Scheme::StatsSchemeData> LoadScheme() {
    try {
        if (auto scheme = VardixGames::Json::JsonUtils::LoadResource<Scheme::StatsSchemeData>(
                VardixStats::SchemePath)) {
            return scheme;
        }
        Engine::Log::Error(std::string("[Stat] ") + VardixStats::SchemePath +
                           " is missing; warnings show every field");
    } catch (const VardixGames::Json::JsonError& error) {
        Engine::Log::Error(std::string("[Stat] ") + VardixStats::SchemePath +
                           " cannot be read; warnings show every field: " + error.what());
    }
    return std::nullopt;
}

// Plain http may only go to this machine: the events carry the device's ids.
bool IsAllowedUrl(std::string_view url) {
    constexpr std::string_view secure = "https://", plain = "http://";
    if (url.starts_with(secure)) {
        return url.size() > secure.size();
    }
    if (!url.starts_with(plain)) {
        return false;
    }
    std::string_view rest = url.substr(plain.size());
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.starts_with("[")) {
        return host.starts_with("[::1]");
    }
    host = host.substr(0, host.find(':'));
    return host == "localhost" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

}  // namespace

bool VardixStats::StatDebugServer() {
    return Self().statDebugServer;
}

void VardixStats::SetStatDebugServer(bool on) {
    Self().statDebugServer = on;
    StoreSwitch(StatDebugServerKey, on);
}

bool VardixStats::ShowWarnings() {
    return Self().showWarnings;
}

void VardixStats::SetShowWarnings(bool on) {
    Self().showWarnings = on;
    StoreSwitch(ShowWarningsKey, on);
}

bool VardixStats::ShowDebugPanel() {
    return Self().showDebugPanel;
}

void VardixStats::SetShowDebugPanel(bool on) {
    Self().showDebugPanel = on;
    StoreSwitch(ShowDebugPanelKey, on);
}

void VardixStats::HideDebugPanelForThisRun() {
    Self().showDebugPanel = false;
}

void VardixStats::Init() {
    State& state = Self();
    if (!Config().enabled || state.initialized) {
        return;
    }
    state.initialized = true;
    state.scheme = LoadScheme();
    state.outbox.Load();
    state.retryDue = !state.outbox.IsEmpty();
    onStats.AddFirst(Handler<VardixStatEvent>(&VardixStats::WhenStatEvent));
    VardixGames::Core::Ticker::onEverySecond.Add(&VardixStats::CheckBatch);
    Engine::Host::AddPauseListener(&VardixStats::WhenPause);
}

void VardixStats::SendLater(std::shared_ptr<VardixStatEvent> statEvent, float seconds) {
    const VardixStatEvent* key = statEvent.get();
    PendingSend& pending = Pending()[key];
    pending.event = std::move(statEvent);
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(&pending, &PendingSend::Fire),
                                         Engine::TimeSpan::FromSeconds(seconds));
}

std::string VardixStats::GetUrl() {
    const Scheme::StatsConfigData& config = Config();
    const auto& url = IsDebug() && StatDebugServer() ? config.debugUrl : config.url;
    return url.value_or(std::string());
}

void VardixStats::SetPlayerSource(PlayerSource source) {
    Player() = std::move(source);
}

bool VardixStats::IsDebug() {
    return CurrentPlayer().isDebug;
}

bool VardixStats::IsCommonField(std::string_view name) {
    const std::optional<Scheme::StatsSchemeData>& scheme = Self().scheme;
    return scheme && scheme->defaultFields && scheme->defaultFields->contains(std::string(name));
}

const std::optional<Scheme::StatsSchemeData>& VardixStats::GetScheme() {
    return Self().scheme;
}

const std::deque<std::string>& VardixStats::BatchList() {
    return Self().outbox.Events();
}

Engine::DateTime VardixStats::LastFlush() {
    return Self().lastFlush;
}

void VardixStats::WhenStatEvent(const VardixStatEvent& statEvent) {
    State& state = Self();
    FillCommon(statEvent);
    if (IsDebug() && state.showWarnings) {
        WarningReceiver warning(statEvent.GetName());
        statEvent.Fill(warning);
        warning.Log();
    }
    PackageReceiver package;
    statEvent.Fill(package);
    state.outbox.Push(package.GetString());
    if (!Config().batch && !state.retryDue) {
        PostNext();
    }
}

void VardixStats::FillCommon(const VardixStatEvent& statEvent) {
    using VardixGames::Core::PlatformUtils;
    statEvent.appName = AppName;
    statEvent.uuid = VardixGames::Core::Uuid7::String();
    statEvent.deviceId = PlatformUtils::GetDeviceId();
    statEvent.appVersion = Engine::SystemInfo::Current().version;
    statEvent.platform = PlatformUtils::GetName();
    statEvent.device = Engine::DeviceIdentity::DeviceModel();
    const StatPlayer player = CurrentPlayer();
    statEvent.language = player.language;
    statEvent.country = player.country;
    statEvent.installTimestamp = player.installTime;
    statEvent.clientTimestamp = Engine::Clock::UtcNow();
    statEvent.currentLevel = player.currentLevel;
    statEvent.installAppVersion = player.installAppVersion;
    statEvent.adid = PlatformUtils::GetAdsId();
    statEvent.sessionId = player.sessionId;
    statEvent.isDebug = player.isDebug;
    statEvent.eventName = statEvent.GetName();
}

void VardixStats::CheckBatch() {
    State& state = Self();
    if (state.posting) {
        return;
    }
    const Scheme::StatsConfigData& config = Config();
    if (state.retryDue) {
        if (VardixGames::Net::InternetChecker::IsInternetConnected()) {
            config.batch ? SendBatch() : PostNext();
        }
        return;
    }
    if (!config.batch) {
        return;
    }
    const bool full = state.outbox.Size() >= static_cast<std::size_t>(std::max(config.maxBatchSize, 1));
    const Engine::DateTime due = state.lastFlush.AddSeconds(config.flushInterval);
    if (full || Engine::Clock::UtcNow() >= due) {
        SendBatch();
    }
}

void VardixStats::SendBatch() {
    State& state = Self();
    state.lastFlush = Engine::Clock::UtcNow();
    if (state.posting || state.outbox.IsEmpty()) {
        return;
    }
    std::string body;
    body.reserve(400);
    body += "{\"data\":[";
    bool first = true;
    for (const std::string& event : state.outbox.Events()) {
        if (!first) {
            body += ',';
        }
        body += event;
        first = false;
    }
    body += "]}";
    Post("/batch", std::move(body), state.outbox.End());
}

void VardixStats::Reset() {
    for (auto& [event, pending] : Pending()) {
        VardixGames::Core::DelayedCall::Remove(Engine::Action::Bind(&pending, &PendingSend::Fire));
    }
    Pending().clear();
    onStats.RemoveAll();
    VardixGames::Core::Ticker::onEverySecond.Remove(&VardixStats::CheckBatch);
    Engine::Host::RemovePauseListener(&VardixStats::WhenPause);
    addCommonFieldsToWarning = false;
    Instance().reset();
}

void VardixStats::WhenPause(bool paused) {
    if (paused && Config().batch) {
        SendBatch();
    }
}

void VardixStats::PostNext() {
    State& state = Self();
    if (state.posting || state.outbox.IsEmpty()) {
        return;
    }
    Post("/event", state.outbox.Events().front(), state.outbox.End() - state.outbox.Size() + 1);
}

void VardixStats::Post(const std::string& path, std::string body, std::uint64_t end) {
    State& state = Self();
    std::optional<std::string> url = CheckedUrl();
    if (!url) {
        return;
    }
    state.posting = true;
    StatSendRequest::Done done([end](bool success) { WhenPosted(end, success); });
    StatSendRequest::Send(*url + path, std::move(body), done.WatchedBy(state.life.Watch()));
}

void VardixStats::WhenPosted(std::uint64_t end, bool success) {
    State& state = Self();
    state.posting = false;
    if (!success) {
        state.retryDue = true;
        return;
    }
    state.outbox.RemoveBefore(end);
    state.retryDue = false;
    if (!Config().batch) {
        PostNext();
    }
}

std::optional<std::string> VardixStats::CheckedUrl() {
    State& state = Self();
    std::string url = GetUrl();
    if (IsAllowedUrl(url)) {
        state.refusedUrl.reset();
        return url;
    }
    if (state.refusedUrl != url) {
        state.refusedUrl = url;
        Engine::Log::Error(url.empty()
                               ? std::string("[Stat] The stats record names no server; nothing is posted")
                               : "[Stat] " + url + " is neither https nor this machine; nothing is posted");
    }
    return std::nullopt;
}

}  // namespace Game
