#include "scripts/profile/ProfileProgress.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/WeekOfYear.h"
#include "libs/core/Stats.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/stats/WeekRatingEvent.h"

namespace Game {

namespace {
std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

void ProfileProgress::AddRating(std::int32_t ratingScore) {
    AddRating(*data, ratingScore, Profile::events->GetTime());
    SetDirty();
    onChangeRating_.Fire(ratingScore);
}

std::int32_t ProfileProgress::RatingWeek(Engine::DateTime time) {
    return Engine::WeekOfYear::Get(time, Engine::CalendarWeekRule::FirstFourDayWeek,
                                   Engine::DayOfWeek::Monday);
}

void ProfileProgress::AddRating(Scheme::ProfileProgressData& progress, std::int32_t points,
                                Engine::DateTime now) {
    progress.rating = Add(progress.rating, points);
    if (!progress.weeklyRating) {
        progress.weeklyRating.emplace();  // a stored null counts as no weeks yet
    }
    std::vector<std::int32_t>& weeks = *progress.weeklyRating;
    const std::int32_t week = RatingWeek(now);
    if (week != progress.lastRatingWeek) {
        if (progress.lastRatingWeek != -1 && !weeks.empty()) {
            WeekRatingEvent event;
            event.weekNum = progress.lastRatingWeek;
            event.weekRating = weeks.back();
            event.totalRating = progress.rating;
            VardixGames::Core::Stats::Send(event);
            Engine::Log::Message(Engine::Format("Send weekly {0}: {1}", event.weekNum, event.weekRating));
        }
        weeks.push_back(0);
        progress.lastRatingWeek = week;
    }
    if (weeks.empty()) {
        weeks.push_back(0);
    }
    while (weeks.size() > WeeksKept) {
        weeks.erase(weeks.begin());
    }
    weeks.back() = Add(weeks.back(), points);
}

}  // namespace Game
