#pragma once
// A fresh game with a weekly marathon from Monday 2024-01-01 00:00 UTC, the clock an hour into
// it (at the very boundary the week before still counts), a player past the marathon's level and small
// opponent settings whose scores are easy to work out: every curve is the straight line from 0 to 1, so at
// the end bot i has bestScore x (6 - i) / 6, rounded down to the step of 10.

#include <cstdint>
#include <string>
#include <vector>

#include "libs/core/Stats.h"
#include "libs/json/JsonUtils.h"
#include "libs/net/InternetChecker.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/feature/marathon/bots/BotSettings.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/profile/ProfileProgress.h"
#include "scripts/scheme/MarathonConfigData.h"
#include "scripts/stats/ReportEvent.h"
#include "tests/scripts/profile/ProfileTest.h"

namespace Game {

class MarathonTest : public ProfileTest {
protected:
    static constexpr double Day = 24 * 3600;

    MarathonTest() {
        Cfg::calendar = VardixGames::Json::JsonUtils::FromJsonString<Scheme::CalendarData>(
            R"({"events":[{"id":"weekly","type":"marathon","ranges":[{"repeat":"mon 00:00","duration":"7d"}]}]})");
        Scheme::MarathonConfigData& config = Cfg::marathon.emplace();
        config.bucketSize = 6;
        config.minK = config.maxK = 1.2f;  // with no weekly rating, a target of 1039 on day 0
        config.prizes = Prizes(4);
        Cfg::profile->ratingScoreStep = 10;
        BotSettings::Set(LineSettings());

        VardixGames::Core::Stats::Add<ReportEvent>(
            VardixGames::Core::Bus<VardixGames::Core::StatEvent>::Handler<ReportEvent>(
                [this](const ReportEvent& e) {
                    reports.push_back(e.status + " " + std::to_string(e.place));
                }));
        clock.SetUtcNow(Engine::DateTime(2024, 1, 1, 1, 0, 0, Engine::DateTimeKind::Utc));
        LoadProfile();
        Profile::levels->data->currentLevel = 30;
        Profile::events->InitCalendar();
        Marathon::Install();
    }

    // `count` prizes, place p winning p x 100 coins.
    static std::vector<Scheme::MarathonGiftData> Prizes(int count) {
        std::vector<Scheme::MarathonGiftData> prizes(count);
        for (int i = 0; i < count; ++i)
            prizes[i].items = std::vector<Scheme::MarathonGiftItemData>{{"coins", (i + 1) * 100}};
        return prizes;
    }

    static BotSettings LineSettings() {
        BotSettings settings;
        settings.marathonCurves = {Engine::Curve::Linear(0, 0, 1, 1)};
        settings.timeCurves = {Engine::Curve::Linear(0, 0, 1, 1), Engine::Curve::Linear(0, 0, 1, 1)};
        for (int i = 0; i < 8; ++i) {
            settings.namesEn.push_back("bot" + std::to_string(i));
            settings.namesRu.push_back("бот" + std::to_string(i));
        }
        return settings;
    }

    // What the main menu does on every show.
    void Check() { Profile::events->CheckEvents(); }

    static MarathonProfileData& Data() { return *Profile::marathon->data; }
    static std::int32_t Coins() { return Profile::items->GetCount(ProfileItems::Coins); }

    std::vector<std::string> reports;
};

}  // namespace Game
