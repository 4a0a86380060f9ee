#include "scripts/profile/ProfileMarathon.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "libs/calendar/Calendar.h"
#include "libs/core/DefaultRNG.h"
#include "libs/core/RNG.h"
#include "libs/core/Stats.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/marathon/bots/BotSettings.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfileProgress.h"
#include "scripts/scheme/MarathonConfigData.h"
#include "scripts/stats/ReportEvent.h"

namespace Game {

namespace {

using VardixGames::Core::RNG;

// Only the first opponents can carry a crown from an earlier marathon.
constexpr std::int32_t CrownedBots = 15;

const Scheme::MarathonConfigData& Config() {
    static const Scheme::MarathonConfigData& defaults = *new Scheme::MarathonConfigData;
    return Cfg::marathon ? *Cfg::marathon : defaults;
}

std::int32_t BestWeeklyRating() {
    std::int32_t best = 0;
    if (Profile::progress->data && Profile::progress->data->weeklyRating) {
        for (std::int32_t rating : *Profile::progress->data->weeklyRating)
            best = std::max(best, rating);
    }
    return best;
}

}  // namespace

void ProfileMarathon::Start(const Scheme::CalendarActiveRange& range) {
    data->start = range.startTime;
    data->actualStart = QuorvelUI::Calendar::Calendar::GetTime().Date();
    data->isPrizeReceived = false;
    data->lastViewedScore = 0;
    data->playerScore = 0;
    data->regenCount += 1;
    RegenerateBucket(range);

    ReportEvent report;
    report.name = "marathon";
    report.status = "start";
    report.place = 0;
    report.rating = 0;
    report.regenCount = data->regenCount;
    VardixGames::Core::Stats::Send(report);
    onStateChange.SafeFire();
}

void ProfileMarathon::RegenerateBucket(const Scheme::CalendarActiveRange& range) {
    const Scheme::MarathonConfigData& config = Config();
    bucket.reset();
    data->rng = RNG::IntRange(0, 1000000000);
    Engine::Log::Message(Engine::Format("[Marathon] Regenerate bucket {0}", data->rng));

    const std::int32_t best = BestWeeklyRating();
    const float k = RNG::FloatRange(config.minK, config.maxK);
    // A later join leaves less time, so the target shrinks with it.
    const double lateSeconds = std::max(0.0, (data->actualStart - range.startTime).TotalSeconds());
    const double late = range.duration > 0 ? 1.0 - lateSeconds / range.duration : 1.0;
    const float target = k * static_cast<float>(std::max(best, config.minScore));
    data->bestScore = Engine::Numbers::TruncateToInt(late * static_cast<double>(target));
    Engine::Log::Message(Engine::Format("[Marathon] bestScore {0} ({1}) * {2} * {3} = {4}", best,
                                        config.minScore, k, late, data->bestScore));
    SetDirty();
    RestoreBucket();
}

void ProfileMarathon::RestoreBucket() {
    if (bucket)
        return;
    const BotSettings& settings = BotSettings::Get();
    auto rng = VardixGames::Core::DefaultRNG::FromSeed(data->rng);
    resultCurveIndex = RNG::GetRandomElementIndex(settings.marathonCurves, rng.get());
    bucket = settings.GetBots(Config().bucketSize - 1, true, *rng);
    for (std::size_t i = 0; i < bucket->size() && i < CrownedBots; ++i) {
        if (rng->FloatRandom() < 0.5f)
            (*bucket)[i].crown = rng->IntRange(0, 2);
    }
    Engine::Log::Message(Engine::Format("[Marathon] Restore bucket {0}", data->rng));
}

std::vector<PlayerResultData> ProfileMarathon::GetScoreTable(float progress, bool isPrevious) {
    RestoreBucket();
    const BotSettings& settings = BotSettings::Get();
    const std::int32_t bucketSize = Config().bucketSize;
    const std::int32_t step = ProfileConfig::Profile().ratingScoreStep;

    std::vector<PlayerResultData> table;
    PlayerResultData player;
    player.score = isPrevious ? data->lastViewedScore : data->playerScore;
    player.crown = data->lastCrown;
    table.push_back(player);

    const Engine::Curve& resultCurve = settings.marathonCurves[std::clamp<std::int32_t>(
        resultCurveIndex, 0, static_cast<std::int32_t>(settings.marathonCurves.size()) - 1)];
    for (std::size_t i = 0; i < bucket->size(); ++i) {
        const BotSettingsData& bot = (*bucket)[i];
        const float rank = static_cast<float>(bucketSize - static_cast<std::int32_t>(i)) / bucketSize;
        const float r = resultCurve.Evaluate(rank);
        const float t = bot.curve().Evaluate(progress);
        const float raw = t * (r * static_cast<float>(data->bestScore));
        PlayerResultData row;
        row.nickname = bot.name();
        row.avatar = settings.GetAvatar(row.nickname);
        row.score = std::max(0, Engine::Numbers::TruncateToInt(raw) / step * step);
        row.crown = bot.crown;
        table.push_back(row);
    }
    // The player stays above every opponent with the same score.
    std::stable_sort(table.begin(), table.end(), [](const PlayerResultData& a, const PlayerResultData& b) {
        return a.score > b.score || (a.score == b.score && a.isPlayer() && !b.isPlayer());
    });
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i].place = static_cast<std::int32_t>(i) + 1;
    return table;
}

void ProfileMarathon::AddRating(std::int32_t rating) {
    data->playerScore = Engine::Numbers::WrapAdd(data->playerScore, rating);
    SetDirty();
}

void ProfileMarathon::ViewScore() {
    data->lastViewedScore = data->playerScore;
    SetDirty();
}

void ProfileMarathon::StopMarathon() {
    data->start = Engine::DateTime::MinValue;
    data->isPrizeReceived = false;
    SetDirty();
    onStateChange.SafeFire();
}

}  // namespace Game
