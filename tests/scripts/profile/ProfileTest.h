#pragma once
// A fresh game for each profile test: its own store file, a virtual clock, empty schedulers and
// buses, the profile unloaded and a known configuration and device.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/SystemInfo.h"
#include "engine/storage/KeyValueStore.h"
#include "libs/calendar/Calendar.h"
#include "libs/calendar/CalendarData.h"
#include "libs/core/DelayedCall.h"
#include "libs/core/Stats.h"
#include "libs/core/Ticker.h"
#include "libs/lang/Lang.h"
#include "scripts/ads/AppLovin.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/scheme/ProfileData.h"
#include "scripts/scheme/SchemeContext.h"
#include "scripts/stats/VardixStats.h"
#include "tests/support/FreshGame.h"
#include "tests/support/TestFolder.h"

namespace Game {

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        TestSupport::FreshGame::Reset();
        Engine::Clock::SetSource(&clock);
        folder.OpenStore();

        Scheme::ProfileData& profile = Cfg::profile.emplace();
        profile.startCoins = 100;
        profile.livesLimit = 5;
        profile.lifeRecoverySeconds = 1800;
        Scheme::PiggyBankData& piggy = Cfg::piggyBank.emplace();
        piggy.minLevel = 5;
        piggy.coinsPerLevel = 50;
        piggy.startCoins = 100;
        piggy.maxCoins = 500;
        piggy.buyFromCoins = 300;
        Cfg::calendar.emplace();
        ProfileItems::isLevelPlaying = [this] { return levelPlaying; };

        Engine::SystemInfo::Facts facts = Engine::SystemInfo::Current();
        facts.languageCode = "en";
        facts.version = "1.2.3";
        Engine::SystemInfo::Set(facts);

        VardixStats::onStats.Add(Engine::Delegate<void(const VardixStatEvent&)>(
            [this](const VardixStatEvent& e) { vardixEvents.push_back(e.GetName()); }));
    }

    ~ProfileTest() override { TestSupport::FreshGame::Reset(); }

    // The start-up's two profile steps.
    void LoadProfile() {
        Profile::LoadSettings();
        Profile::LoadLocal();
    }

    // One frame's delayed calls, after moving the clock on.
    void Step(double seconds = 0.0) {
        clock.Advance(seconds);
        VardixGames::Core::DelayedCall::Tick();
    }

    // Simulates the next launch: the store file closed and reopened, the profile read again.
    void Relaunch() {
        Step();
        Engine::KeyValueStore::Close();
        Profile::Unload();
        VardixGames::Core::DelayedCall::Reset();
        ASSERT_TRUE(folder.OpenStore());
        LoadProfile();
    }

    static std::string Stored(const std::string& key) { return Engine::KeyValueStore::GetString(key); }

    TestSupport::TestFolder folder;
    Engine::VirtualClock clock;
    bool levelPlaying = false;
    std::vector<std::string> vardixEvents;
};

}  // namespace Game
