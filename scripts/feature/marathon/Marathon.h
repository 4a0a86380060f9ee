#pragma once
// The weekly marathon: a rating contest against generated opponents during each occurrence of
// the calendar's "marathon" event. Joins occurrences, counts the rating of won levels, builds the
// score table (cached per moment) and hands out the prize of the final place.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/OrderedMap.h"
#include "libs/calendar/CalendarActiveRange.h"
#include "scripts/feature/marathon/bots/PlayerResultData.h"
#include "scripts/scheme/MarathonGiftData.h"
#include "scripts/scheme/MarathonProfileData.h"

namespace Game {

class Marathon {
public:
    using Items = Engine::OrderedMap<std::string, std::int32_t>;
    using ShowReceived = Engine::Delegate<void(const Items& items, const Engine::Action& onClosed)>;

    static constexpr const char* EventType = "marathon";

    Marathon() = delete;

    // The current occurrence of the marathon event, as the last check found it.
    static std::optional<Scheme::CalendarActiveRange>& activeRange;
    // Set when a marathon was joined and the main menu should announce it.
    static inline bool NeedShowEventStart = false;
    // Presents the goods of a prize, running onClosed after; the screen that presents goods
    // installs it. Lives for the process; FreshGame resets it.
    static ShowReceived& showReceived;

    // Refreshes the occurrence, listens to the rating of won levels and joins when it can.
    static void CheckEvent();
    static bool StartMarathon();
    static bool CanStart();
    static bool IsActiveState();
    static bool IsRewardState();
    static bool CanClaimReward();
    // Settings a table can be computed with: curves of both kinds, a table of at least one row
    // and a positive rating step.
    static bool IsConfigured();

    // The share of the marathon's time since the player's join day, 0..1.
    static float GetProgress();
    // The table now (the final one once the marathon is over); the same object while nothing it
    // shows has changed.
    static const std::vector<PlayerResultData>& GetCurrentScoreTable();
    // The same moment with the score the player saw last.
    static std::vector<PlayerResultData> GetPreviousScoreTable();
    static std::int32_t GetCurrentPlace();

    // The rating of one won level: counted only while active and online.
    static void AddRating(std::int32_t rating);
    // Claims the final place's result once; the handler runs after the prize has been presented,
    // at once without a prize. True when there was a prize.
    static bool ClaimReward(const Engine::Action& completeHandler);
    static void SendFinishStatistics(std::int32_t place, const MarathonProfileData& data);
    static void ReceiveReward(const Scheme::MarathonGiftData& prize, const Engine::Action& callback);
    // Leaves the marathon unclaimed, then joins the current occurrence again when it can.
    static void StopMarathon();

    // Hooks the check into the profile's events check.
    static void Install();
    // No occurrence, no cache, nothing to announce (tests).
    static void Reset();
};

}  // namespace Game
