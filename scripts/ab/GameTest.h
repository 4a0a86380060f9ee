#pragma once
// The game's side of an A/B test: the rule helpers the tests are written in, and what starting,
// running and stopping a test does (the start time, the log lines and the statistics events,
// sent a second later so that the statistics pipelines started after the tests receive them).

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "libs/ab/ABTest.h"
#include "scripts/scheme/TestData.h"

namespace Game {

class GameTest : public VardixGames::AB::ABTest {
public:
    void Start() override;
    void Activate() override;
    void Stop() override;

    // What the test changes in the configuration for the player's group; Activate runs it, and it
    // runs again when a configuration reload dropped it.
    virtual void ApplyConfig() {}
    // ApplyConfig of every active embedded test, without events (after Cfg::Init reloaded).
    static void ReapplyActiveConfigs();

protected:
    // Set by Start: the test started in this run.
    bool startedThisRun = false;

    static bool IsFirstSession();
    bool IsRemoteActive() const;
    static bool IsLevelOrMore(std::int32_t level);
    static bool IsLevelLessThan(std::int32_t level);
    static bool NotActiveTest(const std::string& name);
    static bool IsLanguage(const std::string& language);
    bool IsTimeFromStartElapsed(Engine::TimeSpan span) const;
    // The test's stored data, created when missing.
    Scheme::TestData& ActiveTestData() const;
    static Engine::DateTime GetTime();
};

}  // namespace Game
