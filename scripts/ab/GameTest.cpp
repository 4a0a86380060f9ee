#include "scripts/ab/GameTest.h"

#include <memory>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "libs/ab/AB.h"
#include "libs/core/Stats.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileTests.h"
#include "scripts/scheme/ActiveAbTestsData.h"
#include "scripts/stats/AbTestGoingStatEvent.h"
#include "scripts/stats/AbTestStartStatEvent.h"
#include "scripts/stats/TestStartedEvent.h"
#include "scripts/stats/TestStoppedEvent.h"
#include "scripts/stats/VardixStats.h"

namespace Game {

namespace {

constexpr double EventDelaySeconds = 1.0;

template <typename Event>
std::shared_ptr<Event> TestEvent(const std::string& id, std::int32_t group) {
    auto event = std::make_shared<Event>();
    event->id = id;
    event->abGroup = group;
    return event;
}

}  // namespace

void GameTest::Start() {
    const std::string id = GetId();
    if (const Scheme::ActiveAbTestConfigData* entry = Cfg::activeAbTests->GetTest(id);
        entry && entry->abGroup != -1)
        abGroup = entry->abGroup;
    ActiveTestData().startTime = GetTime();
    Profile::tests->SetDirty();
    startedThisRun = true;
    Engine::Log::Message(Engine::Format("Test {0}:{1} started!", id, abGroup));
    VardixGames::Core::Stats::SendLater(TestEvent<TestStartedEvent>(id, abGroup), EventDelaySeconds);
    auto start = std::make_shared<AbTestStartStatEvent>();
    start->name = id;
    start->group = abGroup;
    VardixStats::SendLater(start, EventDelaySeconds);
}

void GameTest::Activate() {
    Engine::Log::Message("[VardixStats] Activate " + GetId());
    auto going = std::make_shared<AbTestGoingStatEvent>();
    going->name = GetId();
    going->group = abGroup;
    going->startDate = ActiveTestData().startTime;
    VardixStats::SendLater(going, EventDelaySeconds);
    ApplyConfig();
}

void GameTest::Stop() {
    Engine::Log::Message(Engine::Format("Test {0}:{1} stopped!", GetId(), abGroup));
    VardixGames::Core::Stats::SendLater(TestEvent<TestStoppedEvent>(GetId(), abGroup), EventDelaySeconds);
}

void GameTest::ReapplyActiveConfigs() {
    for (const auto& test : VardixGames::AB::AB::EmbeddedTests()) {
        if (auto* game = dynamic_cast<GameTest*>(test.get()); game && game->isActive)
            game->ApplyConfig();
    }
}

bool GameTest::IsFirstSession() {
    return Application::isFirstSession;
}

bool GameTest::IsRemoteActive() const {
    return Cfg::activeAbTests->IsTestActivatedRemotely(GetId(), Profile::tests->GetRoom());
}

bool GameTest::IsLevelOrMore(std::int32_t level) {
    return Profile::levels->CurrentLevel() >= level;
}

bool GameTest::IsLevelLessThan(std::int32_t level) {
    return Profile::levels->CurrentLevel() < level;
}

bool GameTest::NotActiveTest(const std::string& name) {
    for (const VardixGames::AB::ABTest* test : VardixGames::AB::AB::GetActiveTests()) {
        if (test->GetId() == name)
            return false;
    }
    return true;
}

bool GameTest::IsLanguage(const std::string& language) {
    return Profile::settings->GetLanguage() == language;
}

bool GameTest::IsTimeFromStartElapsed(Engine::TimeSpan span) const {
    return ActiveTestData().startTime + span < GetTime();
}

Scheme::TestData& GameTest::ActiveTestData() const {
    return Profile::tests->GetTestData(GetId());
}

Engine::DateTime GameTest::GetTime() {
    return Profile::events->GetTime();
}

}  // namespace Game
