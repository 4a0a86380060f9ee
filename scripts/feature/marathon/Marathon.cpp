/*
 * Runs a timed rating event: starts a round when the calendar offers one, adds rating while it
 * runs, ranks the player and pays the prize. CheckEvent reads the calendar into activeRange, hooks
 * up AddRating and tries to start. A saved round is active while its start matches an unfinished
 * activeRange; after that it waits for its reward until ClaimReward marks it received, and this
 * blocks the next round. The round itself lives in the profile, while the cache here holds the
 * last table computed. Install connects CheckEvent to the profile's events.
 */
#include "scripts/feature/marathon/Marathon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "libs/calendar/Calendar.h"
#include "libs/core/Stats.h"
#include "libs/net/InternetChecker.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/marathon/bots/BotSettings.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/profile/ProfileProgress.h"
#include "scripts/scheme/MarathonConfigData.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/stats/ReportEvent.h"

namespace Game {

namespace {

using QuorvelUI::Calendar::Calendar;

// The table of one moment, with everything it was computed from.
struct TableCache {
    std::optional<std::vector<PlayerResultData>> table;
    // Real progress lies between 0 and 1, so -1 matches none of it.
    float progress = -1.0f;
    // -1 stands for a player who is not in the table.
    std::int32_t playerPlace = -1;
    std::int32_t playerScore = 0;
    std::int32_t playerCrown = -1;
    std::string language;
};

// Both live for the process (never destroyed at exit); FreshGame resets them.
TableCache& cache = *new TableCache;

// Built-in defaults stand in until a config is loaded, so callers need no null check.
const Scheme::MarathonConfigData& Config() {
    static const Scheme::MarathonConfigData& defaults = *new Scheme::MarathonConfigData;
    return Cfg::marathon ? *Cfg::marathon : defaults;
}

MarathonProfileData* Data() {
    return Profile::marathon && Profile::marathon->data ? &*Profile::marathon->data : nullptr;
}

// Switched on, reached by level, and computable.
bool IsOpen() {
    const Scheme::MarathonConfigData& config = Config();
    // Data() is part of the test, so code that runs after a true result may dereference it.
    return !config.disabled && Profile::levels->CurrentLevel() >= config.minLevel &&
           Marathon::IsConfigured() && Data();
}

// The tolerance is a millionth of the larger value: 0.5 equals 0.5000004 but not 0.500002. The
// tiny floor lets 0 equal 0, which the strict comparison would otherwise refuse.
bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                       8.0f * std::numeric_limits<float>::denorm_min());
}

std::int32_t PlayerPlace(const std::vector<PlayerResultData>& table) {
    auto player =
        std::find_if(table.begin(), table.end(), [](const PlayerResultData& row) { return row.isPlayer(); });
    return player == table.end() ? -1 : player->place;
}

std::int32_t FinalPlace() {
    // Progress 1 asks for the table as it stands at the end, whatever the clock says.
    return PlayerPlace(Profile::marathon->GetScoreTable(1.0f, false));
}

float TableProgress() {
    return Marathon::IsActiveState() ? Marathon::GetProgress() : 1.0f;
}

const char* FinishStatus(std::int32_t place) {
    switch (place) {
        case 1:
            return "finish_first_place";
        case 2:
            return "finish_second_place";
        case 3:
            return "finish_third_place";
        default:
            return "finish_without_place";
    }
}

}  // namespace

// Empty until CheckEvent fills it, and the state checks read that as no running round.
std::optional<Scheme::CalendarActiveRange>& Marathon::activeRange =
    *new std::optional<Scheme::CalendarActiveRange>;
Marathon::ShowReceived& Marathon::showReceived = *new ShowReceived;

void Marathon::CheckEvent() {
    const Scheme::MarathonConfigData& config = Config();
    if (config.disabled || Profile::levels->CurrentLevel() < config.minLevel)
        return;
    if (!IsConfigured()) {
        Engine::Log::Error("[Marathon] No curves, no table rows or no rating step: no marathon");
        return;
    }
    // Must be set before StartMarathon, because CanStart judges this range.
    activeRange = Calendar::GetActiveByType(EventType);
    Profile::progress->OnChangeRating().Add(Engine::Delegate<void(std::int32_t)>(&Marathon::AddRating));
    StartMarathon();
}

bool Marathon::StartMarathon() {
    if (!CanStart())
        return false;
    Engine::Log::Message("[Marathon] Start?");
    // A new round could match the old one's progress and score, so the cached table must not
    // survive into it.
    cache = TableCache{};
    Profile::marathon->Start(*activeRange);
    NeedShowEventStart = true;
    return true;
}

bool Marathon::CanStart() {
    // IsOpen comes first because it vouches for the Data() used below.
    if (!IsOpen() || !Config().canStartNext || IsRewardState() || !activeRange)
        return false;
    // Only a later occurrence: a clock set back must not reopen a week already played.
    if (activeRange->startTime <= Data()->start)
        return false;
    return !activeRange->IsEnded();
}

bool Marathon::IsActiveState() {
    // The starts must be equal: when the calendar has moved on to another occurrence, the saved
    // round is no longer active and falls to IsRewardState.
    return IsOpen() && activeRange && !activeRange->IsEnded() && Data()->start == activeRange->startTime;
}

bool Marathon::IsRewardState() {
    // MinValue marks a profile in which no round has been started.
    return IsOpen() && Data()->start != Engine::DateTime::MinValue && !IsActiveState() &&
           !Data()->isPrizeReceived;
}

