#pragma once
// The game's own statistics pipeline. Events for the statistics server travel on onStats; once
// Init has run, each one is stamped with the common fields, written as one JSON object and kept
// in the outbox until the server takes it: posted one at a time to "/event", or, with batching,
// collected and posted as {"data":[...]} to "/batch" when the batch is full, when the flush
// interval has passed, or on a pause. At most one post is in flight; a failed post is sent again
// at the next check while the device is online, and a quit leaves the outbox to the next start.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "libs/core/Bus.h"
#include "scripts/scheme/StatsSchemeData.h"
#include "scripts/stats/StatPlayer.h"
#include "scripts/stats/VardixStatEvent.h"

namespace Game {

class VardixStats {
public:
    template <typename T>
    using Handler = VardixGames::Core::Bus<VardixStatEvent>::Handler<T>;
    using PlayerSource = Engine::Delegate<StatPlayer()>;

    static constexpr const char* AppName = "mirolan";
    static constexpr const char* SchemePath = "Configs/statScheme";

    VardixStats() = delete;

    static inline VardixGames::Core::Bus<VardixStatEvent>& onStats =
        *new VardixGames::Core::Bus<VardixStatEvent>;
    // The warning text also shows the common fields (debugging; not stored).
    static inline bool addCommonFieldsToWarning = false;

    // Debug switches, read from the int preferences of the same names when first asked for and
    // stored again when set.
    static bool StatDebugServer();
    static void SetStatDebugServer(bool on);
    // Stored as "statWarnings".
    static bool ShowWarnings();
    static void SetShowWarnings(bool on);
    static bool ShowDebugPanel();
    static void SetShowDebugPanel(bool on);
    // For this run only: the stored preference is kept.
    static void HideDebugPanelForThisRun();

    // Once the configuration and the profile are loaded; does nothing when the "stats" record
    // switches statistics off.
    static void Init();

    static void Send(const VardixStatEvent& statEvent) { onStats.Fire(statEvent); }
    // Fires the event after the delay; asking again for the same object before then re-arms it.
    static void SendLater(std::shared_ptr<VardixStatEvent> statEvent, float seconds);

    static void Add(const Handler<VardixStatEvent>& handler) { onStats.Add(handler); }
    static void Remove(const Handler<VardixStatEvent>& handler) { onStats.Remove(handler); }
    template <typename T>
    static void Add(const Handler<T>& handler) {
        onStats.Add<T>(handler);
    }
    template <typename T>
    static void Remove(const Handler<T>& handler, std::string_view /*name*/ = {}) {
        onStats.Remove(handler);
    }

    // Where the common fields about the player come from; the profile sets it as it makes its
    // modules. Without a source they keep their defaults.
    static void SetPlayerSource(PlayerSource source);

    // debugUrl in debug mode with StatDebugServer set, else url; empty without a record.
    static std::string GetUrl();
    // The player's debug setting.
    static bool IsDebug();
    // Whether the scheme lists the field among the common ones; false without a scheme.
    static bool IsCommonField(std::string_view name);
    static const std::optional<Scheme::StatsSchemeData>& GetScheme();
    // The encoded events the server has not taken yet, oldest first.
    static const std::deque<std::string>& BatchList();
    static Engine::DateTime LastFlush();

    static void WhenStatEvent(const VardixStatEvent& statEvent);
    // Stamps the common fields, the event name last.
    static void FillCommon(const VardixStatEvent& statEvent);
    // Every second: a failed post again while online, else a full or due batch.
    static void CheckBatch();
    static void SendBatch();

    // Back to the state before first use: no handlers, switches read again, nothing waiting
    // in memory (the stored outbox stays) (tests).
    static void Reset();

private:
    static void WhenPause(bool paused);
    static void PostNext();
    static void Post(const std::string& path, std::string body, std::uint64_t end);
    static void WhenPosted(std::uint64_t end, bool success);
    // The base URL when posts may go there; a missing or plain-http remote one is logged once.
    static std::optional<std::string> CheckedUrl();
};

}  // namespace Game