bool Marathon::CanClaimReward() {
    const Scheme::MarathonConfigData& config = Config();
    const MarathonProfileData* data = Data();
    if (config.disabled || !IsConfigured() || !data || data->start == Engine::DateTime::MinValue ||
        data->isPrizeReceived)
        return false;
    const std::size_t prizes = config.prizes ? config.prizes->size() : 0;
    // The cast covers both ends: with three prizes, place 3 gives 2 and passes, place 4 gives 3
    // and fails, and a missing player's -1 gives -2, which wraps to a huge number and fails too.
    return static_cast<std::size_t>(FinalPlace() - 1) < prizes;
}

bool Marathon::IsConfigured() {
    const BotSettings& settings = BotSettings::Get();
    return !settings.marathonCurves.empty() && !settings.timeCurves.empty() && Config().bucketSize >= 1 &&
           ProfileConfig::Profile().ratingScoreStep >= 1;
}

// Measured from the saved actualStart, not from the start of the calendar range: three days into
// the six left at that moment gives 0.5. A missing range or no time left counts as finished, which
// also avoids dividing by zero, and a clock behind actualStart clamps to 0.
float Marathon::GetProgress() {
    if (!activeRange || !Data())
        return 1.0f;
    const Engine::DateTime now = Calendar::GetTime();
    const float passed = static_cast<float>((now - Data()->actualStart).TotalSeconds());
    const float length = static_cast<float>((activeRange->GetEndTime() - Data()->actualStart).TotalSeconds());
    if (length <= 0.0f)
        return 1.0f;
    return std::clamp(passed / length, 0.0f, 1.0f);
}

// The reference points into the cache: a later call may recompute the table, and a new round or
// Reset drops it. Copy it to keep it longer.
const std::vector<PlayerResultData>& Marathon::GetCurrentScoreTable() {
    static const std::vector<PlayerResultData>& none = *new std::vector<PlayerResultData>;
    const MarathonProfileData* data = Data();
    if (!data || !IsConfigured())
        return none;
    const float progress = TableProgress();
    const std::string language = Scheme::SchemeContext::Language();
    if (cache.table && Approximately(progress, cache.progress) && cache.playerScore == data->playerScore &&
        cache.playerCrown == data->lastCrown && cache.language == language)
        return *cache.table;
    cache.table = Profile::marathon->GetScoreTable(progress, false);
    cache.progress = progress;
    cache.playerPlace = PlayerPlace(*cache.table);
    cache.playerScore = data->playerScore;
    cache.playerCrown = data->lastCrown;
    cache.language = language;
    return *cache.table;
}

std::vector<PlayerResultData> Marathon::GetPreviousScoreTable() {
    if (!Data() || !IsConfigured())
        return {};
    return Profile::marathon->GetScoreTable(TableProgress(), true);
}

std::int32_t Marathon::GetCurrentPlace() {
    // Called to bring the cache up to date, since the place is stored along with the table.
    GetCurrentScoreTable();
    return cache.playerPlace;
}

void Marathon::AddRating(std::int32_t rating) {
    // Rating gained offline or outside a running round does not count towards the table.
    if (IsActiveState() && VardixGames::Net::InternetChecker::IsInternetConnected())
        Profile::marathon->AddRating(rating);
}

// Needs marathon data to exist. Returns true when a prize was paid; either way the round is marked
// as received, which lets the next one start.
bool Marathon::ClaimReward(const Engine::Action& completeHandler) {
    MarathonProfileData& data = *Data();
    // Cleared first, so an earlier crown does not outlast a finish below third place.
    data.lastCrown = -1;
    const std::int32_t place = FinalPlace();
    SendFinishStatistics(place, data);
    // Must be asked before isPrizeReceived is set, as it refuses after that. It also proves that
    // place - 1 is a valid index into the prizes.
    if (CanClaimReward()) {
        const Scheme::MarathonGiftData prize = (*Config().prizes)[place - 1];
        // Places 1 to 3 become crowns 0 to 2; place 4 with a prize keeps -1.
        if (place - 1 <= 2)
            data.lastCrown = place - 1;
        ReceiveReward(prize, completeHandler);
        data.isPrizeReceived = true;
        Profile::marathon->SetDirty();
        Profile::marathon->onStateChange.Fire();
        return true;
    }
    data.isPrizeReceived = true;
    Profile::marathon->SetDirty();
    Profile::marathon->onStateChange.Fire();
    // Without a prize nothing is handed to ReceiveReward, so the handler is called here.
    if (!completeHandler.IsEmpty())
        completeHandler();
    return false;
}

void Marathon::SendFinishStatistics(std::int32_t place, const MarathonProfileData& data) {
    ReportEvent report;
    report.name = "marathon";
    report.status = FinishStatus(place);
    report.place = place;
    report.rating = data.playerScore;
    report.regenCount = data.regenCount;
    VardixGames::Core::Stats::Send(report);
}

void Marathon::ReceiveReward(const Scheme::MarathonGiftData& prize, const Engine::Action& callback) {
    const BalanceChangeSource source{std::string(), std::string()};
    Items items;
    for (const Scheme::MarathonGiftItemData& item :
         prize.items.value_or(std::vector<Scheme::MarathonGiftItemData>{})) {
        const std::string id = item.id.value_or("");
        if (!items.contains(id))
            items[id] = item.amount;
        Profile::items->AccrueItem(id, item.amount, source, true);
    }
    // An installed display takes over the callback; without one it is called at once.
    if (!showReceived.IsEmpty())
        showReceived(items, callback);
    else if (!callback.IsEmpty())
        callback();
}

void Marathon::StopMarathon() {
    Profile::marathon->StopMarathon();
    // Reads the calendar again, so a round that is due can start straight away.
    CheckEvent();
}

void Marathon::Install() {
    ProfileEvents::checkMarathon = Engine::Action(&Marathon::CheckEvent);
}

void Marathon::Reset() {
    activeRange.reset();
    NeedShowEventStart = false;
    cache = TableCache{};
    showReceived = {};
}

}  // namespace Game
